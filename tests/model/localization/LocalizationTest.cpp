#include "core/alerts/StorageAlerts.h"
#include "core/app/ApplicationShell.h"
#include "core/device/UserLocale.h"
#include "model/host/ModelServer.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/files/PropertyList.h"
#include "support/EngineTest.h"
#include "support/JavaSideTest.h"
#include "support/Json.h"
#include "support/SampleData.h"

namespace {

class Localization : public JavaSideTest {
protected:
    Localization() {
        EngineFileUtils::get().setDefaultResourceRootPath(content.path());
        EngineFileUtils::get().setSearchPaths({});
        content.write("languages.json",
                      R"([{"profileId": 1, "languageCode": "en"}, {"profileId": 2, "languageCode": "es"}])");
        writePlist("localization/es/localizedText/a.plist", R"({"Yes": "a", "No": "a", "Two\\nlines": "Dos\\nfilas"})");
        writePlist("localization/es/localizedText/b.plist", R"({"Yes": "b", "No": "b"})");
        writePlist("notes_es_2.plist", R"({"No": "notes\\n"})");
        profiles.loadLocal();
    }

    void writePlist(const std::string& name, const std::string& json) {
        content.write(name, PropertyList::serialize(jsonValue(json)));
    }
    void launchIn(const std::string& code) {
        localization.applyUILocalization(code);
        localization.setLanguageProfile(code);
        localization.applyDownloadableUILocalization();
    }

    LocalizationController localization;
    GameProfile profiles;
};

TEST_F(Localization, LaterFilesWinAndOnlyShippedTextsGetLineBreaks) {
    launchIn("es");
    EXPECT_EQ(translate("Yes"), "b");
    EXPECT_EQ(translate("No"), "notes\\n");
    EXPECT_EQ(translate("Two\nlines"), "Dos\nfilas");
    EXPECT_EQ(translate("Try again"), "Try again");
}

TEST_F(Localization, DownloadedTextsSurviveASoftReloadButNotAChangeOfLanguage) {
    launchIn("es");
    localization.applyUILocalization("es");
    EXPECT_EQ(translate("No"), "notes\\n");

    localization.applyUILocalization("en");
    EXPECT_EQ(translate("No"), "No");
}

TEST_F(Localization, ACodeCannotLeadOutOfItsFolder) {
    writePlist("localization/en/localizedPlist/tips_en.plist", "[]");
    for (const char* code : {"../localization/es", "es/", "en/../es"}) {
        launchIn(code);
        EXPECT_EQ(translate("Yes"), "Yes") << code;
        EXPECT_FALSE(localization.isLocalizationApplied());
        EXPECT_EQ(LocalizationController::getNonDownloadablePlistPath("tips", code),
                  "localization/en/localizedPlist/tips_en.plist");
    }
}

TEST_F(Localization, FilesThatALanguageLacksComeFromEnglish) {
    writePlist("localization/en/localizedPlist/tips_en.plist", "[]");
    writePlist("localization/en/localizedPlist/credits_en_1.plist", "[]");
    setUserLanguageCode("es");
    launchIn("es");

    EXPECT_EQ(localization.getNonDownloadablePlistPath("tips"), "localization/en/localizedPlist/tips_en.plist");
    EXPECT_EQ(localization.getDownloadablePlistPath("credits"), "localization/en/localizedPlist/credits_en_1.plist");
    EXPECT_EQ(localization.getDownloadablePlistPath("notes"), "notes_es_2.plist");
    EXPECT_EQ(localization.getDownloadablePlistPath("nothing"), "");
}

TEST_F(Localization, AChangeUnloadsAndReloadsWhileTheAppliedLanguageStaysReadable) {
    struct Host : ApplicationShell, ModelServer {
        void unloadDownloadsProfile() override { calls += "unload "; }
        void reloadGame() override { calls += "reload"; }
        std::string calls;
    } host;
    ApplicationShell::install(&host);
    ModelServer::install(&host);
    launchIn("es");

    localization.changeLanguage("en");
    EXPECT_EQ(host.calls, "unload reload");
    EXPECT_FALSE(profiles.isLoaded());
    EXPECT_EQ(localization.getLanguageProfile()->localeIdentifierPalvex, "es");

    profiles.loadLocal();
    EXPECT_FALSE(localization.isUserLanguageMatchingAppliedLanguage());
    launchIn(getUserLanguageCode());
    EXPECT_TRUE(localization.isUserLanguageMatchingAppliedLanguage());
}

class SampleLanguages : public EngineTest {
protected:
    SampleData sample;
};

TEST_F(SampleLanguages, SpanishChangesRecordsAndTextsAndEnglishBringsThemBack) {
    sample.loadIn("es");
    EXPECT_EQ(GameProfile::find<CharacterProfile>(Cast::Imani)->country, "Kenia");
    EXPECT_EQ(GameProfile::find<CharacterProfile>(Cast::Imani)->name, "Imani");
    EXPECT_THAT(GameProfile::find<SeasonEndingProfile>(43002)->description.front(), testing::StartsWith("El bote"));
    EXPECT_EQ(translate("Enjoying your stay?"), "¿Disfrutas de tu estancia?");
    EXPECT_THAT(sample.parameters.getTips(true).front(), testing::StartsWith("Tus decisiones"));
    EXPECT_THAT(sample.parameters.getTips(false).front(), testing::StartsWith("Your choices"));
    EXPECT_NE(LocalizationController::getNonDownloadablePlistPath("tips", "es"), "");

    sample.loadIn("en");
    EXPECT_EQ(GameProfile::find<CharacterProfile>(Cast::Imani)->country, "Kenya");
    EXPECT_EQ(translate("Crush"), "Crush");
}

TEST_F(SampleLanguages, EveryStorageAlertSpeaksSpanish) {
    sample.loadIn("es");
    for (const WriteOutcome why : {WriteOutcome::NoRoom, WriteOutcome::NoPermission, WriteOutcome::Failed}) {
        for (const NativeAlert& alert : {StorageAlerts::progressNotSaved(why), StorageAlerts::chapterNotStored(why),
                                         StorageAlerts::deviceGameNotSetAside(why)}) {
            EXPECT_NE(translate(alert.title), alert.title);
            EXPECT_NE(translate(alert.text), alert.text);
            EXPECT_NE(translate(alert.buttons.front().text), alert.buttons.front().text);
        }
    }
    EXPECT_EQ(
        translate(StorageAlerts::chapterNotStored(WriteOutcome::NoRoom).text),
        "Tu dispositivo se ha quedado sin espacio y no podemos descargar este capítulo. Libera un poco de espacio "
        "y vuelve a intentarlo.");
}

}  // namespace

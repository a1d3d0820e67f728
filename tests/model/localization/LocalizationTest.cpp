/*
 * Applies languages to the interface texts, property lists and records, and checks what falls back
 * to English and what a change of language takes back. The first fixture writes a few small files
 * of its own; the second uses the full sample data. A launch has a fixed order, kept in launchIn:
 * shipped texts first, then the language profile, then the downloadable texts on top. translate
 * returns its argument when no text is found, so an unchanged result means that there is no
 * translation.
 */
#include <filesystem>

#include "core/alerts/StorageAlerts.h"
#include "core/app/ApplicationShell.h"
#include "core/device/UserLocale.h"
#include "model/host/ModelServer.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/files/FileAccess.h"
#include "platform/files/PropertyList.h"
#include "support/EngineTest.h"
#include "support/JavaSideTest.h"
#include "support/Json.h"
#include "support/SampleData.h"
#include "support/TestPaths.h"

namespace {

class Localization : public JavaSideTest {
protected:
    Localization() {
        // With the root moved to the content folder and no search paths, lookups see just the
        // files that the test writes.
        EngineFileUtils::get().setDefaultResourceRootPath(content.path());
        EngineFileUtils::get().setSearchPaths({});
        content.write("languages.json",
                      R"([{"profileId": 1, "languageCode": "en"}, {"profileId": 2, "languageCode": "es"}])");
        // Inside these raw strings \\n is a JSON escape for a backslash and an n, so the files
        // hold those two characters and not a line break.
        writePlist("localization/es/localizedText/a.plist", R"({"Yes": "a", "No": "a", "Two\\nlines": "Dos\\nfilas"})");
        writePlist("localization/es/localizedText/b.plist", R"({"Yes": "b", "No": "b"})");
        writePlist("notes_es_2.plist", R"({"No": "notes\\n"})");
        // Comes after languages.json is written, because setLanguageProfile needs the language
        // records to find a code.
        profiles.loadLocal();
    }

    void writePlist(const std::string& name, const std::string& json) {
        content.write(name, PropertyList::serialize(jsonValue(json)));
    }
    // The last call takes no code, so the language has to be set before it.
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
    // Both shipped files translate "Yes"; b.plist is applied after a.plist and wins.
    EXPECT_EQ(translate("Yes"), "b");
    // The downloaded note overrides both shipped files, and its backslash and n stay as they are.
    // In the next check the shipped text has real line breaks, in the key as well as in the
    // translation.
    EXPECT_EQ(translate("No"), "notes\\n");
    EXPECT_EQ(translate("Two\nlines"), "Dos\nfilas");
    EXPECT_EQ(translate("Try again"), "Try again");
}

TEST_F(Localization, DownloadedTextsSurviveASoftReloadButNotAChangeOfLanguage) {
    launchIn("es");
    // Applying the same language again must not bring back the shipped "b" for "No". Only the
    // switch to English below drops the downloaded text.
    localization.applyUILocalization("es");
    EXPECT_EQ(translate("No"), "notes\\n");

    localization.applyUILocalization("en");
    EXPECT_EQ(translate("No"), "No");
}

TEST_F(Localization, ACodeCannotLeadOutOfItsFolder) {
    writePlist("localization/en/localizedPlist/tips_en.plist", "[]");
    // Put into a path, each of these codes would resolve to the folder of "es", where "Yes" has a
    // text. They are refused as codes instead: nothing is applied, and the property list comes
    // from English.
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
    // Credits exist in English only, so the English file is returned. Notes exist in Spanish and
    // need no fallback, and a name found in neither language gives an empty path.
    EXPECT_EQ(localization.getDownloadablePlistPath("credits"), "localization/en/localizedPlist/credits_en_1.plist");
    EXPECT_EQ(localization.getDownloadablePlistPath("notes"), "notes_es_2.plist");
    EXPECT_EQ(localization.getDownloadablePlistPath("nothing"), "");
}

TEST_F(Localization, AChangeUnloadsAndReloadsWhileTheAppliedLanguageStaysReadable) {
    // Takes both roles and writes the calls into one string, so that their order can be checked
    // too.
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
    // The records are already unloaded, yet the language profile still answers with the applied
    // language, so it cannot depend on the records staying loaded.
    EXPECT_EQ(localization.getLanguageProfile()->localeIdentifierPalvex, "es");

    profiles.loadLocal();
    // changeLanguage has set the user's language to English, but Spanish stays applied until the
    // next launch; the two differ in between.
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
    // The argument chooses between the tips of the current language and the English ones, which
    // stay available while Spanish is applied.
    EXPECT_THAT(sample.parameters.getTips(true).front(), testing::StartsWith("Tus decisiones"));
    EXPECT_THAT(sample.parameters.getTips(false).front(), testing::StartsWith("Your choices"));
    EXPECT_NE(LocalizationController::getNonDownloadablePlistPath("tips", "es"), "");

    // The Spanish load changed fields of the records, so this load has to bring the English values
    // back as well as the interface texts.
    sample.loadIn("en");
    EXPECT_EQ(GameProfile::find<CharacterProfile>(Cast::Imani)->country, "Kenya");
    EXPECT_EQ(translate("Crush"), "Crush");
}

/// The texts of a property list, without its keys, which can be the English texts.
void collectTexts(const EngineValue& value, std::vector<std::string>& texts) {
    if (value.isString()) texts.push_back(value.asString());
    // The loops run for a value of any type and count on the accessors giving an empty container
    // when the type is another one. The recursion therefore ends at plain values.
    for (const EngineValue& item : value.asValueVector()) collectTexts(item, texts);
    for (const auto& [key, item] : value.asValueMap()) collectTexts(item, texts);
    for (const auto& [key, item] : value.asIntKeyMap()) collectTexts(item, texts);
}

/// Every text of the sample in Spanish: its interface, its records, its notes and its tips.
std::vector<std::string> spanishTexts() {
    std::vector<std::string> texts;
    for (const std::string& root : {TestPaths::content(), TestPaths::serverContent()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            const std::string name = file.path().filename().string();
            // Accepts names such as tips_es.plist by their ending and notes_es_2.plist by the part
            // in the middle; tips_en.plist matches neither.
            const bool isSpanish = name.ends_with("_es.plist") || name.find("_es_") != std::string::npos;
            if (!isSpanish || !name.ends_with(".plist")) continue;
            // value() throws if a file cannot be read, so an unreadable file fails the case
            // instead of being left out of the search.
            collectTexts(PropertyList::parse(readWholeFile(file.path().string()).value()), texts);
        }
    }
    return texts;
}

TEST_F(SampleLanguages, SpanishCallsEveryPlaceByItsSpanishName) {
    sample.loadIn("es");
    EXPECT_EQ(translate("An evening at Lantern Cove"), "Una noche en Cala Farolillo");

    const std::vector<std::string> texts = spanishTexts();
    // Without this check an empty list of texts would let the loop below pass without comparing
    // anything.
    ASSERT_THAT(texts, testing::Contains(testing::HasSubstr("Cala Farolillo")));
    for (const std::string& text : texts) {
        for (const char* english : {"Lantern Cove", "Lantern Terrace", "Driftwood Beach", "Stargazer Deck"}) {
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(english)));
        }
    }
}

TEST_F(SampleLanguages, EveryStorageAlertSpeaksSpanish) {
    sample.loadIn("es");
    for (const WriteOutcome why : {WriteOutcome::NoRoom, WriteOutcome::NoPermission, WriteOutcome::Failed}) {
        for (const NativeAlert& alert : {StorageAlerts::progressNotSaved(why), StorageAlerts::chapterNotStored(why),
                                         StorageAlerts::updateNotStored(why), StorageAlerts::deviceGameNotSetAside(why),
                                         StorageAlerts::unreadableGameNotSetAside(why)}) {
            // The English text is itself the key, so rewording an alert without updating the
            // Spanish list makes translate return the English and fails here. Only the first
            // button is checked, and each alert needs at least one.
            EXPECT_NE(translate(alert.title), alert.title);
            EXPECT_NE(translate(alert.text), alert.text);
            EXPECT_NE(translate(alert.buttons.front().text), alert.buttons.front().text);
        }
    }
    // The inequality above would accept any other text. These comparisons pin the full wording for
    // three alerts that share a cause but name different things that could not be done.
    EXPECT_EQ(
        translate(StorageAlerts::chapterNotStored(WriteOutcome::NoRoom).text),
        "Tu dispositivo se ha quedado sin espacio y no podemos descargar este capítulo. Libera un poco de espacio "
        "y vuelve a intentarlo.");
    EXPECT_EQ(translate(StorageAlerts::updateNotStored(WriteOutcome::NoRoom).text),
              "Tu dispositivo se ha quedado sin espacio y no podemos actualizar el juego. Libera un poco de espacio y "
              "vuelve a intentarlo.");
    EXPECT_EQ(translate(StorageAlerts::unreadableGameNotSetAside(WriteOutcome::NoRoom).text),
              "Tu dispositivo se ha quedado sin espacio y no podemos apartar una copia de tu partida guardada antes de "
              "empezar una nueva. Libera un poco de espacio y vuelve a intentarlo.");
}

}  // namespace

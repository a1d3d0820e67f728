/*
 * Checks which font a label ends up with for a given language. The host's parameters list the
 * languages a font supports and the font to use instead, while the hook supplies the applied
 * language, which changes from case to case.
 */
#include "platform/base/EngineHooks.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "support/EngineTest.h"
#include "support/FakeUiHost.h"
#include "ui/text/FontFallback.h"

namespace {

struct Language : EngineHooks {
    Language() { install(this); }
    std::string getAppliedLanguageCode() override { return code; }

    std::string code;
};

using FontFallback = EngineTest;

TEST_F(FontFallback, OnlyFontsThatLackTheAppliedLanguageAreReplaced) {
    FakeUiHost host;
    Language language;
    const EngineValue onlyEnglish(EngineValueVector{EngineValue("en")});
    host.parameters["fontSupport"] = EngineValueMap{
        {"supportedLanguagesPerFont", EngineValueMap{{"Fancy.ttf", onlyEnglish}, {"Lonely.ttf", onlyEnglish}}},
        {"fallbacksPerFont", EngineValueMap{{"Fancy.ttf", EngineValue("Plain.ttf")}}}};

    // "EN" does not match the listed "en", so case matters. A font without an entry is kept, and
    // one that lacks both the language and a fallback ends with an empty name.
    const struct {
        const char *font, *language, *result;
    } cases[] = {{"Fancy", "en", "Fancy.ttf"},
                 {"Fancy", "ru", "Plain.ttf"},
                 {"Fancy", "EN", "Plain.ttf"},
                 {"Unlisted", "ru", "Unlisted.ttf"},
                 {"Lonely", "ru", ""}};
    for (const auto& each : cases) {
        language.code = each.language;
        EngineLabel* label = createLabelTTF("Hi", each.font, 30);
        // The null entry has to be skipped without keeping the label after it from being handled.
        setLabelsToSupportedFont({nullptr, label});
        EXPECT_EQ(label->getSystemFontName(), each.result) << each.font << " in " << each.language;
    }
}

}  // namespace

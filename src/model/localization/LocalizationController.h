#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Current.h"
#include "model/localization/Translate.h"
#include "model/records/LanguageProfile.h"
#include "model/records/ProfileKind.h"

/// Lays one language over the game's English: a table of interface texts, and the texts of design records
/// (docs/design-data.md). A language code that could lead out of its folder counts as English. GL thread only.
class LocalizationController : public Current<LocalizationController> {
public:
    static constexpr const char* defaultLanguageCode = "en";
    static constexpr const char* kUILocalizationReadyNotification = "kNotificationUILocalizationReady";

    /// Fills the table from the language's shipped files. If that language's downloaded texts were in the table, as
    /// at a soft reload, they are read again too.
    void applyUILocalization(const std::string& code);
    /// Takes the language's record, or else the English one. The design data must be loaded.
    void setLanguageProfile(const std::string& code);
    void applyProfilesLocalization();
    void applyDownloadableUILocalization();
    /// Stores the player's choice, and reloads the game with it.
    void changeLanguage(const std::string& code);

    /// The result refers to the key or into the table.
    const std::string& translate(const std::string& key) const;

    /// True for any language but English.
    bool isLocalizationApplied() const;
    std::string getAppliedLanguageCode() const;
    bool isUserLanguageMatchingAppliedLanguage() const;
    /// The applied language, or null. It is a copy, which outlives the design data.
    const LanguageProfile* getLanguageProfile() const { return languageProfile ? &*languageProfile : nullptr; }
    static LanguageProfile* getLanguageProfile(std::string_view code);
    /// The same, falling back on English.
    static LanguageProfile* getLanguageProfileForLanguageCode(std::string_view code);

    // The paths are empty when there is no such file. Those that name no language fall back on English.
    static std::string getLocalizedPlistFolder(const std::string& code);
    static std::string getDownloadablePlistName(const std::string& name, const LanguageProfile* language);
    static std::string getDownloadablePlistPath(const std::string& name, const LanguageProfile* language);
    std::string getDownloadablePlistPath(const std::string& name) const;
    static std::string getNonDownloadablePlistName(const std::string& name, const std::string& code);
    static std::string getNonDownloadablePlistPath(const std::string& name, const std::string& code);
    std::string getNonDownloadablePlistPath(const std::string& name) const;

    /// Whether the player has read all that the applied language has of a season which goes on in English.
    bool checkForChapterNotLocalizationPopup(int seasonId) const;
    void showNotLocalizedChapterPopup(std::function<void()> continueCallback, std::function<void()> languageCallback);

private:
    void readShippedTexts(const std::string& code);

    /// The kinds of record whose texts a language replaces, each from a file of its own.
    static constexpr const char* localizedKinds[] = {
        ProfileKind::kAchievements, ProfileKind::kAstrologySigns, ProfileKind::kConversations,
        ProfileKind::kCharacters,   ProfileKind::kEpisodes,       ProfileKind::kInterests,
        ProfileKind::kSeasons,      ProfileKind::kTutorials,      ProfileKind::kSeasonEndings,
    };
    /// The downloadable table of texts, which comes after the shipped ones.
    static constexpr const char* uiTextTableName = "notes";

    std::map<std::string, std::string, std::less<>> translations;
    std::optional<LanguageProfile> languageProfile;
};

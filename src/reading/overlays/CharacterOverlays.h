#pragma once

#include "reading/overlays/BaseConversationOverlay.h"

class EngineLabel;
struct CharacterProfile;

/// Shows the translation of `text` on one line that shrinks to fit, in a font that has the applied language.
void showOnOneLine(EngineLabel* label, const std::string& text);
/// As the cards write them: "28-Kenya", and the occupation with room for a slanted last letter.
std::string ageAndCountryOf(const CharacterProfile& character);
std::string occupationOf(const CharacterProfile& character);

/// A card that presents a cast member with their picture. One without a record gets an empty card. GL thread only.
class CharacterHighlightOverlay : public BaseConversationOverlay {
public:
    using BaseConversationOverlay::init;
    bool init(int season, int character, Completion onFinished);

protected:
    /// Returns the character's record, or null when there is none and so nothing to show.
    const CharacterProfile* showNameAndPicture(bool flipPicture);
    /// In from one side and, later, out to the same.
    void slideInAndOut(std::string_view nodeName, bool left, float outDelay);

private:
    int seasonId = 0;
    int characterId = 0;
};

/// With age, country and occupation.
class CharacterHighlightSmallOverlay : public CharacterHighlightOverlay {
public:
    static CharacterHighlightSmallOverlay* create(int seasonId, int characterId, Completion completion);

private:
    std::string getPlistName() const override { return "CharacterHighlightSmallOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override;
};

/// Only the name, large, over the stage or over a background of its own.
class CharacterHighlightBigOverlay : public CharacterHighlightOverlay {
public:
    static CharacterHighlightBigOverlay* create(int seasonId, int characterId, bool showBg, Completion completion);
    using CharacterHighlightOverlay::init;
    bool init(int season, int character, bool withBackground, Completion onFinished);

private:
    std::string getPlistName() const override { return "CharacterHighlightBigOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override;

    bool showBg = false;
};

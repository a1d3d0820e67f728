#pragma once

#include "reading/overlays/BaseConversationOverlay.h"

// The cards that a script asks for by name. GL thread only.

/// A script's "overlayType".
enum class OverlayCardType { Title, RuleBreak, Universal, SmallHighlight, BigHighlight, WorkshopTime };

/// The show's title, which slides away.
class ShowTitleOverlay : public BaseConversationOverlay {
public:
    static ShowTitleOverlay* create(Completion completion);

private:
    std::string getPlistName() const override { return "ShowTitleOverlay.plist"; }
    void animateEnter() override;
};

/// Two bands, each with a word, that slam shut in the middle of the screen.
class SlammingBandsOverlay : public BaseConversationOverlay {
protected:
    void slamShut(const std::string& soundFile);

private:
    void animateBgMove(EngineNode* node, float duration);
};

class RuleBreakOverlay : public SlammingBandsOverlay {
public:
    static constexpr const char* kSound = "2951_rule_break.m4a";

    static RuleBreakOverlay* create(Completion completion);

private:
    std::string getPlistName() const override { return "RuleBreakOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override { slamShut(kSound); }
};

class WorkshopTimeOverlay : public SlammingBandsOverlay {
public:
    static constexpr const char* kSound = "2949_workshop_time_overlay.m4a";

    static WorkshopTimeOverlay* create(Completion completion);

private:
    std::string getPlistName() const override { return "WorkshopTimeOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override { slamShut(kSound); }
};

/// Text on background; any other value counts as the first.
enum class UniversalOverlayColorCombo { WhiteOnPink, GreenOnPink, PinkOnGreen, PurpleOnCyan, CyanOnPurple, PinkOnBlue };

/// Any text, in capitals. The text in capitals is the translation key.
class UniversalOverlay : public BaseConversationOverlay {
public:
    static UniversalOverlay* create(const std::string& text, UniversalOverlayColorCombo combo, Completion completion);
    using BaseConversationOverlay::init;
    bool init(const std::string& cardText, UniversalOverlayColorCombo combo, Completion onFinished);

private:
    std::string getPlistName() const override { return "UniversalOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override { animateEnterEndExit(1); }

    std::string text;
    UniversalOverlayColorCombo colorCombo{};
};

#pragma once

#include "model/records/CharacterTypes.h"
#include "reading/overlays/BaseConversationOverlay.h"

// The cards that the reading screen shows when something happens in the story. GL thread only.

/// The ban's countdown starts.
class SexBanOverlay : public BaseConversationOverlay {
public:
    static constexpr const char* kSound = "2905_counting_sexban_overlay.m4a";

    static SexBanOverlay* create(Completion completion);

private:
    std::string getPlistName() const override { return "StartSexBanCounterOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override;
};

/// What tells one change of the watches from another.
struct WatchCard {
    const char* layout;
    const char* text;
    const char* sound;
};

/// A watch lights up or goes out.
class WatchOverlay : public BaseConversationOverlay {
public:
    explicit WatchOverlay(const WatchCard& card) : card(card) {}

private:
    std::string getPlistName() const override { return card.layout; }
    void setAppearance() override;
    void animateEnter() override;

    const WatchCard& card;
};

template <const WatchCard& Card>
struct WatchOverlayOf : WatchOverlay {
    WatchOverlayOf() : WatchOverlay(Card) {}
    static WatchOverlay* create(Completion completion) {
        return createObjectFunction<WatchOverlayOf>(std::move(completion));
    }
};

inline constexpr WatchCard kGreenWatchOn{"GreenWatchOverlay.plist", "WATCH IS GREEN", "2901_watch_turn_green.m4a"};
inline constexpr WatchCard kGreenWatchOff{"GreenWatchOverlay.plist", "WATCH IS OFF", "2906_watch_turn_off.m4a"};
inline constexpr WatchCard kRedWatchOn{"RedWatchOverlay.plist", "WATCH IS RED", "2902_watch_turn_red.m4a"};
inline constexpr WatchCard kRedWatchOff{"RedWatchOverlay.plist", "WATCH IS OFF", "2906_watch_turn_off.m4a"};

using GreenWatchOnOverlay = WatchOverlayOf<kGreenWatchOn>;
using GreenWatchOffOverlay = WatchOverlayOf<kGreenWatchOff>;
using RedWatchOnOverlay = WatchOverlayOf<kRedWatchOn>;
using RedWatchOffOverlay = WatchOverlayOf<kRedWatchOff>;

/// A scene instruction's "overlay". Whatever is not `Circles` gives lines.
enum class TransitionOverlayType { Circles = 1, Lines = 2 };

/// Sweeps over a change of scene, which does not wait for it.
class TransitionOverlay : public BaseConversationOverlay {
public:
    static constexpr const char* kSound = "2950_universal_overlay.m4a";

    static TransitionOverlay* create(TransitionOverlayType type) {
        return createObjectFunction<TransitionOverlay>(type);
    }
    using BaseConversationOverlay::init;
    bool init(TransitionOverlayType type);

private:
    std::string getPlistName() const override { return "TransitionOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override;

    TransitionOverlayType transitionType{};
};

/// Counts the prize money up or down, but never below 0.
class PrizeMoneyOverlay : public BaseConversationOverlay {
public:
    static constexpr const char* kSound = "2952_money_lost.m4a";

    static PrizeMoneyOverlay* create(int currentPrizeMoney, int change, Completion completion);
    using BaseConversationOverlay::init;
    bool init(int currentPrizeMoney, int change, Completion onFinished);

private:
    std::string getPlistName() const override { return "PrizeMoneyOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override;

    double current = 0;
    double target = 0;
};

/// A relationship reaches a new status. The story does not wait for it. Under a date's card, which hides the story, it
/// waits unseen until that card has gone, and one that comes while it plays sends it back to waiting, to play whole.
class RelationshipStatusChangeOverlay : public BaseConversationOverlay {
public:
    /// `whenPlayed`, which may be empty, runs once the card has played whole.
    static RelationshipStatusChangeOverlay* create(int points, RelationshipType relationshipType,
                                                   RelationshipPointsType pointsType, Completion whenPlayed = {});
    using BaseConversationOverlay::init;
    bool init(int reachedPoints, RelationshipType relationship, RelationshipPointsType limits, Completion whenPlayed);

private:
    std::string getPlistName() const override { return "RelationshipStatusChangeOverlay.plist"; }
    void setAppearance() override;
    void animateEnter() override;
    bool isUnderDateCard() const;
    void show();
    /// Gives its place to a card like it that waits again.
    void startOver();

    int points = 0;
    RelationshipType relationshipType{};
    RelationshipPointsType pointsType{};
    Completion played;
};

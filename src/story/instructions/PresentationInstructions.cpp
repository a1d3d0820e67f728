// The instructions that show or play something over the story.

#include "backend/analytics/AppsFlyerController.h"
#include "model/script/PresentationProfiles.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/instructions/InstructionFamilies.h"
#include "ui/sound/SoundManager.h"

namespace {

using enum WhenSkipping;

// The screen gets the continuation, so the story goes on when the overlay calls back. A skip never
// shows it.
struct StoryInstructionShowOverlay final : StoryInstructionCore<StoryInstructionProfileShowOverlay, IsPassedOver> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override { menu().showOverlay(&profile, thenNext()); }
};

struct StoryInstructionStartVideo final : StoryInstructionCore<StoryInstructionProfileStartVideo, Stops> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // What the conversation has on the screen is cleared before the video starts.
        menu().removeEverything(false);
        menu().startVideo(profile.videoName, thenNext());
    }
};

/// Music that is skipped is only noted, and starts when the skip ends.
struct StoryInstructionPlaySound final : StoryInstructionCore<StoryInstructionProfilePlaySound, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        // Only music is noted, and this happens even when nothing is played. An effect that falls
        // into a skip is simply left out.
        if (!profile.isEffect) engine.currentlyPlaying = profile.sound;
        // False only during a skip. A replay comes through the inherited `instantExecute`, which
        // passes true.
        if (animated) play();
        // Goes on at once, without waiting for the sound to end.
        engine.next();
    }

    void play() const {
        if (profile.isEffect) return menu().playSound(&profile);
        SoundManager::get()->playBackgroundMusic(profile.sound, true, profile.fadeOutDuration, profile.fadeInDuration,
                                                 profile.enterDelay);
    }
};

struct StoryInstructionIntroduceCharacter final
    : StoryInstructionCore<StoryInstructionProfileIntroduceCharacter, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        // The cast checks nothing, so `profile.color` has to hold a value of
        // `CastIntroductionColor`. The rest of the step runs in `introduced`, once the screen
        // calls back, and this also holds when the introduction is not animated.
        menu().showCharacterIntroduction(profile.characterId, static_cast<CastIntroductionColor>(profile.color),
                                         engine.continuation([this] { introduced(); }), animated,
                                         profile.rightDirection);
    }

    // The second half of the step. The engine is told last, when the profile is no longer needed.
    void introduced() {
        // Only the player's own introduction brings the fast forward status up to date.
        if (profile.characterId == kPlayerId) menu().updateFastForwardStatus();
        // Logged for the step whose profile carries the flag; nothing here counts the characters.
        if (profile.wholeCastIntroduced) AppsFlyerController::logIntrosComplete();
        engine.next();
    }
};

// Showing and hiding the info are two steps, and neither waits: the steps between them run while
// it is up. A skip carries out both.
struct StoryInstructionShowCharacterInfo final : StoryInstructionCore<StoryInstructionProfileShowCharacterInfo> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        menu().showCharacterInfo(profile.characterId, true);
        engine.next();
    }
};

struct StoryInstructionHideCharacterInfo final : StoryInstructionCore<StoryInstructionProfileHideCharacterInfo> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        menu().hideCharacterInfo();
        engine.next();
    }
};

// The showing and the hiding share one menu call and differ in its first argument. A skip runs
// them too, without animation, so the visibility is right when the skip ends.
struct StoryInstructionShowPrizeMoney final : StoryInstructionCore<StoryInstructionProfileShowPrizeMoney, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        // The engine goes on through the continuation, so `execute` must not call `next()` as
        // well.
        menu().togglePrizeMoneyVisibility(true, profile.delay, thenNext(), animated);
    }
};

struct StoryInstructionHidePrizeMoney final : StoryInstructionCore<StoryInstructionProfileHidePrizeMoney, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        menu().togglePrizeMoneyVisibility(false, profile.delay, thenNext(), animated);
    }
};

}  // namespace

// Tries the listed types in turn and gives null when the profile belongs to another family.
std::unique_ptr<StoryInstruction> createPresentationInstruction(StoryEngine& engine, StoryInstructionProfile& profile) {
    return createOneOf<StoryInstructionShowOverlay, StoryInstructionStartVideo, StoryInstructionPlaySound,
                       StoryInstructionIntroduceCharacter, StoryInstructionShowCharacterInfo,
                       StoryInstructionHideCharacterInfo, StoryInstructionShowPrizeMoney,
                       StoryInstructionHidePrizeMoney>(engine, profile);
}

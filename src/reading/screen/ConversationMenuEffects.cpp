/*
 * Plays the sounds, prop animations, videos, waits and full-screen cards that story steps ask for.
 * A step that holds up the story takes a completion, which is either handed to whatever takes the
 * time (a card, the video, a timer) or run at once when there is nothing to wait for. Cards go
 * through `interruptWith`, which clears the conversation first. Prop sounds share one id,
 * `spineSoundId`, so that the listeners on the skeleton can stop the sound last started.
 */
#include "platform/actions/Actions.h"
#include "reading/overlays/CardOverlays.h"
#include "reading/overlays/CharacterOverlays.h"
#include "reading/overlays/ConversationVideo.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/LevelSpine.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"
#include "ui/sound/SoundManager.h"

namespace {

// A type without a case gives null, which `interruptWith` answers by running the completion
// itself, so the story does not stall.
LuxLayer* createCard(const StoryInstructionProfileShowOverlay& card, const std::function<void()>& completion) {
    const int seasonId = ActiveChapter::seasonId();
    switch (static_cast<OverlayCardType>(card.overlayType)) {
        case OverlayCardType::Title: return ShowTitleOverlay::create(completion);
        case OverlayCardType::RuleBreak: return RuleBreakOverlay::create(completion);
        case OverlayCardType::Universal:
            return UniversalOverlay::create(
                card.text, static_cast<UniversalOverlayColorCombo>(card.universalColorCombo), completion);
        case OverlayCardType::SmallHighlight:
            return CharacterHighlightSmallOverlay::create(seasonId, card.character, completion);
        case OverlayCardType::BigHighlight:
            return CharacterHighlightBigOverlay::create(seasonId, card.character, card.showBg, completion);
        case OverlayCardType::WorkshopTime: return WorkshopTimeOverlay::create(completion);
    }
    return nullptr;
}

int playJingle(const std::string& name) {
    SoundManager* sound = SoundManager::get();
    return sound ? sound->playMusicEffect(name) : 0;
}

void stopJingle(int id) {
    if (SoundManager* sound = SoundManager::get()) sound->stopEffect(id);
}

/// The sound starts again with every loop of the prop's animation, and stops with it. One that outlasts a loop is cut
/// short, so that the loops never pile up and the last one's stop silences the prop.
void loopSoundWith(VeskSkeletonAnimation& skeleton, const std::string& name, const std::shared_ptr<int>& soundId) {
    // The shared pointer, not the id, is captured: each loop stores a new id, and the end listener
    // must stop that one.
    skeleton.addAnimationCompletedListener([name, soundId](auto&&...) {
        stopJingle(*soundId);
        *soundId = playJingle(name);
    });
    skeleton.addAnimationEndListener([soundId](auto&&...) { stopJingle(*soundId); });
}

// The wait runs as an action on the prop itself, and the default animation then loops.
void returnToDefaultAfter(LevelSpine* prop, float seconds, const std::string& animation) {
    const auto restart = [prop, animation] {
        prop->stopAnimation();
        prop->runAnimation(animation, true);
    };
    prop->runAction(EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create(restart)));
}

}  // namespace

void ConversationMenu::playSound(const StoryInstructionProfilePlaySound* sound) {
    // The name is copied, so the delayed call does not depend on the instruction. A delay of zero
    // or less plays at once.
    if (sound->enterDelay > 0) return runAfter(sound->enterDelay, [name = sound->sound] { playJingle(name); });
    playJingle(sound->sound);
}

void ConversationMenu::playVoiceover(const std::string& file, float duration) {
    if (SoundManager* sound = SoundManager::get()) sound->playVoiceover(file, duration);
}

void ConversationMenu::startSpineAnimation(const StoryInstructionProfileStartSpineAnimation* animation,
                                           const Completion& completion) {
    const GameLayer* stage = ActiveChapter::stage();
    auto* prop = stage ? dynamic_cast<LevelSpine*>(stage->getLevelObjectByName(animation->objectName)) : nullptr;
    // Bubble and choice go even if the prop is not found.
    removeEverything(false);
    if (!prop) return completion();

    // Read before the new animation starts, since afterwards the prop would name that one instead
    // of the default to return to.
    const std::string defaultAnimation = prop->getAnimationName();
    VeskSkeletonAnimation& skeleton = *prop->getSkeleton();
    if (!animation->slots.empty()) skeleton.loadImagesToSkin(animation->slots);
    prop->stopAnimation();
    prop->runAnimation(animation->animationName, animation->loop);
    // Asked for after the start, so that it is the new animation's length. A 2 second animation
    // gives way to the default after 2 seconds, even if it was started as a loop.
    const float duration = skeleton.getAnimationDuration();
    if (animation->returnToDefault && !defaultAnimation.empty()) returnToDefaultAfter(prop, duration, defaultAnimation);

    if (!animation->soundName.empty()) {
        *spineSoundId = playJingle(animation->soundName);
        if (animation->loop) loopSoundWith(skeleton, animation->soundName, spineSoundId);
    }
    // A looping animation holds the story for one pass only. Without a length there is nothing to
    // wait for.
    if (animation->instantNextInstruction || duration <= 0) return completion();
    runAfter(duration, completion);
}

void ConversationMenu::startVideo(const std::string& name, Completion completion) {
    addChild(ConversationVideo::create(name, std::move(completion)));
}

void ConversationMenu::delay(const StoryInstructionProfileDelay* wait, Completion completion) {
    runAfter(wait->timeDelay, std::move(completion));
}

void ConversationMenu::showOverlay(const StoryInstructionProfileShowOverlay* overlay, const Completion& completion) {
    // The completion is passed twice but used once: by the card, or by `interruptWith` when there
    // is no card.
    interruptWith(createCard(*overlay, completion), completion);
}

void ConversationMenu::interruptWith(LuxLayer* card, const Completion& completion) {
    exitCharacter({});
    removeBubble();
    if (!card) return completion();
    ActiveChapter::showCard(card);
}

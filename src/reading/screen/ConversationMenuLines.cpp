/*
 * Shows the spoken lines, choices, narrations and closets of a conversation. There is one current
 * bubble and one current choice. A line first drops what does not fit it, then brings its
 * character in, and only then fills the bubble, reusing one that was kept. A choice is built
 * hidden below its bubble and revealed when the question has been written. Steps that wait for a
 * character or a tutorial go through the engine's `continuation`.
 */
#include <algorithm>

#include "closet/screen/ClosetMenu.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/CharacterState.h"
#include "model/data/Parameters.h"
#include "model/prompts/TutorialController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/Utf8.h"
#include "reading/bubbles/SpeechBubbles.h"
#include "reading/bubbles/SpeechChoice.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/RelationshipMeter.h"
#include "story/characters/Model.h"
#include "story/engine/StoryEngine.h"
#include "story/stage/GameLayer.h"
#include "ui/text/AnimatedLabelTTF.h"

namespace {

constexpr int kBubbleZOrder = 12;

/// Where a talk bubble's anchor lies: this far from the speaker's edge of the screen, in the stage's units.
constexpr float kBubbleInset = 130;
/// What a bubble leaves free at the sides of the screen, in layout units.
constexpr float kBubbleMargin = 24;
constexpr float kBubbleAnchorX = 0.36f;
// The bubble's top, as a share of the screen's height
constexpr float kBubbleTop = 0.58f;
// Smaller than the usual share, so the host's bubble hangs lower on the screen.
constexpr float kHostBubbleTop = 0.39f;

constexpr float kChoiceInset = 6;
// Added to the typing time when an expression is timed by the text.
constexpr float kBubbleOpeningSeconds = 0.04f;
constexpr float kPanBackSeconds = 0.3f;

// Without a speaker the answer is false, so such a bubble is laid out as for the right side.
bool standsLeft(const Model* speaker) {
    return speaker && speaker->getScreenSide() == ScreenLocation::Left;
}

/// An expression that is timed by the text is not put on while the speaker walks in.
std::string expressionOnEntry(const std::string& animation, float delayFactor) {
    return delayFactor > 0 ? std::string() : animation;
}

}  // namespace

void ConversationMenu::animateSpeechBubble(const StoryInstructionProfileDialogueLine* line, const std::string& text,
                                           Completion completion) {
    // Done before the characters swap, so an unfitting bubble does not stay up while the next
    // speaker walks in. A fitting one stays and only gets new text.
    dropIncompatibleBubbleAndChoice(SpeechBubbleType::Talk, line->character, line->thinking);
    // The line is copied whole, because this runs after the entrance.
    const auto speak = [this, line = *line, text, completion = std::move(completion)] {
        createBubble(line.character, text, line.thinking);
        playVoiceover(line.voiceover, line.voiceoverDuration);
        // The expression is timed by the line as written in the script, while the bubble shows
        // `text`.
        animateBubbleAndCharacter(completion, line.character, line.animation, line.text, line.animationDelayFactor);
    };
    swapCharacters(line->character, line->enterDuration, engine->continuation(speak),
                   expressionOnEntry(line->animation, line->animationDelayFactor), true);
}

void ConversationMenu::animateChoice(const StoryInstructionProfileChoice* choice) {
    dropIncompatibleBubbleAndChoice(SpeechBubbleType::Talk, choice->character, choice->thinking);
    const auto offerOptions = [this] {
        // The choice may have been removed while the question was still being written.
        if (!currentChoice) return;
        currentChoice->setVisible(true);
        currentChoice->animate();
        if (RelationshipMeter* meter = getRelationshipMeter()) meter->animateEnter(0);
    };
    // The bubble has to come first: `createChoice` takes both its position and its partner from
    // `currentBubble`.
    const auto ask = [this, choice = *choice, offerOptions] {
        createBubble(choice.character, choice.text, choice.thinking);
        createChoice(choice);
        animateBubbleAndCharacter(offerOptions, choice.character, choice.animation, choice.text,
                                  choice.animationDelayFactor);
    };
    swapCharacters(kPlayerId, choice->enterDuration, engine->continuation(ask),
                   expressionOnEntry(choice->animation, choice->animationDelayFactor), true);
}

void ConversationMenu::createChoice(const StoryInstructionProfileChoice& choice) {
    currentChoice = SpeechChoice::create(engine, currentBubble, &choice);
    // The bubble's lower left corner. With its anchor at the top left, the choice hangs below it,
    // slightly indented: for a corner at (100, 400) and a device scale of 2, its top left lies at
    // (112, 400).
    const EngineVec2 corner = currentBubble->getBoundingBox().origin;
    currentChoice->setAnchorPoint({0, 1});
    currentChoice->setPosition(corner.x + kChoiceInset * LuxDeviceInfo::getDeviceScale(), corner.y);
    currentChoice->setVisible(false);
    addChild(currentChoice, kBubbleZOrder);
}

// A factor of zero or less sets no timer, as the expression was then already given to the
// entrance. Otherwise it starts at that share of the writing time: if a text took 2 seconds to
// type, a factor of 0.5 would give (2 + 0.04) * 0.5 = 1.02 seconds.
void ConversationMenu::animateBubbleAndCharacter(Completion completion, int id, const std::string& animation,
                                                 const std::string& writtenText, float delayFactor) {
    if (delayFactor > 0) {
        const auto typingSeconds =
            static_cast<float>(static_cast<double>(Utf8::length(writtenText)) / AnimatedLabelTTF::kCharactersPerSecond);
        runAfter((typingSeconds + kBubbleOpeningSeconds) * delayFactor,
                 [this, id, animation] { animateCharacter(id, animation); });
    }
    currentBubble->animateBubble(std::move(completion));
}

void ConversationMenu::animateCharacter(int id, const std::string& animation) {
    // Looked up again when the timer fires, since the actor may have left by then.
    if (Model* actor = getActor(id)) actor->runAnimation(animation, false);
}

void ConversationMenu::animateCharacterWithoutBubble(int id, const std::string& animation, Completion completion) {
    removeEverything(false);
    animateCharacter(id, animation);
    // The story goes on through a timer of 0, without waiting for the animation's length.
    runAfter(0, std::move(completion));
}

void ConversationMenu::createBubble(int id, const std::string& text, bool thinking) {
    // A kept bubble changes only its text; speaker, tail and position stay. This relies on
    // `dropIncompatibleBubbleAndChoice` having removed any bubble that does not fit.
    if (currentBubble) return currentBubble->changeAnimatedText(text);

    const Model* speaker = getActor(id);
    const CharacterProfile* profile = getActorProfile(id);
    // The player's name comes from the engine, others' from their profile; without a profile it is
    // empty.
    const std::string name = id == kPlayerId ? engine->getPlayerName() : profile ? profile->name : "";
    // A personality is passed on only for characters who have a state in this season.
    const bool hasState = profile && GameState::get()->getCharacterStateForSeason(ActiveChapter::seasonId(), id);
    const auto personality = hasState ? std::optional(profile->personalityType) : std::nullopt;

    setAndAddBubble(TalkBubble::create(id, name, personality, text, Parameters::get()->getColor("pink"), thinking,
                                       standsLeft(speaker) ? BubbleTailSide::Left : BubbleTailSide::Right));
    setTalkBubblePosition(*currentBubble, speaker);
}

void ConversationMenu::setTalkBubblePosition(BaseSpeechBubble& bubble, const Model* speaker) const {
    const GameLayer* stage = ActiveChapter::stage();
    // The inset is in the stage's units and so follows its scale; without a stage it is taken as
    // it is.
    const float inset = kBubbleInset * (stage ? stage->getBaseScale() : 1);
    const float top = getContentSize().height * (speaker && speaker->isHost() ? kHostBubbleTop : kBubbleTop);
    const float anchorX = standsLeft(speaker) ? kBubbleAnchorX : 1 - kBubbleAnchorX;
    bubble.setAnchorPoint({anchorX, 1});

    // Beside a speaker at the side of a wide screen, a long line would reach over the edge.
    const float width = bubble.getContentSize().width * bubble.getScaleX();
    const float margin = kBubbleMargin * ipadRetinaScaleFactor;
    const float x = standsLeft(speaker) ? inset : getContentSize().width - inset;
    // Keeps both edges inside the margins. With a screen of 1000, a bubble of 600, a margin of 24
    // and an inset of 130, a left speaker gives 130 - 216 = -86, raised to 24, and a right one 870
    // - 384 = 486, lowered to 376. The inner `max` matters for a bubble wider than the room:
    // `std::clamp` needs an upper limit that is not below the lower one, so the bubble then starts
    // at the margin.
    const float left =
        std::clamp(x - anchorX * width, margin, std::max(margin, getContentSize().width - margin - width));
    // Turns the left edge back into the anchor's position: 24 + 216 = 240 for the left speaker
    // above.
    bubble.setPosition(left + anchorX * width, top);
}

void ConversationMenu::showNarration(const std::string& text, bool characterStay, Completion completion) {
    dropIncompatibleBubbleAndChoice(SpeechBubbleType::Narration, kNobody, false);
    createNarration(text);

    // If the character stays, `currentCharacterId` is left alone. Otherwise it is cleared here, so
    // the next line finds nobody in place.
    const int leaving = characterStay ? kNobody : std::exchange(currentCharacterId, kNobody);
    if (Model* actor = leaving >= 0 ? getActor(leaving) : nullptr) {
        actor->animateExit(true);
        moveGameLayerXPosition(kPanBackSeconds, *actor, true);
    }
    // The completion depends on the narration's text, not on the character's exit or the stage's
    // move back.
    currentBubble->animateBubble(std::move(completion));
}

void ConversationMenu::createNarration(const std::string& text) {
    if (currentBubble) return currentBubble->changeAnimatedText(text);

    setAndAddBubble(NarrationBubble::create(text));
    currentBubble->setAnchorPoint({0.5f, 1});
    currentBubble->setPosition(getContentSize().width / 2, getContentSize().height * kBubbleTop);
}

void ConversationMenu::setAndAddBubble(BaseSpeechBubble* bubble) {
    currentBubble = bubble;
    // The bubble's position is computed for its anchor point, so the anchor must not be ignored.
    bubble->setIgnoreAnchorPointForPosition(false);
    addChild(bubble, kBubbleZOrder);
}

void ConversationMenu::showCloset(int id, CharacterDataDomain domain, bool chooseAvatar,
                                  const LookOptionsByGender& looks, Completion completion) {
    // A closet that is being edited stays as it is, and the call ends without running the
    // completion.
    if (const ClosetMenu* open = ClosetMenu::get(); open && open->isEditing()) return;

    // Keeps the menu alive until the closet reports back.
    const AutoManagedPtr<ConversationMenu> self(this);
    const auto dressAndGoOn = [self, id, completion] {
        const SeasonState* season = ActiveChapter::season();
        // What is picked in a bonus conversation never reaches the season.
        const PlayerLook* look = ActiveChapter::bonusLookOf(id);
        if (!look && season) look = season->getLookForCast(id);
        // The actor gets a copy of the look. Without a season or a look nobody is dressed, but the
        // story still goes on.
        if (look && season) self->setModelLookAndGender(id, season->getGenderForCast(id), look->copy());
        completion();
    };
    // Held here because the closet has no parent until the tutorial is over.
    const AutoManagedPtr<ClosetMenu> closet =
        ClosetMenu::create(ActiveChapter::seasonId(), id, looks, domain, chooseAvatar, dressAndGoOn);
    if (!closet) return completion();

    // The chapter may be left while the tutorial is up.
    const Completion open = engine->continuation(
        [closet] { HudLayer::get()->getStoryNode()->addChild(closet, ClosetMenu::kZOrder, ClosetMenu::kTag); });
    // Choosing the player's avatar opens at once, without a tutorial.
    if (id == kPlayerId && chooseAvatar) return open();
    TutorialController::get()->showTutorial(id == kPlayerId ? TutorialType::Closet : TutorialType::NpcCloset, open);
}

void ConversationMenu::dropIncompatibleBubbleAndChoice(SpeechBubbleType type, int id, bool thinking) {
    // With no bubble the answer is false, so everything is cleared. The choice goes in either
    // case.
    removeEverything(currentBubble && currentBubble->checkIfCompatible(type, id, thinking));
}

void ConversationMenu::removeEverything(bool keepBubble) {
    if (!keepBubble) removeBubble();
    removeChoice();
}

void ConversationMenu::removeBubble() {
    // The field is emptied before the node leaves, so nothing that runs during the removal finds
    // the old bubble.
    if (const auto bubble = std::exchange(currentBubble, nullptr)) bubble->removeFromParent();
    // Reset even if there was no bubble, so a tap meant for the old text does nothing.
    tapMode = TapMode::Nothing;
}

void ConversationMenu::removeChoice() {
    if (const auto choice = std::exchange(currentChoice, nullptr)) choice->removeFromParent();
}

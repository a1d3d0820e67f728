/*
 * Shows the answers to a question and carries a pick through to the next step of the story. init
 * builds the buttons and asks the conversation screen for the meters that the options can move,
 * and animate brings the buttons in. nodeSelected gathers the facts of the pick in a ChoiceData,
 * starts the end animation of the meters and hands over to finalizeSelection, which chains the
 * exit, the fill text and the step that stores the points. A button's place in the list, its tag
 * and the index of its option are one number, and the later steps rely on that.
 */
#include "reading/bubbles/SpeechChoice.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "core/events/GameEvents.h"
#include "model/cast/CharacterState.h"
#include "model/data/GameProfile.h"
#include "model/prompts/TutorialController.h"
#include "model/records/CharacterProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/SeasonStatsController.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/bubbles/BaseSpeechBubble.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/PersonalityMeter.h"
#include "reading/widgets/RelationshipMeter.h"
#include "reading/widgets/WidgetParts.h"
#include "story/engine/StoryEngine.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/text/AnimatedLabelTTF.h"

namespace {

/// How far a button slides, in layout units.
constexpr float kSlide = 45;
constexpr float kPressShrink = 0.2f;
constexpr float kPressSwell = 0.1f;

// Where a gain sets off for its meter, from the button's right end
constexpr EngineVec2 kIconStart{-50, 0};
constexpr EngineVec2 kBadgeStart{-100, 6};

// Seconds
constexpr float kStagger = 0.2f;
constexpr float kPress = 0.45f;
constexpr float kPause = 0.4f;
constexpr float kLeave = 0.233333f;
constexpr float kRestAfterFillText = 0.5f;

constexpr char kPlainImage[] = "choice";

// A personality outranks the interest, which is the same for all options of a choice. Personality
// type 0 gives choice_1, while the number of a relationship type is used as it is.
std::string imageNameFor(const DialogueOption& option, const CharacterProfile* interest) {
    if (option.personality) return "choice_" + std::to_string(static_cast<int>(option.personality->type) + 1);
    if (interest) return "choice_relationship_" + std::to_string(static_cast<int>(interest->relationshipType));
    return kPlainImage;
}

bool isOnADate() {
    return RelationshipController::get()->shouldDisplayDateUI(ActiveChapter::seasonId());
}

}  // namespace

// Defined here because the header only declares BaseSpeechBubble, and releasing the pointer to the
// question needs the full type.
SpeechChoice::~SpeechChoice() = default;

bool SpeechChoice::init(StoryEngine* storyEngine, BaseSpeechBubble* questionBubble,
                        const StoryInstructionProfileChoice* choice) {
    if (!LuxLayer::init("SpeechChoice.plist", false, MenuDisplayMode::Custom)) return false;

    engine = storyEngine;
    question = questionBubble;
    // Copied, because the exit and the fill text still read the options some time after the pick.
    options = choice->options;
    relationshipInterestId = choice->relationshipInterestId;

    setAppearance();
    showMeters();
    return true;
}

// The layer takes over the menu's size and anchor and the question's scale, so that it can be
// placed as if it were the menu itself.
void SpeechChoice::setAppearance() {
    menu = layoutNode<EngineMenu>("choicesMenu");
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    setContentSize(menu->getContentSize());
    setAnchorPoint(menu->getAnchorPoint());
    setScale(question->getScale());
    widget->adoptInto(this);

    // Stops at the first button the layout lacks. Skipping a gap instead would shift the list of
    // buttons against the options, and animateReverse would then take the wrong one as picked.
    for (int index = 0; index < std::ssize(options) && buildButton(index, options[index]);) ++index;
}

bool SpeechChoice::buildButton(int index, const DialogueOption& option) {
    auto* button = widget->getNodeWithFormat<EngineMenuItemImage>("option_%d", index);
    if (!button) return false;

    const std::string image = imageNameFor(option, getRelationshipInterest());
    changeMenuItemImages(button, image + ".png", image + "_selected.png", "");
    button->setVisible(true);
    // nodeSelected reads the tag back as the index of the option.
    button->setTag(index);
    button->setCallback([this, button](EngineRef*) { nodeSelected(button); });
    buttons.push_back(button);

    auto* label = layoutNode<EngineLabel>("label_" + std::to_string(index));
    label->setString(option.shownText);
    label->setColor(image == kPlainImage ? EngineColor3B::BLACK : EngineColor3B::WHITE);
    layoutNode("notification_" + std::to_string(index))->setVisible(option.isAffectingPrizeMoney);
    return true;
}

void SpeechChoice::showMeters() {
    const AutoManagedPtr<ConversationMenu> screen = engine->getMenu();
    if (relationshipInterestId > 0) {
        // The tutorial is asked for before the meter exists, since the argument is worked out
        // first. If it closes at once, its callback comes too early for this meter, and the false
        // returned here tells the meter not to wait.
        screen->createRelationshipMeter(relationshipInterestId, showRelationshipTutorial());
        EngineNotificationCenter::get().postNotification(kNotificationRelationshipChoiceShown,
                                                         EngineInteger::create(relationshipInterestId));
    }
    if (std::ranges::any_of(options, [](const DialogueOption& option) { return option.personality.has_value(); })) {
        const bool needsTutorial = !TutorialController::get()->wasTutorialShown(TutorialType::PlayerStats);
        // Here the meter is made first, so the callback finds it even when the tutorial closes at
        // once.
        screen->createPersonalityMeter(needsTutorial);
        if (needsTutorial)
            TutorialController::get()->showTutorial(TutorialType::PlayerStats,
                                                    [screen] { screen->showPersonalityMeter(); });
    }
}

// Picks the tutorial by the kind of interest: a love interest gets the date or the love meter,
// depending on whether a date is on, and other kinds except None get the friendship meter.
bool SpeechChoice::showRelationshipTutorial() {
    const CharacterProfile* interest = getRelationshipInterest();
    if (!interest || interest->relationshipType == RelationshipType::None) return false;

    TutorialType tutorial = TutorialType::FriendshipMeter;
    if (interest->relationshipType == RelationshipType::LoveInterest)
        tutorial = isOnADate() ? TutorialType::DateMeter : TutorialType::LoveMeter;

    // A tutorial that cannot be put up closes at once, and then the meter has nothing to wait for.
    const auto isClosed = std::make_shared<bool>(false);
    // The callback may run inside this call or long after the function has returned, so the flag
    // is shared rather than a local variable captured by reference.
    TutorialController::get()->showTutorial(tutorial, [isClosed, screen = AutoManagedPtr(engine->getMenu())] {
        *isClosed = true;
        screen->showRelationshipMeter();
    });
    return !*isClosed;
}

// Each button starts 0.2 seconds after the one before and takes 0.2 to arrive. With three buttons
// they start at 0.2, 0.4 and 0.6, and the delay left after the loop, 0.8, is when the last one
// stands still and the menu opens.
void SpeechChoice::animate() {
    menu->setEnabled(false);
    const float distance = kSlide * ipadRetinaScaleFactor;
    float delay = kStagger;
    for (EngineNode* button : buttons) {
        button->setOpacity(0);
        AnimationController::prepareAndMoveWithFade(button, MoveDirection::Right, distance, kOpaque, kStagger, delay);
        delay += kStagger;
    }
    runLater(*this, delay, [this] {
        // A choice that offers nothing must not hold the story for ever.
        if (buttons.empty()) return engine->next();
        menu->setEnabled(true);
    });
}

void SpeechChoice::nodeSelected(EngineNode* button) {
    const auto* choice = dynamic_cast<const StoryInstructionProfileChoice*>(engine->getCurrentProfile());
    // Without a choice as the current instruction there is nothing to answer, and the pick is
    // dropped with the buttons left as they are.
    if (!choice) return;

    ChoiceData data;
    data.optionIndex = button->getTag();
    data.seasonId = ActiveChapter::seasonId();
    data.chapterIndex = ActiveChapter::chapterIndex();
    data.conversationId = engine->getConversationId();
    data.choiceId = choice->choiceId;
    data.optionText = options[data.optionIndex].shownText;
    data.questionText = choice->text;
    fillLovePointsData(options[data.optionIndex], data);

    animationCheck(button, data);
    finalizeSelection(data);
    // Reported at the pick, while the points wait for the step that getOnStorySequenceCallback
    // builds.
    SeasonStatsController::get()->onDialogOptionPicked(data.seasonId, data.conversationId, choice, data.optionIndex);
}

// Notes the total before the gain; giveRelationshipPoints adds the gain later. For an option
// without relationship points, or without a stored state or profile of the character, these fields
// keep their defaults.
void SpeechChoice::fillLovePointsData(const DialogueOption& option, ChoiceData& data) const {
    const CharacterState* character =
        GameState::get()->getCharacterStateForSeason(data.seasonId, relationshipInterestId);
    const CharacterProfile* interest = getRelationshipInterest();
    if (option.gainRelationshipPoints == 0 || !character || !interest) return;

    data.relationshipPoints = character->relationshipPoints;
    data.characterName = interest->name;
    data.characterId = relationshipInterestId;
}

void SpeechChoice::animationCheck(EngineNode* button, const ChoiceData& data) {
    const DialogueOption& option = options[data.optionIndex];
    const float delay = static_cast<float>(buttons.size() - 1) * kStagger + kPause;
    // Half a width to the right of the button's position, which is its right end when the anchor
    // is in the middle.
    const EngineVec2 rightEnd = worldPositionOf(*button) + EngineVec2{button->getContentSize().width / 2, 0};

    if (PersonalityMeter* meter = engine->getMenu()->getPersonalityMeter())
        meter->animateEnd(delay, rightEnd + kIconStart, option.personality);
    if (RelationshipMeter* meter = engine->getMenu()->getRelationshipMeter()) {
        const CharacterProfile* interest = getRelationshipInterest();
        // Without a profile or a stored state the meter still plays its end, but with the type
        // None.
        const bool counts =
            interest && GameState::get()->getCharacterStateForSeason(data.seasonId, relationshipInterestId);
        meter->animateEnd(delay, rightEnd + kBadgeStart, counts ? interest->relationshipType : RelationshipType::None,
                          option.gainRelationshipPoints);
    }
}

void SpeechChoice::finalizeSelection(const ChoiceData& data) {
    const DialogueOption& option = options[data.optionIndex];
    // Built before any animation starts, so it carries the data as it was at the pick. Both
    // branches below end in this same step.
    const Step goOn = getOnStorySequenceCallback(option, data);
    const std::string fill = engine->expanded(option.fillText);
    // Tested after the expansion, so a text that expands to nothing counts as none and the story
    // goes on straight after the exit.
    if (fill.empty()) return animateReverse(data.optionIndex, goOn);

    // The pause after typing grows with the length of the fill: as long again as typing it takes
    // at that speed, plus half a second.
    const auto readingSeconds =
        static_cast<float>(static_cast<double>(fill.size()) / AnimatedLabelTTF::kCharactersPerSecond);
    const Step afterTyping = engine->continuation(
        [this, readingSeconds, goOn] { runLater(*this, readingSeconds + kRestAfterFillText, goOn); });
    animateReverse(data.optionIndex, [this, fill, afterTyping] { question->appendText(fill, afterTyping); });
}

// Closing the menu first keeps a second pick from starting another chain. The continuation runs
// once the picked button has faded too: with three buttons at 0.4 + 2 * 0.2 + 0.4 + 0.233, about
// 1.43 seconds.
void SpeechChoice::animateReverse(int index, Step continuation) {
    menu->setEnabled(false);
    EngineMenuItemImage* picked = buttons[index];
    picked->runAction(AnimationController::getPressBounceAnimation(picked, picked, kPressShrink, kPressSwell, kPress));

    float delay = kPause;
    // From the last button to the first, leaving out the picked one, which adds no delay either.
    std::for_each(buttons.rbegin(), buttons.rend(), [&](EngineNode* button) {
        if (button == picked) return;
        AnimationController::moveWithFade(button, MoveDirection::Left, kSlide * ipadRetinaScaleFactor, 0, kLeave,
                                          delay);
        delay += kStagger;
    });
    delay += kPause;
    picked->runAction(EngineSequence::create(EngineDelayTime::create(delay), EngineFadeTo::create(kLeave, 0)));
    runLater(*this, delay + kLeave, std::move(continuation));
}

SpeechChoice::Step SpeechChoice::getOnStorySequenceCallback(const DialogueOption& option, const ChoiceData& data) {
    // The init capture makes a copy that can be changed. A plain capture of a const reference
    // would stay const even in a mutable lambda, and the fields below could not be filled in.
    return engine->continuation([this, option, data = data]() mutable {
        EngineDictionary* details = EngineDictionary::create();
        if (option.gainRelationshipPoints != 0) giveRelationshipPoints(option.gainRelationshipPoints, data);
        // Comes after the relationship points, so when an option gives both, the meter name and
        // points reported are those of the personality. Both gains are stored all the same.
        if (option.personality) {
            data.kind = ChoiceData::kStatKind;
            data.meterName = CharacterProfile::personalityTypeToName(option.personality->type);
            data.points = option.personality->points;
            details->setObject(data.meterName, "personalityType");
            SeasonStatsController::get()->addPersonalityPoints(data.seasonId, option.personality->type, data.points);
        }
        // Replaces only the kind: a rule break outranks a stat gain in the report, and the gain's
        // name and points stay in the data.
        if (option.isAffectingPrizeMoney) {
            data.kind = ChoiceData::kRuleBreakKind;
            details->setObject("ruleBreak", "isRuleBreak");
        }
        AnalyticsController::choiceMade(data);
        sendEventNotification("choiceSelected", data.seasonId, details, 1);
        // Last, so that the points are stored and reported before the story moves on.
        engine->next(option.next);
    });
}

void SpeechChoice::giveRelationshipPoints(int points, ChoiceData& data) const {
    RelationshipController::get()->addRelationshipPoints(data.seasonId, relationshipInterestId, points);

    const CharacterProfile* interest = getRelationshipInterest();
    const bool isFriend = interest && interest->relationshipType == RelationshipType::Friend;
    data.kind = ChoiceData::kStatKind;
    data.meterName = isFriend ? ChoiceData::kFriendMeter : ChoiceData::kLoveMeter;
    data.points = points;
    // Turns the total noted at the pick into the one after the gain: 12 with a gain of 3 becomes
    // 15.
    data.relationshipPoints += points;
    if (!isOnADate()) AnalyticsController::meterChanged(data.characterId, data.characterName, data.meterName, points);
}

const CharacterProfile* SpeechChoice::getRelationshipInterest() const {
    return GameProfile::find<CharacterProfile>(relationshipInterestId);
}

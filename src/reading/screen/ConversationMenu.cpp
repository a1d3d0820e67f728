/*
 * Carries the reading screen through its life: it is set up once, rebuilt on resuming, emptied on
 * leaving the scene, and cleared for good at the chapter's end. Live actors and widgets are never
 * encoded; a save holds only the values they are rebuilt from. saveMenu() turns the live actors
 * into such values, and restoreActors() turns the values back into actors. onExit() drops the live
 * side but keeps the values, while finish() drops both.
 */
#include "reading/screen/ConversationMenu.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/codec/VeskObjectFactory.h"
#include "menus/hud/HudLayer.h"
#include "model/prompts/TutorialController.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/ValueAccessors.h"
#include "reading/bubbles/BaseSpeechBubble.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/SkipProgress.h"
#include "reading/screen/TapToContinue.h"
#include "story/characters/Model.h"
#include "story/pictures/HeadshotsNode.h"
#include "story/stage/GameLayer.h"
#include "story/stage/StagePreparation.h"
#include "ui/popups/GenericPopup.h"

namespace {

// Registers the class with the factory and is also what encodeType() returns; the two must agree
// for a saved screen to find its class again.
constexpr const char* kClassName = "ConversationMenu";
const FactoryRegister<ConversationMenu> factoryReg(kClassName);

constexpr float kShareOfWindowHeight = 0.8f;

void showDiagnosis(const std::string& title, const std::string& text, bool queued) {
    if (HudLayer* hud = HudLayer::get()) {
        hud->showMenu(GenericPopup::create(title, text, "Ok", {}, "", {}, MenuDisplayMode::FullScreen,
                                           GenericPopupTapOutsideAction::CancelOrConfirm),
                      queued, queued);
    }
}

}  // namespace

ConversationMenu::ConversationMenu() = default;

ConversationMenu::~ConversationMenu() = default;

bool ConversationMenu::init(StoryEngine* storyEngine) {
    // The flag is set only once the base layer has been set up, so a failed attempt can be
    // repeated.
    if (initialised) return true;
    if (!LuxLayer::init("", false, MenuDisplayMode::Custom)) return false;

    // A null argument leaves an engine given earlier through setEngine() in place.
    if (storyEngine) engine = storyEngine;
    initialised = true;
    backKeyExits = false;
    tapPrompt = TapToContinue::create();
    addChild(tapPrompt);

    // The full width but only part of the height: a window 1000 high gives a content height of
    // 800.
    const EngineSize window = LuxDeviceInfo::getDeviceSize();
    setContentSize({window.width, window.height * kShareOfWindowHeight});
    return true;
}

// init() comes first because a screen decoded from a save has its values but no tap prompt or size
// yet; on a screen already set up it returns at once.
void ConversationMenu::resumeConversationMenu() {
    init(engine);
    restoreActors();
    setTouchEnabled(true);
    restoreWidgets();
    if (!skipIndicator) createSkipProgress();

    EngineNotificationCenter::get().addObserver(this, &ConversationMenu::updateFastForwardStatus,
                                                kConversationMenuUpdateFastForwardStatus);
    // Called directly as well, since a change announced before the observer was added would have
    // gone unnoticed.
    updateFastForwardStatus();
    skipTutorialSeen = TutorialController::get()->wasTutorialShown(TutorialType::SkipDialogue);
}

void ConversationMenu::restoreActors() {
    // getActor() creates each actor on demand, so this loop is what refills `actors`. It may give
    // null, which applyToModel() accepts.
    for (const auto& [id, attributes] : savedAttributes) attributes.applyToModel(getActor(id));

    GameLayer* stage = ActiveChapter::stage();
    // `kNobody` is -1, so an id of 0 or more means that a zoom was in force.
    if (stage && zoomedInCharacterId >= 0)
        stage->initZoomed(zoomedInScale, zoomedInPosition, getActor(zoomedInCharacterId));
}

void ConversationMenu::onStartConversation() {
    if (currentBubble) currentBubble->resetBubbleLook();
}

// Call it while `actors` is still filled: after forgetActors() it would leave no records at all.
// An actor without a parent is off the stage and gets the default, hidden record.
void ConversationMenu::saveMenu() {
    savedAttributes.clear();
    for (const auto& [id, actor] : actors)
        savedAttributes[id] = actor->getParent() ? ActorAttributes(*actor) : ActorAttributes();
}

// `savedAttributes` and `actorsActivated` stay, for resumeConversationMenu() to work from.
void ConversationMenu::onExit() {
    removeWidgets();
    forgetActors();
    dropPreparation();
    // A walk-in that is cut short would never give the header its touches back.
    ActiveChapter::setHeaderTouchable(true);
    // The member is null before the node is removed, so nothing that runs during the removal can
    // reach the old row through it.
    if (const auto row = std::exchange(headshots, nullptr)) row->removeFromParent();
    if (const auto indicator = std::exchange(skipIndicator, nullptr)) indicator->removeFromParent();
    LuxLayer::onExit();
}

// The saved values go too, so a later resume would bring back no actor from this chapter.
void ConversationMenu::finish() {
    forgetActors();
    dropPreparation();
    savedAttributes.clear();
    actorsActivated.clear();
    exitMenu();
}

void ConversationMenu::forgetActors() {
    actors.clear();
    actorProfiles.clear();
}

// An empty `work` schedules nothing.
void ConversationMenu::runAfter(float seconds, Completion work) {
    if (work) runAction(EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create(std::move(work))));
}

const char* ConversationMenu::encodeType() const {
    return kClassName;
}

// Keys count exactly as spelt, "actorsAtributes" included: changing one would miss the values
// already saved under it.
void ConversationMenu::members(auto& coder, auto& self) {
    coder.member("actorsAtributes", self.savedAttributes);
    coder.member("actorsActivated", self.actorsActivated);
    coder.member("hintBubbleData", self.hintBubbleData);
    coder.member("currentCharacterId", self.currentCharacterId);
    coder.member("zoomedInScale", self.zoomedInScale);
    coder.member("zoomedInPosition", self.zoomedInPosition);
    coder.member("zoomedInCharacterId", self.zoomedInCharacterId);
}

void ConversationMenu::encode(Encoder& encoder) const {
    members(encoder, *this);
}

void ConversationMenu::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}

void ConversationMenu::showIfInstructionSatisfied(const std::string& left, const std::string& right,
                                                  const std::string& op) {
    showDiagnosis("Note satisfied", left + op + right, true);
}

// Each condition becomes one line of its three parts run together: lval "a", op ">" and rval "3"
// give "a>3".
void ConversationMenu::showIfInstructionNotSatisfied(const EngineValueVector& conditions) {
    std::string text = "NOTHING satisfied:\n\n";
    for (const EngineValue& condition : conditions) {
        for (const char* part : {"lval", "op", "rval"}) text += stringForKey(condition.asValueMap(), part);
        text += '\n';
    }
    showDiagnosis("Note not satisfied", text, false);
}

/*
 * Shows the ids of the chapter being read and one character's points, and changes those points
 * through RelationshipController. Two notifications decide which character is meant and redraw the
 * number, and the buttons act on that same id. The buttons redraw nothing themselves. `init`
 * leaves the labels as they are, so `refresh` has to be called to fill in the ids.
 */
#include "reading/debug/ConversationDebugMenu.h"

#include "menus/hud/HudLayer.h"
#include "model/relationships/RelationshipController.h"
#include "model/state/ReadingNotifications.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/text/EngineLabel.h"
#include "reading/debug/RelationshipDebugMenu.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"

namespace {

constexpr int kPopupZOrder = 12;

}  // namespace

bool ConversationDebugMenu::init() {
    if (!LuxLayer::init("ConversationDebugMenu.plist", false, MenuDisplayMode::Custom)) return false;

    // Taken once, so the panel stays with this season, while `refresh` asks for the conversation
    // id anew each time.
    seasonId = ActiveChapter::seasonId();
    setTouchEnabled(false);
    widget->adoptInto(this);
    addObservers();
    return true;
}

void ConversationDebugMenu::addObservers() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &ConversationDebugMenu::onRelationshipPointsChanged,
                       GameEvent::kRelationshipPointsChanged);
    center.addObserver(this, &ConversationDebugMenu::onRelationshipChoiceShown, kNotificationRelationshipChoiceShown);
}

MenuHandler ConversationDebugMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"skip", &ConversationDebugMenu::skip},
                               {"reduceLovePoints", &ConversationDebugMenu::reduceLovePoints},
                               {"increaseLovePoints", &ConversationDebugMenu::increaseLovePoints},
                               {"editLovePoints", &ConversationDebugMenu::editLovePoints}});
}

void ConversationDebugMenu::refresh() {
    setLabel("storyId", "S_ID: " + std::to_string(seasonId));
    setLabel("chapterId", "C_ID: " + std::to_string(ActiveChapter::conversationId()));
    updateLoveInterestInfo();
}

void ConversationDebugMenu::onRelationshipPointsChanged(EngineRef* details) {
    // Null or details of another type fail the cast; the former character then stays and only the
    // number is redrawn.
    if (const auto* event = dynamic_cast<EngineDictionary*>(details))
        loveInterestId = event->intForKey("loveInterestId");
    updateLoveInterestInfo();
}

void ConversationDebugMenu::onRelationshipChoiceShown(EngineRef* characterId) {
    if (const auto* id = dynamic_cast<EngineInteger*>(characterId)) loveInterestId = id->getValue();
    updateLoveInterestInfo();
}

void ConversationDebugMenu::updateLoveInterestInfo() {
    // An id of 0, the starting value, means that no character has come up yet, so the points are
    // hidden.
    layoutNode("lovePointsNode")->setVisible(loveInterestId > 0);
    setLabel("lovePointsAmount",
             std::to_string(RelationshipController::get()->getRelationshipPoints(seasonId, loveInterestId)));
}

void ConversationDebugMenu::skip() {
    // Does nothing when no story engine exists.
    if (const StoryEngine* engine = StoryEngine::get()) engine->getMenu()->skip();
}

void ConversationDebugMenu::addLovePoints(int delta) const {
    RelationshipController::get()->addRelationshipPoints(seasonId, loveInterestId, delta);
}

void ConversationDebugMenu::editLovePoints() {
    // The popup gets the text as shown on the label, not a fresh lookup.
    const std::string& points = layoutNode<EngineLabel>("lovePointsAmount")->getString();
    // Added to the story node and not to this panel. kSeasonBeingRead lets the popup look the
    // season up itself whenever it needs it.
    HudLayer::get()->getStoryNode()->addChild(
        RelationshipDebugMenu::create(loveInterestId, points, RelationshipDebugMenu::kSeasonBeingRead), kPopupZOrder);
}

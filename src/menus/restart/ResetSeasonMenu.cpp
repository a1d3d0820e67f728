/*
 * Lists the season's chapters by episode and restarts the story from the chosen one, or from the
 * start. setAppearance builds the list by filling layout templates and detaching them one after
 * another, with contentHeight and rowEnds growing along. A tap stores the row's name in
 * selectedName, and confirm turns it back into a number. A chapter restart first compares the
 * local and server saves; if the server's is newer, the screen waits for it and refreshUI repeats
 * the comparison. The story state changes when the player says yes in the last dialog.
 */
#include "menus/restart/ResetSeasonMenu.h"

#include <algorithm>
#include <charconv>

#include "backend/analytics/AnalyticsController.h"
#include "core/events/GameEvents.h"
#include "core/json/JsonConverter.h"
#include "core/text/StringUtils.h"
#include "menus/hud/HudLayer.h"
#include "model/localization/Translate.h"
#include "model/records/SeasonProfile.h"
#include "model/save/SaveGameController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "story/flow/StoryReadingController.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/popups/GenericPopup.h"

namespace {

// updateLabels shows one of the two nodes with these tags and hides the other, which is how a row
// changes its look.
constexpr int kSelectedLookTag = 212;
constexpr int kUnselectedLookTag = 213;

/// The name of the replay-season entry, and the number that stands for it.
constexpr char kWholeSeasonName[] = "0";
// Chapter numbers start at 1, so 0 is free to mean the season.
constexpr int kWholeSeason = 0;

// Points
constexpr float kListPadding = 9;
constexpr float kRowsPadding = 18;
constexpr float kDescriptionPadding = 28;
constexpr int kWaitingActionTag = 214;
// An answer that comes sooner than this shows no wheel, since hideWaiting then stops the action
// before its first start.
constexpr float kSecondsBeforeWheel = 0.5f;
/// Within the time after which the wheel stops by itself.
constexpr float kSecondsBetweenWheelRestarts = 9.5f;

/// A row that ends this close below the list's edge counts as whole.
constexpr float kRoundingSlack = 1;

// Serves both as a visible title and as a name in analytics, so a change of wording also changes
// the reports.
constexpr char kReplaySeason[] = "Replay Season";
constexpr char kRestartChapter[] = "Restart Chapter";
constexpr char kConfirmEvent[] = "Replay Season Confirm";
constexpr char kPlacement[] = "HUD";

constexpr char kNoChaptersText[] =
    "No chapters to restart, yet!\nFinish reading at least one chapter to be able to restart it!";
constexpr char kReplayText[] =
    "Are you sure you want to replay the season? Don’t worry - you won’t lose your achievements progress!";
constexpr char kRestartText[] =
    "Are you sure you want to restart the game from this chapter?\n\nYour progress in later chapters will be lost.";
constexpr char kSaveMissingTitle[] = "Sorry!";
constexpr char kSaveMissingText[] = "Unfortunately, restarting this chapter is currently not possible.\n\nPlease, try "
                                    "again later or replay the season!";

/// 0 for an empty name, as for the replay of the season.
int numberOfName(std::string_view name) {
    int number = kWholeSeason;
    // Writes the number only on success, so a name without leading digits leaves kWholeSeason in
    // place.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

bool ResetSeasonMenu::init(int season) {
    const SeasonState* state = GameState::findSeason(season);
    // setAppearance and generateEpisodeDescription use the season and its profile without a check
    // of their own, so a menu without them must fail here.
    if (!state || !state->getProfile() || !LuxLayer::init("ResetSeasonMenu.plist", true, MenuDisplayMode::WithFooter))
        return false;

    showExitButton = true;
    headerOverlayType = HeaderOverlayType::None;
    seasonId = season;
    addChild(layoutNode("rootNode"));
    setAppearance();
    EngineNotificationCenter::get().addObserver(this, &ResetSeasonMenu::refreshUI, kNotificationChapterSaveRefreshUI);
    return true;
}

MenuHandler ResetSeasonMenu::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &ResetSeasonMenu::confirm;
    return &ResetSeasonMenu::exitMenu;
}

void ResetSeasonMenu::onEnter() {
    ListPopup::onEnter();
    AnalyticsController::popUpShown(kReplaySeason, kReplaySeason, kPlacement);
}

// The list

void ResetSeasonMenu::setAppearance() {
    const SeasonState* state = GameState::findSeason(seasonId);
    const SeasonProfile* season = state->getProfile();

    const int count = static_cast<int>(season->conversations.size());
    // With conversationIndex 4 and the next chapter available this is 5, so indices 1 to 4, shown
    // as chapters 2 to 5, can be chosen. The cap matters at the season's end, where the sum could
    // pass the number of chapters.
    const int reachable = std::min(state->conversationIndex + (state->isNextConversationAvailable() ? 1 : 0), count);
    headerHeight = layoutNode("episodeHeader")->getContentSize().height;
    rowHeight = layoutNode("replaySeasonCell")->getContentSize().height;
    descriptionTemplate = layoutNode<EngineLabel>("episodeDescription");

    // The first chapter has no row of its own: to restart from it is to replay the season.
    highlightedCell = layoutNode("replaySeasonCell");
    setSeasonCellAppearance(highlightedCell, season->seasonIndex);

    EngineNode* content = layoutNode("scrollContent");
    const float x = layoutNode("scrollableArea")->getContentSize().width / 2;
    EngineNode* rows = nullptr;
    for (int index = 1; index < count; ++index) {
        const bool isFirstEpisode = index < kChaptersPerEpisode;
        // If an episode had 3 chapters, index 1 would open the first with 2 rows, and index 3 the
        // second with 3 rows. The first is one short because its opening chapter has no row. An
        // episode is active if the chapter that opens it here is reachable.
        if (index == 1 || index % kChaptersPerEpisode == 0) {
            rows = generateEpisodeCell(index, isFirstEpisode ? kChaptersPerEpisode - 1 : kChaptersPerEpisode, x,
                                       content, isFirstEpisode, index < reachable);
        }
        // Null for an episode that is not active, whose chapters then get no rows. Within an
        // active episode, chapters beyond the reachable ones still get a row, in the look of one
        // not played.
        if (rows)
            generateChapterCell(index % kChaptersPerEpisode - (isFirstEpisode ? 1 : 0), index + 1, rows,
                                index < reachable);
    }
    // Needs the finished rowEnds, and gives the area its final height before the clipping is set
    // up.
    endListOnWholeRow();
    setupClippingAndScrollableLayer(contentHeight + kListPadding);
}

void ResetSeasonMenu::endListOnWholeRow() {
    EngineNode* area = layoutNode("scrollableArea");
    const EngineSize size = area->getContentSize();
    // A list that fits as a whole needs no cut.
    if (rowEnds.empty() || rowEnds.back() <= size.height + kRoundingSlack) return;

    float lastWholeEnd = size.height;
    // The ends are in ascending order, so the last match is the lowest row that fits. In an area
    // of 500 with ends at 300, 480 and 660 this gives 480 and a cut of 20. If not even the first
    // end fits, the full height stands and nothing is cut.
    for (const float end : rowEnds) {
        if (end <= size.height + kRoundingSlack) lastWholeEnd = end;
    }
    const float cut = size.height - lastWholeEnd;
    if (cut <= 0) return;

    // The list keeps its top edge, and what is laid out along that edge goes with it.
    for (EngineNode* child : area->getChildren()) {
        // Positions count from the bottom, so a smaller height lowers the top edge. Children in
        // the upper half are taken as belonging to that edge.
        if (child->getPositionY() > size.height / 2) child->setPositionY(child->getPositionY() - cut);
    }
    area->setContentSize({size.width, size.height - cut});
    // Resizing works around the anchor. With an anchor of 0.5 and a cut of 20 at scale 1, the top
    // would sink by 10, so the area moves up by 10; an anchor of 1 needs no move.
    area->setPositionY(area->getPositionY() + (1 - area->getAnchorPoint().y) * cut * area->getScaleY());
}

void ResetSeasonMenu::setSeasonCellAppearance(EngineNode* cell, int number) {
    for (const int tag : {kSelectedLookTag, kUnselectedLookTag}) {
        if (auto* label = dynamic_cast<EngineLabel*>(cell->getChildByTag(tag)))
            replaceNumberInLabel(label, number, "[N]");
    }
}

// Lays out one episode and returns the node for its chapter rows, or null when no rows are to be
// added.
EngineNode* ResetSeasonMenu::generateEpisodeCell(int firstIndex, int rows, float x, EngineNode* container, bool first,
                                                 bool active) {
    const int episodeNumber = firstIndex / kChaptersPerEpisode + 1;
    replaceNumberInLabel(layoutNode<EngineLabel>("episodeTitle"), episodeNumber, "[INDEX]");
    EngineNode* cell = layoutNode("episodeCell");
    // Taken now: once the cell is handed out, these names give the fresh template's nodes.
    EngineNode* header = layoutNode("episodeHeader");
    EngineNode* chapters = layoutNode("episodeChapters");

    EngineLabel* description = generateEpisodeDescription(cell, episodeNumber, first, active);
    const float descriptionHeight = description ? description->getContentSize().height + kDescriptionPadding : 0;
    const float chapterArea = active ? static_cast<float>(rows) * rowHeight + kRowsPadding : 0;
    // With a header of 60, a description of 40 plus its padding of 28, and three rows of 50 plus
    // 18, the height is 296. An episode that is not active has no chapter part, so its height here
    // is 128.
    const float height = chapterArea + headerHeight + descriptionHeight;

    const float top = kListPadding + contentHeight;
    // Ends are measured downwards from the top of the list and must be added in ascending order,
    // as endListOnWholeRow relies on it. In the example above, with the cell's top at 9, they are
    // 69, 137, 205, 255 and 305.
    rowEnds.push_back(top + headerHeight);
    if (description) rowEnds.push_back(top + headerHeight + descriptionHeight);
    for (int row = 1; active && row <= rows; ++row)
        rowEnds.push_back(top + headerHeight + descriptionHeight + kRowsPadding + static_cast<float>(row) * rowHeight);

    setContentHeight(cell, height);
    // The y axis points up, so each further cell gets a more negative position.
    cell->setPosition(x, -top);
    header->setPositionY(height);
    if (description) description->setPositionY(height - headerHeight - kDescriptionPadding);
    contentHeight += height;

    if (!widget->detachAndClone("episodeCell")) return nullptr;
    container->addChild(cell);

    if (!active) {
        // The empty chapter container goes, and the null tells the loop in setAppearance to skip
        // this episode's chapters.
        chapters->removeFromParent();
        return nullptr;
    }
    setContentHeight(chapters, chapterArea);
    chapters->setPositionY(height - headerHeight - descriptionHeight - kRowsPadding);
    return chapters;
}

EngineLabel* ResetSeasonMenu::generateEpisodeDescription(EngineNode* cell, int episodeNumber, bool first, bool active) {
    std::string text;
    // An active episode shows its own description. If not even the first is active, it carries the
    // hint that there is nothing to restart yet; later inactive episodes get no text, and so no
    // label and no height for one.
    if (active) {
        const SeasonProfile* season = GameState::findSeason(seasonId)->getProfile();
        if (const EpisodeProfile* episode = season->getEpisodeProfile(episodeNumber - 1)) text = episode->description;
    } else if (first) {
        text = translate(kNoChaptersText);
    }
    if (text.empty()) return nullptr;

    // The height of 0 leaves it to the wrapped text to set the height, which generateEpisodeCell
    // reads to size the cell.
    EngineLabel* label = cloneLabelTTF(descriptionTemplate, text, {descriptionTemplate->getContentSize().width, 0});
    label->setColor(descriptionTemplate->getColor());
    label->setOpacity(descriptionTemplate->getOpacity());
    // Anchored at the top left, so the y that the caller sets is the label's upper edge.
    label->setAnchorPoint({0, 1});
    label->setPositionX(descriptionTemplate->getPositionX());
    cell->addChild(label);
    return label;
}

void ResetSeasonMenu::generateChapterCell(int position, int number, EngineNode* container, bool active) {
    // The names below give the template's nodes as long as it has not been detached, so the row is
    // filled in and stripped of unused parts before detachAndClone.
    EngineNode* row = layoutNode("cell");
    if (active) {
        replaceNumberInLabel(layoutNode<EngineLabel>("textSelected"), number, "[N]");
        replaceNumberInLabel(layoutNode<EngineLabel>("textUnselected"), number, "[N]");
        layoutNode("textNotPlayed")->removeFromParent();
        // The name carries the chapter number: cellClicked copies it to selectedName, and
        // numberOfName reads it back.
        row->setName(std::to_string(number));
    } else {
        for (const char* part : {"defaultBackground", "textSelected", "textUnselected"})
            layoutNode(part)->removeFromParent();
        replaceNumberInLabel(layoutNode<EngineLabel>("textNotPlayed"), number, "[N]");
    }

    const EngineSize room = container->getContentSize();
    // Rows are counted from the container's top: in one 168 high with rows of 50, position 0 lies
    // at 168 and position 1 at 118.
    row->setPosition(room.width / 2, room.height - static_cast<float>(position) * rowHeight);
    if (!widget->detachAndClone("cell")) return;
    container->addChild(row);
    // checkCellTouches searches this list alone, so rows of chapters not yet reachable cannot be
    // chosen.
    if (active) activeChapterCells.push_back(row);
}

void ResetSeasonMenu::replaceNumberInLabel(EngineLabel* label, int number, std::string_view placeholder) {
    std::string text = label->getString();
    stringReplace(text, placeholder, std::to_string(number));
    // With the number filled in, the text is no longer a translation key, so it is set as it
    // stands.
    label->setStringWithoutTranslation(text);
}

// Selecting

void ResetSeasonMenu::checkCellTouches(const EngineTouch* touch) {
    if (!isTouchWithinNode(touch, layoutNode("touchableArea"))) return;
    if (EngineNode* cell = layoutNode("replaySeasonCell"); isTouchWithinNode(touch, cell))
        return cellClicked(cell, true);
    // Rows scrolled out of view keep their place and size, so a touch outside the visible list
    // could otherwise hit one.
    if (!isInsideList(touch)) return;

    const auto row = std::ranges::find_if(activeChapterCells,
                                          [touch](const EngineNode* cell) { return isTouchWithinNode(touch, cell); });
    if (row != activeChapterCells.end()) cellClicked(*row, false);
}

void ResetSeasonMenu::cellClicked(EngineNode* cell, bool isSeasonCell) {
    selectedName = isSeasonCell ? kWholeSeasonName : cell->getName();
    if (cell != highlightedCell) selectCell(cell);

    EngineNode* background = layoutNode("selectedBackground");
    layoutNode("replaySeasonActive")->setVisible(isSeasonCell);
    layoutNode("replaySeasonInactive")->setVisible(!isSeasonCell);
    background->setVisible(!isSeasonCell);
    // The chapter rows share one background node, which moves into the chosen row. The season row
    // has an active and an inactive look of its own instead.
    if (!isSeasonCell) changeNodeParent(background, cell);
}

void ResetSeasonMenu::selectCell(EngineNode* cell) {
    updateLabels(highlightedCell, false);
    updateLabels(cell, true);
    highlightedCell = cell;
}

void ResetSeasonMenu::updateLabels(EngineNode* cell, bool selected) {
    if (EngineNode* look = cell->getChildByTag(kSelectedLookTag)) look->setVisible(selected);
    if (EngineNode* look = cell->getChildByTag(kUnselectedLookTag)) look->setVisible(!selected);
}

// Restarting

void ResetSeasonMenu::confirm() {
    // If no row has been tapped, the name is empty and gives the whole season, which matches the
    // row highlighted at the start.
    const int number = numberOfName(selectedName);
    number == kWholeSeason ? showResetPopup(kWholeSeason) : handleChapterReset(number);

    const EngineValueMap answer{{"Episode", EngineValue(number / kChaptersPerEpisode)},
                                {"Chapter", EngineValue(number % kChaptersPerEpisode)}};
    AnalyticsController::popupAnswered(kReplaySeason, kReplaySeason, JsonConverter::strFromValueMap(answer, false),
                                       kPlacement);
}

void ResetSeasonMenu::handleChapterReset(int number) {
    const SeasonState* season = GameState::findSeason(seasonId);
    SaveGameController* saves = SaveGameController::get();
    if (!season || !saves) return showSaveMissingMessage();

    // The save of the chapter before holds the state from which the chosen one starts.
    const int previous = season->getConversationForIndex(number - 2);
    switch (SaveGameController::compareServerTableAndLocalChapterState(seasonId, previous)) {
        case ChapterSaveComparison::NoSave: return showSaveMissingMessage();
        // A newer local save is handed over to be saved again, and then the restart is offered
        // just as for equal saves.
        case ChapterSaveComparison::LocalNewer: resaveLocalSaveCheck(previous); [[fallthrough]];
        case ChapterSaveComparison::Same: return showResetPopup(number);
        case ChapterSaveComparison::ServerNewer:
            // Another request is still open, and its answer would not be for this chapter, so the
            // player is asked to try later.
            if (saves->isWaitingForChapterSave()) return showSaveMissingMessage();
            // Until the server answers, which it does also when the request is refused or lost.
            isWaitingForServer = true;
            blockScreen();
            showWaiting();
            return saves->requestChapterSave(previous);
    }
}

void ResetSeasonMenu::resaveLocalSaveCheck(int conversationId) const {
    SeasonState* season = GameState::findSeason(seasonId);
    // Saves a chapter again at most once a session. The chapter is marked below even if no local
    // snapshot was found, so later calls return here.
    if (season->isChapterSavedThisSession(conversationId)) return;

    if (const ChapterSaveState* snapshot = SaveGameController::loadLocalChapterSaveState(seasonId, conversationId))
        SaveGameController::get()->saveChapterState(snapshot, seasonId, conversationId);
    season->chaptersSavedThisSession.insert(conversationId);
}

void ResetSeasonMenu::refreshUI(EngineRef* succeeded) {
    // The answer to the reading screen's request is no reason for a popup here.
    if (!std::exchange(isWaitingForServer, false)) return;

    const auto* ok = dynamic_cast<EngineBool*>(succeeded);
    // A null or an object of another type counts as a failure. On success the saves are compared
    // anew, and equal ones now lead to the restart dialog.
    ok && ok->getValue() ? handleChapterReset(numberOfName(selectedName)) : showSaveMissingMessage();
}

void ResetSeasonMenu::showWaiting() {
    // The wheel gives up after a while by itself, and a server that has gone takes longer than that to be given up.
    const auto restartWheel = [] {
        stopLoadingAnimation();
        startLoadingAnimation();
    };
    // The wheel starts after 0.5 seconds and again every 9.5 seconds, until hideWaiting stops the
    // action by its tag.
    EngineAction* waiting = DelayedRepeatForever::create(
        kSecondsBeforeWheel,
        EngineRepeatForever::create(EngineSequence::create(CallLambda::create(restartWheel),
                                                           EngineDelayTime::create(kSecondsBetweenWheelRestarts))));
    waiting->setTag(kWaitingActionTag);
    runAction(waiting);
}

void ResetSeasonMenu::hideWaiting() {
    // Without the tagged action this screen is not waiting, so a wheel started by someone else is
    // left alone. It also lets the dialogs call this method whether or not there was a wait.
    if (!getActionByTag(kWaitingActionTag)) return;
    stopActionByTag(kWaitingActionTag);
    stopLoadingAnimation();
}

void ResetSeasonMenu::onExit() {
    // Covers a screen closed in the middle of a request, when no dialog comes to stop the wheel.
    hideWaiting();
    ListPopup::onExit();
}

// The dialogs, each of which takes the touches that the screen may have held back

void ResetSeasonMenu::showResetPopup(int number) {
    hideWaiting();
    unblockScreen();
    const char* title = number == kWholeSeason ? kReplaySeason : kRestartChapter;
    // Captures values and not this menu, so the dialog may outlive it. The season is looked up
    // again on a yes, as it may have gone by then.
    const auto restart = [number, title, id = seasonId] {
        if (SeasonState* season = GameState::findSeason(id))
            number == kWholeSeason ? season->resetSeason() : season->resetSeasonFromChapter(number);
        // Comes after the reset, so the reading screen is set up again from the changed state.
        if (StoryReadingController* reader = StoryReadingController::get()) reader->setupStoryReadingFrameDelayed(id);
        AnalyticsController::popupAnswered(kConfirmEvent, title, "Yes", kPlacement);
    };
    const auto decline = [title] { AnalyticsController::popupAnswered(kConfirmEvent, title, "No", kPlacement); };

    AnalyticsController::popUpShown(kConfirmEvent, title, kPlacement);
    HudLayer::get()->showMenuOnTop(GenericPopup::create(title, getResetPopupText(number), "Yes", restart, "No", decline,
                                                        displayMode, GenericPopupTapOutsideAction::CancelOrConfirm),
                                   true);
}

std::string ResetSeasonMenu::getResetPopupText(int number) {
    return number == kWholeSeason ? kReplayText : kRestartText;
}

void ResetSeasonMenu::showSaveMissingMessage() {
    hideWaiting();
    unblockScreen();
    // The dialog has one button and no handlers: closing it changes nothing, and the player can
    // pick another row.
    HudLayer::get()->showMenuOnTop(GenericPopup::create(kSaveMissingTitle, kSaveMissingText, "OK", {}, "", {},
                                                        displayMode, GenericPopupTapOutsideAction::CancelOrConfirm),
                                   true);
}

/*
 * Builds the season cells as a chain of parent and child nodes and moves a single episode list
 * between them. Opening a season loads the list, hangs its clip in the cell and re-hangs the cell
 * below from the list; closing puts that cell back before the clip is removed. Taps reach
 * collapseCell or expandCell through the button's tag, and collapseCell goes on to open the next
 * season itself. The expanded flag and index record which cell is open and decide whether touches
 * are passed to the scroller.
 */
#include "menus/seasons/SeasonPreviewMenu.h"

#include "core/text/StringUtils.h"
#include "menus/hud/HudLayer.h"
#include "menus/restart/ResetSeasonMenu.h"
#include "menus/seasons/EpisodesListMenu.h"
#include "model/data/GameProfile.h"
#include "model/prompts/TutorialController.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/text/EngineLabel.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

constexpr float kFoldSeconds = 0.3f;
constexpr float kArrowOpen = 0;
constexpr float kArrowClosed = 180;
/// How far the episode list reaches up into its season's cell.
constexpr float kListOverlap = 31;
constexpr float kWholeSeasonPercent = 100;

}  // namespace

SeasonPreviewMenu* SeasonPreviewMenu::create() {
    return createObjectFunction<SeasonPreviewMenu>();
}

// Defined here with the destructor because the header only forward-declares EngineClippingNode,
// which an AutoManagedPtr member refers to.
SeasonPreviewMenu::SeasonPreviewMenu() = default;

SeasonPreviewMenu::~SeasonPreviewMenu() = default;

bool SeasonPreviewMenu::init() {
    if (!LuxLayer::init("SeasonPreviewMenu.plist", false, MenuDisplayMode::WithFooter)) return false;

    // A season's position in this list is also its index in seasonCells and the tag on its
    // buttons.
    for (const SeasonProfile* season : GameProfile::all<SeasonProfile>()) seasonIds.push_back(season->profileId);
    addChild(layoutNode("rootNode"));
    addSeasonCells();
    return true;
}

void SeasonPreviewMenu::addSeasonCells() {
    EngineNode* above = layoutNode("contentNode");
    const EngineSize area = above->getContentSize();
    for (int index = 0; index < std::ssize(seasonIds); ++index) {
        LuxLayer* cell = createLuxLayerTemplate("SeasonPreviewCell.plist", "rootNode", false, {});
        seasonCells.emplace_back(cell);
        setCellAppearance(*cell, index);
        cell->setAnchorPoint({0.5f, 1});
        // The first cell hangs from the top of the content area. The others sit at y 0 of the cell
        // above, which is its bottom edge, so with a top anchor they follow directly beneath it.
        cell->setPosition(area.width / 2, index == 0 ? area.height : 0);
        cell->setTag(index);
        // Adds the cell to the one above and, in the same step, makes it the parent for the next.
        std::exchange(above, cell)->addChild(cell);
    }
    // The cells share one layout, so the first one's height stands for them all in loadSeason.
    if (!seasonCells.empty()) cellHeight = seasonCells.front()->getContentSize().height;
}

void SeasonPreviewMenu::setCellAppearance(LuxLayer& cell, int index) {
    auto* title = cell.layoutNode<EngineLabel>("seasonLabel");
    const int number = GameProfile::find<SeasonProfile>(seasonIds[index])->seasonIndex;
    title->setString(stringReplaceCopy(title->getString(), "[INDEX]", std::to_string(number)));

    for (const auto& [name, handler] : {std::pair{"expandButton", &SeasonPreviewMenu::expandButtonClicked},
                                        std::pair{"restartButton", &SeasonPreviewMenu::restartButtonClicked}}) {
        auto* button = cell.layoutNode<EngineMenuItem>(name);
        button->setCallback(createMenuCallback(this, handler));
        button->setTag(index);
    }
    cell.layoutNode("expandArrow")->setRotation(kArrowClosed);
    cell.layoutNode("lineBottom")->setVisible(false);

    const SeasonState* state = GameState::findSeason(seasonIds[index]);
    // A season without saved state counts as unread and gets the restart label.
    const bool isAllRead = state && state->getPercentageRead() == kWholeSeasonPercent;
    cell.layoutNode("replayLabel")->setVisible(isAllRead);
    cell.layoutNode("restartLabel")->setVisible(!isAllRead);
}

LuxLayer* SeasonPreviewMenu::cellAt(int index) const {
    return index >= 0 && index < std::ssize(seasonCells) ? seasonCells[index].get() : nullptr;
}

void SeasonPreviewMenu::onEnter() {
    LuxLayer::onEnter();
    expandCell(0);

    EngineNode* holder = layoutNode("holder");
    holder->setPosition(0, 0);
    const float seconds = AnimationController::animateFooterMenuEnter(holder, layoutNode("background"));
    runAction(EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create([this] {
                                         // The menu may have begun to leave during the delay, and
                                         // the tutorial should not open over it then.
                                         if (isExiting) return;
                                         TutorialController::get()->showTutorial(TutorialType::RestartSeason);
                                     })));
}

float SeasonPreviewMenu::runExitMenuActions() {
    return AnimationController::animateFooterMenuExit(layoutNode("holder"), layoutNode("background"));
}

void SeasonPreviewMenu::onExit() {
    // Closes without animation and opens nothing else, so the cells are a plain chain again when
    // onEnter next opens the first season.
    if (expanded) collapseCell(expandedIndex, kNoSeason, false);
    LuxLayer::onExit();
}

void SeasonPreviewMenu::expandButtonClicked(EngineNode* button) {
    const int index = button->getTag();
    if (expanded) {
        // Tapping the open season only closes it. With season 0 open, tapping 2 closes 0 and
        // passes 2 on as the one to open next.
        collapseCell(expandedIndex, index == expandedIndex ? kNoSeason : index, true);
    } else {
        expandCell(index);
    }
}

void SeasonPreviewMenu::restartButtonClicked(EngineNode* button) {
    HudLayer::get()->showMenu(ResetSeasonMenu::create(seasonIds[button->getTag()]), false);
}

// Opening a season

void SeasonPreviewMenu::expandCell(int index) {
    // kNoSeason ends here as well, which lets the closing code pass on its next index unchecked.
    if (!cellAt(index)) return;

    showSeasonDetails(index);
    expandedIndex = index;
    expanded = true;
}

void SeasonPreviewMenu::showSeasonDetails(int index) {
    // The clip, list and scroller are made at the first opening and reused for each season after
    // that.
    if (!episodesClip) createSeasonScrollable();
    loadSeason(index);

    LuxLayer& cell = *cellAt(index);
    episodesClip->removeFromParent();
    episodesClip->setOpacity(0);
    episodesClip->setPositionY(kListOverlap * ipadRetinaScaleFactor);
    cell.addChild(episodesClip);
    // The callback holds the TouchBlock and releases it as the fade ends, so the block spans the
    // whole animation.
    episodesClip->runAction(EngineSequence::create(
        EngineFadeIn::create(kFoldSeconds), CallLambda::create([block = TouchBlock(*this)] { block.release(); })));

    cell.layoutNode("expandArrow")->runAction(EngineRotateTo::create(kFoldSeconds, kArrowOpen));
    cell.layoutNode("lineBottom")->setVisible(true);
    // The cell below takes its own chain of later seasons along with it. The last season has none
    // to move.
    if (LuxLayer* below = cellAt(index + 1)) changeNodeParent(below, episodesList);
}

void SeasonPreviewMenu::createSeasonScrollable() {
    const float middle = getContentSize().width / 2;
    episodesClip = EngineClippingNode::createWithRect({});
    episodesClip->setAnchorPoint({0.5f, 1});
    episodesClip->setPosition(middle, 0);
    episodesClip->setCascadeOpacityEnabled(true);

    episodesList = EpisodesListMenu::create();
    episodesList->setAnchorPoint({0.5f, 1});
    episodesList->setPositionX(middle);

    // The height of 0 is a placeholder; loadSeason sets the real sizes before the clip is shown.
    episodesScroller = createScrollableLayer(episodesClip, episodesList, 0);
    episodesScroller->setTouchEnabled(false);
    episodesScroller->setCascadeOpacityEnabled(true);
}

void SeasonPreviewMenu::loadSeason(int index) {
    episodesList->changeToSeason(seasonIds[index]);

    const float cellsAbove = cellHeight * static_cast<float>(index);
    // Counts this season's own cell as well as those below. With 4 cells of 100, index 1 gives
    // 300, and a list 500 high makes the scrolled area 800 high.
    const float cellsFromHere = cellHeight * static_cast<float>(std::ssize(seasonCells) - index);
    const EngineSize size{getContentSize().width, episodesList->getContentSize().height + cellsFromHere};
    const float room = layoutNode("contentNode")->getContentSize().height - cellsAbove;

    episodesClip->setContentSize(size);
    episodesClip->setClippingRegion({{}, size});
    episodesScroller->setContentSize(size);
    episodesScroller->setViewSize(size);
    episodesScroller->setMaxPosition({0, size.height - room - kListOverlap + ipadRetinaScaleFactor});
    // The scroller is shared, so it would otherwise start where the previous season was left.
    episodesScroller->scrollToTop(0);
    // The list is anchored at its top, so this sets it against the top edge of the clip, leaving
    // the remaining space beneath for the later seasons' cells.
    episodesList->setPositionY(size.height);
}

// Closing it

void SeasonPreviewMenu::collapseCell(int index, int nextIndex, bool animated) {
    if (!cellAt(index) || !episodesClip) return;

    // Cleared before hiding, because closing without animation can open the next season at once
    // and set it to true again.
    expanded = false;
    hideSeasonDetails(index, nextIndex, animated);
}

void SeasonPreviewMenu::hideSeasonDetails(int index, int nextIndex, bool animated) {
    LuxLayer* cell = cellAt(index);
    cell->layoutNode("lineBottom")->setVisible(false);
    if (animated) return animateClosing(index, nextIndex);

    cell->layoutNode("expandArrow")->setRotation(kArrowClosed);
    // The cell below still hangs from the episode list. It has to return to its own cell before
    // the clip is removed, or the later seasons would disappear with the list.
    if (LuxLayer* below = cellAt(index + 1)) {
        changeNodeParent(below, cell);
        below->setPositionY(0);
    }
    episodesClip->removeFromParent();
    expandCell(nextIndex);
}

void SeasonPreviewMenu::animateClosing(int index, int nextIndex) {
    LuxLayer* cell = cellAt(index);
    cell->layoutNode("expandArrow")->runAction(EngineRotateTo::create(kFoldSeconds, kArrowClosed));
    episodesClip->runAction(EngineFadeOut::create(kFoldSeconds));
    if (LuxLayer* below = cellAt(index + 1)) {
        // Keeping the position avoids a jump as the parent changes; the move then slides the cell
        // up to the bottom edge of its own cell.
        changeNodeParentAndKeepPosition(below, cell);
        below->runAction(EngineMoveTo::create(kFoldSeconds, {below->getPositionX(), 0}));
    }

    // The next season reuses the same clip, so it can open only after the fade-out. expandCell
    // takes its own TouchBlock before this one is released, which leaves no gap between the two
    // animations.
    const auto finish = [this, nextIndex, block = TouchBlock(*this)] {
        episodesClip->removeFromParent();
        expandCell(nextIndex);
        block.release();
    };
    // Runs on the menu rather than on the clip, since finish takes the clip out of the tree.
    runAction(EngineSequence::create(EngineDelayTime::create(kFoldSeconds), CallLambda::create(finish)));
}

// Scrolling

bool SeasonPreviewMenu::onTouchBegan(EngineTouch* touch, EngineEvent* event) {
    // The scroller's own touch handling is switched off, so the menu passes touches on by hand,
    // and a touch begins there only inside the clip.
    if (expanded && isTouchWithinNode(touch, episodesClip)) episodesScroller->onTouchBegan(touch, event);
    return true;
}

void SeasonPreviewMenu::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    // The flag drops as soon as closing starts, so a list that is fading out no longer scrolls.
    if (expanded) episodesScroller->onTouchMoved(touch, event);
}

void SeasonPreviewMenu::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    if (expanded) episodesScroller->onTouchEnded(touch, event);
}

void SeasonPreviewMenu::onTouchCancelled(EngineTouch* touch, EngineEvent* event) {
    if (expanded) episodesScroller->onTouchCancelled(touch, event);
}

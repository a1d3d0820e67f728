/*
 * Builds the strip of a season's endings and opens the epilogue of one that is tapped. Two layout
 * nodes, one for reached and one for locked endings, serve as templates that are adjusted and
 * cloned for each cell. The strip has to be filled before its scroller is created, because the
 * scroller takes its size from the finished strip. Opening an epilogue hides the rewards in the
 * header, and the exit of that screen brings them back.
 */
#include "backend/analytics/AnalyticsController.h"
#include "core/text/FormattedString.h"
#include "menus/achievements/AchievementsMenu.h"
#include "menus/epilogue/SeasonEpilogueMenu.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "model/season/SeasonState.h"
#include "platform/input/EngineMenu.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/popups/GenericPopup.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/scroll/ScrolledMenu.h"

namespace {

/// Of the first cell's width.
constexpr float kLeadingShare = 0.1f;
// From one cell to the next, in layout units
constexpr float kStepAfterReached = 98;
constexpr float kStepAfterLocked = 76;

const char* templateName(bool isReached) {
    return isReached ? "seasonEndFull" : "seasonEndLocked";
}

GenericPopup* createLockedPopup() {
    return GenericPopup::create("ENDING LOCKED", "Replay the game for unlocking alternative endings!", "Ok", {}, "", {},
                                MenuDisplayMode::FullScreen, GenericPopupTapOutsideAction::CancelOrConfirm);
}

}  // namespace

// Reached endings come first and are numbered in that order; the rest of the total is filled up
// with locked cells.
void AchievementsMenu::setSeasonEndMenuNodes() {
    const int reached = static_cast<int>(season->allSeasonEndData.size());
    const int total = season->getMaxSeasonEndingsCount();
    setLabel("seasonEndingsCount", getFormattedString("%d/%d", reached, total));

    EngineNode* strip = layoutNode("seasonEndMenu");
    float x = kLeadingShare * layoutNode(templateName(reached > 0))->getContentSize().width;
    for (int index = 0; index < total; ++index) {
        const bool isReached = index < reached;
        const bool isLast = index + 1 == total;
        EngineNode* cell = generateEndingCell(index, isReached, isLast);
        // A cell that could not be cloned leaves no gap, since x moves on only after a cell is
        // placed.
        if (!cell) continue;

        cell->setPositionX(x);
        // The falling order draws each cell above its right-hand neighbour.
        strip->addChild(cell, -index);
        const float step = (isReached ? kStepAfterReached : kStepAfterLocked) * ipadRetinaScaleFactor;
        // The last cell adds its own width, so that the strip ends at its edge. With a scale
        // factor of 1, one of three endings reached and a full cell 100 wide, the cells stand at
        // 10, 108 and 184.
        x += isLast ? cell->getContentSize().width : step;
    }
    // Hidden only now, as every cell above was cloned from these two.
    for (const bool isReached : {true, false}) layoutNode(templateName(isReached))->setVisible(false);
    setContentWidth(strip, x);
}

// Adjusts the shared template first and clones it last, so the settings of one call remain on the
// template for the next.
EngineNode* AchievementsMenu::generateEndingCell(int index, bool isReached, bool isLast) {
    auto* cell = layoutNode<EngineMenuItem>(templateName(isReached));
    cell->setCallback(createMenuCallback(this, &AchievementsMenu::seasonEndButtonCLicked));
    if (isReached) {
        // The tag counts from 0 and the label from 1.
        cell->setTag(index);
        setLabel("seasonEndFullNumber", std::to_string(index + 1));
    }
    // The line leads on to the next cell. It is set both ways, because the template may still
    // carry the choice of an earlier call.
    layoutNode(isReached ? "seasonEndFullLine" : "seasonEndLockedLine")->setVisible(!isLast);
    return widget->detachAndClone(templateName(isReached));
}

void AchievementsMenu::createEndingsScroller() {
    EngineNode* viewport = layoutNode("seasonEndHolder");
    auto* strip = layoutNode<EngineMenu>("seasonEndMenu");
    const EngineSize size = strip->getBoundingBox().size;

    endingsScroller = ScrollableLayer::create(ScrollableLayer::kHorizontal);
    endingsScroller->setAnchorPoint({});
    // The strip's offset is counted on both sides: 300 wide at x = 12 gives 324.
    endingsScroller->setContentSize({size.width + 2 * strip->getPositionX(), size.height});
    endingsScroller->setViewSize(viewport->getBoundingBox().size);
    endingsScroller->setTouchEnabled(false);
    // A short strip rests at the right, where its first drag would otherwise throw it.
    endingsScroller->setPosition(endingsScroller->adjustPositionForLayer({}, false, true));
    changeNodeParent(strip, endingsScroller);
    viewport->addChild(endingsScroller);
    // The scroller itself takes no touches; they come through the strip's menu.
    shareTouchesWithScroller(strip, viewport);
}

void AchievementsMenu::seasonEndButtonCLicked(EngineNode* sender) {
    HudLayer* hud = HudLayer::get();
    if (!hud) return;

    const int index = sender->getTag();
    SeasonEpilogueMenu* epilogue = SeasonEpilogueMenu::create(season, index, false);
    // No epilogue for this index means that the ending is not open to the player, who gets the
    // popup instead. The header is left alone in that case.
    if (!epilogue) return hud->showMenu(createLockedPopup(), false);

    hud->getHeader()->hideRewards(true, 0);
    hud->showMenu(epilogue, false);
    AnalyticsController::endCardShown(index + 1, seasonId);
}

void AchievementsMenu::onScreenExit(EngineRef* screen) {
    // Collected rewards need the button that the epilogue has hidden to fly to.
    HudHeader* header = HudHeader::get();
    // Other screens that close are ignored, since only the epilogue has hidden the rewards.
    if (header && dynamic_cast<SeasonEpilogueMenu*>(screen)) header->showRewards(true);
}

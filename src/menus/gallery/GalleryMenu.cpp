/*
 * Shows one season's photos in a scrolling grid, earned ones first and blurred ones after them.
 * init needs the season's state and fills the grid from it. An earned cell keeps its photo id in
 * its button's tag, which cellClicked reads to open the viewer. The season's newImages set feeds
 * the "new" icons while the cells are built and is emptied when the menu leaves, so the icons last
 * for the whole visit.
 */
#include "menus/gallery/GalleryMenu.h"

#include "backend/analytics/AnalyticsController.h"
#include "core/text/FormattedString.h"
#include "menus/gallery/OpenPhotoMenu.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "menus/rewards/RewardGrid.h"
#include "model/achievements/AchievementController.h"
#include "model/prompts/TutorialController.h"
#include "model/rewards/RewardHelper.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/input/EngineMenu.h"
#include "platform/render/EngineSprite.h"
#include "ui/animation/AnimationController.h"
#include "ui/scroll/ScrolledMenu.h"

bool GalleryMenu::init(int season) {
    const SeasonState* state = GameState::findSeason(season);
    if (!state || !LuxLayer::init("GalleryMenu.plist", false, MenuDisplayMode::WithFooter)) return false;

    seasonId = season;
    widget->adoptInto(this);
    headerOverlayType = HeaderOverlayType::Half;
    showExitButton = true;
    setAppearance(*state);
    return true;
}

void GalleryMenu::setAppearance(const SeasonState& season) {
    RewardGrid grid(layoutNode("galleryNode"));
    for (const int id : season.getUnlockedAchievementImages()) {
        grid.addCellToNode(createUnlockedCell(id, season.newImages.contains(id)));
    }
    for (const int id : season.getLockedAchievementImages()) grid.addCellToNode(createLockedCell(id));
    grid.scrollIn(layoutNode("scrollNode"));
}

LuxLayer* GalleryMenu::createCell(bool isUnlocked) {
    LuxLayer* cell = RewardGrid::createCell("GalleryCell.plist");
    cell->layoutNode("unlockedNode")->setVisible(isUnlocked);
    cell->layoutNode("lockedNode")->setVisible(!isUnlocked);

    // Both kinds of cell get the callback, but a locked one's button is disabled. This matters
    // because createLockedCell sets no tag, so cellClicked would have no photo id to read from it.
    auto* button = cell->layoutNode<EngineMenuItem>("cellButton");
    button->setCallback(createMenuCallback(this, &GalleryMenu::cellClicked));
    button->setEnabled(isUnlocked);
    shareTouchesWithScroller(button, layoutNode("scrollNode"));
    return cell;
}

LuxLayer* GalleryMenu::createUnlockedCell(int photoId, bool isNew) {
    LuxLayer* cell = createCell(true);
    cell->layoutNode("newIcon")->setVisible(isNew);
    cell->layoutNode("cellButton")->setTag(photoId);
    cell->layoutNode<EngineSprite>("image")->setTexture(RewardHelper::getIconLarge({RewardType::Image, photoId}));
    return cell;
}

LuxLayer* GalleryMenu::createLockedCell(int photoId) {
    LuxLayer* cell = createCell(false);
    cell->layoutNode<EngineSprite>("blurImage")->setTexture(getFormattedString("reward_image_%d_blur.png", photoId));
    return cell;
}

void GalleryMenu::cellClicked(EngineNode* sender) {
    if (HudLayer* hud = HudLayer::get()) hud->showMenu(OpenPhotoMenu::create(seasonId, sender->getTag()), false);
}

void GalleryMenu::onEnter() {
    LuxLayer::onEnter();
    if (HudHeader* header = HudHeader::get()) header->hideGallery(true, 0);
    const float seconds = AnimationController::animateFooterMenuEnter(layoutNode("contentNode"), layoutNode("bg"));
    // The tutorial waits for as long as the enter animation takes, so that it does not start over
    // content that is still moving.
    scheduleOnce(
        "tutorial", [](float) { TutorialController::get()->showTutorial(TutorialType::Gallery); }, seconds);
    AnalyticsController::gameMenuOpened("Gallery", "Challenges");
}

float GalleryMenu::runExitMenuActions() {
    if (HudHeader* header = HudHeader::get()) header->showGallery(true);
    // The state is looked up afresh by id, as the menu keeps no pointer to it. Clearing has to
    // come before refreshNotificators, or the refresh would still find these photos among the new
    // ones.
    if (SeasonState* season = GameState::findSeason(seasonId)) season->newImages.clear();
    AchievementController::get()->refreshNotificators();
    return AnimationController::animateFooterMenuExit(layoutNode("contentNode"), layoutNode("bg"));
}

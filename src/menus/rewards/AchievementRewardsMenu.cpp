/*
 * Fills a popup with one grid cell for each photo, then one for each piece of clothing, that a
 * season's achievements have unlocked, and counts them against the number of achievements.
 * Creation fails before the layout is set up when the season has no state, so the later steps can
 * rely on one. The header's rewards button is hidden on entering. On leaving it comes back only if
 * the Challenges screen below is still there to own it.
 */
#include "menus/rewards/AchievementRewardsMenu.h"

#include "core/text/FormattedString.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "menus/rewards/RewardGrid.h"
#include "model/rewards/RewardHelper.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineSprite.h"
#include "ui/animation/AnimationController.h"
#include "ui/queue/ExecutionController.h"
#include "ui/queue/MenuExecutionObject.h"

namespace {

/// Whether a Challenges screen shows and is not leaving. The header's rewards button is that screen's, and a tap may
/// open this popup while the button fades out with it.
bool isChallengesScreenStaying() {
    const HudLayer* hud = HudLayer::get();
    if (!hud) return false;
    const ExecutionController& queue = *hud->getMenuQueue();
    // The top slot is a valid index itself, hence `<=`. The Challenges screen is found in
    // whichever slot it stands.
    for (int slot = 0; slot <= queue.getTopSlot(); ++slot) {
        for (const auto& entry : queue.getAllActiveObjects(slot)) {
            // An entry of another kind gives null here and is passed over, as is one without a
            // menu.
            const auto* shown = dynamic_cast<const MenuExecutionObject*>(entry.get());
            const LuxLayer* screen = shown ? shown->getLuxMenu() : nullptr;
            // A screen that is leaving does not end the search, since a later entry may still hold
            // one that stays.
            if (screen && screen->getType() == MenuType::AchievementsMenu && !screen->isExiting) return true;
        }
    }
    return false;
}

}  // namespace

AchievementRewardsMenu* AchievementRewardsMenu::create(int seasonId) {
    return createObjectFunction<AchievementRewardsMenu>(seasonId);
}

bool AchievementRewardsMenu::init(int seasonId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    if (!season || !LuxLayer::init("AchievementRewardsMenu.plist", true, MenuDisplayMode::WithHeaderAndFooter)) {
        return false;
    }
    widget->adoptInto(this);
    headerOverlayType = HeaderOverlayType::Half;
    showExitButton = true;
    setAppearance(*season);
    return true;
}

void AchievementRewardsMenu::setAppearance(const SeasonState& season) {
    RewardGrid grid(layoutNode("contentNode"));
    for (const int id : season.getUnlockedAchievementImages()) {
        grid.addCellToNode(createImageCell(id, season.newImages.contains(id)));
    }
    for (const int id : season.getUnlockedAchievementClothes()) {
        grid.addCellToNode(createClothesCell(id, season.newItems.contains(id)));
    }

    // Photos and clothes count together: 3 photos and 2 pieces of clothing in a season of 12
    // achievements give "5 / 12". With no cells, the info label shows and nothing is scrolled in.
    const int earned = grid.getCellCount();
    layoutNode("emptyInfoLabel")->setVisible(earned == 0);
    if (earned > 0) grid.scrollIn(layoutNode("scrollNode"));
    setLabel("rewardCounterLabel", getFormattedString("%d / %zu", earned, season.achievements.size()));
}

LuxLayer* AchievementRewardsMenu::createCell(const std::string& picture, bool isNew) {
    LuxLayer* cell = RewardGrid::createCell("AchievementRewardsCell.plist");
    cell->layoutNode<EngineSprite>("image")->setTexture(picture);
    cell->layoutNode("newIcon")->setVisible(isNew);
    return cell;
}

LuxLayer* AchievementRewardsMenu::createImageCell(int photoId, bool isNew) {
    return createCell(RewardHelper::getIconLarge({RewardType::Image, photoId}), isNew);
}

LuxLayer* AchievementRewardsMenu::createClothesCell(int clothesId, bool isNew) {
    return createCell(RewardHelper::getIconLarge({RewardType::Cloth, clothesId}), isNew);
}

void AchievementRewardsMenu::onEnter() {
    LuxLayer::onEnter();
    AnimationController::animatePopupAppear(layoutNode("rootNode"), AnimationController::kPopupSeconds);
    if (HudHeader* header = HudHeader::get()) header->hideRewards(true, 0);
}

float AchievementRewardsMenu::runExitMenuActions() {
    HudHeader* header = HudHeader::get();
    // Asked at the moment of leaving, not on entering: if the Challenges screen goes as well, the
    // button would be left in the header without its screen.
    if (header && isChallengesScreenStaying()) header->showRewards(true);
    return AnimationController::animatePopupImplode(layoutNode("rootNode"));
}

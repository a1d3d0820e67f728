#include "menus/rewards/AchievementRewardsMenu.h"

#include "core/text/FormattedString.h"
#include "menus/hud/HudHeader.h"
#include "menus/rewards/RewardGrid.h"
#include "model/rewards/RewardHelper.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineSprite.h"
#include "ui/animation/AnimationController.h"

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
    if (HudHeader* header = HudHeader::get()) header->showRewards(true);
    return AnimationController::animatePopupImplode(layoutNode("rootNode"));
}

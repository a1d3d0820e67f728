/*
 * Rebuilds a column of episode cells for the chosen season. changeToSeason drops the old cells,
 * creates new ones in reading order, stacks them from the bottom up and sets the layer's height to
 * fit. Progress comes from the player's season state, while announced episodes are recognised by
 * their first chapter. Whoever places the list should read its height after changeToSeason, not
 * before.
 */
#include "menus/seasons/EpisodesListMenu.h"

#include <algorithm>
#include <cmath>

#include "menus/seasons/EpisodeRelease.h"
#include "model/data/GameProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

void showProgress(LuxLayer& cell, int episodeIndex, const SeasonState* state, bool isComingSoon) {
    const bool isCompleted = state && state->episodeIndex > episodeIndex;
    cell.layoutNode("episodeAvailable")->setVisible(!isCompleted);
    cell.layoutNode("episodeCompleted")->setVisible(isCompleted);

    // Turns the season-wide chapter index into one within this episode. With 5 chapters per
    // episode and conversationIndex 12, episode index 2 gives 2 and lights two dots, index 1 gives
    // 7 and lights all five, and index 3 gives -3 and lights none, so no clamping is needed. An
    // announced episode, or a season without state, counts as 0.
    const int reached = state && !isComingSoon ? state->conversationIndex - episodeIndex * kChaptersPerEpisode : 0;
    for (int chapter = 0; chapter < kChaptersPerEpisode; ++chapter) {
        cell.layoutNode("dot_" + std::to_string(chapter))->setVisible(chapter >= reached);
        cell.layoutNode("dotActive_" + std::to_string(chapter))->setVisible(chapter < reached);
    }
}

}  // namespace

bool EpisodesListMenu::init() {
    if (!LuxLayer::init("EpisodesListMenu.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    // The season browser hangs this list by its top centre, so the anchor point has to count.
    setIgnoreAnchorPointForPosition(false);
    // Lets the fade that the season browser runs on the surrounding clip reach the cells.
    setCascadeOpacityEnabled(true);
    widget->adoptInto(this);
    layoutNode("conversationCell")->removeFromParentAndCleanup(false);
    return true;
}

void EpisodesListMenu::changeToSeason(int seasonId) {
    for (LuxLayer* cell : std::exchange(episodeCells, {})) cell->removeFromParent();
    if (const SeasonProfile* season = GameProfile::find<SeasonProfile>(seasonId)) createCells(*season);
    // Runs for an unknown season too: there are no cells then, and the height becomes 0.
    stackCells();
}

void EpisodesListMenu::createCells(const SeasonProfile& season) {
    // Index of the first episode after the divider. With 5 chapters per episode, an epilogue after
    // chapter 30 gives 6, so the divider precedes the seventh episode. A result of 0 means no
    // reunion.
    const int reunionEpisode = season.epilogueAfterChapterNumber / kChaptersPerEpisode;
    const bool hasReunion = reunionEpisode > 0;
    for (int episode = 0; episode < std::ssize(season.episodes); ++episode) {
        if (hasReunion && episode == reunionEpisode) addCell("EpisodeReunionCell.plist");
        setCellAppeareance(addCell("EpisodeCell.plist"), episode, season, hasReunion && episode >= reunionEpisode);
    }
}

LuxLayer& EpisodesListMenu::addCell(const std::string& layoutFile) {
    LuxLayer* cell = createLuxLayerTemplate(layoutFile, "rootNode", false, {});
    cell->setAnchorPoint({0.5f, 0});
    addChild(cell);
    return *episodeCells.emplace_back(cell);
}

void EpisodesListMenu::stackCells() {
    float y = 0;
    // Walks from the last cell to the first because y grows upwards. Truncating keeps the
    // positions whole: heights of 100.5 and then 80 put the next cells at 100 and 180.
    std::for_each(episodeCells.rbegin(), episodeCells.rend(), [&](LuxLayer* cell) {
        cell->setPosition(getContentSize().width / 2, y);
        y = std::trunc(y + cell->getContentSize().height);
    });
    setContentHeight(this, y);
}

void EpisodesListMenu::setCellAppeareance(LuxLayer& cell, int episodeIndex, const SeasonProfile& season,
                                          bool afterReunion) {
    const ConversationProfile* announced = getComingSoonData(season, episodeIndex);
    cell.layoutNode("numberBack")->setVisible(!announced);
    cell.layoutNode("numberBackLocked")->setVisible(announced);
    cell.layoutNode("numberBackReunion")->setVisible(!announced && afterReunion);
    cell.setLabel("episodeNumber", std::to_string(episodeIndex + 1) + '.');
    showProgress(cell, episodeIndex, GameState::findSeason(season.profileId), announced);

    auto* date = cell.layoutNode<EngineLabel>("comingSoonLabel");
    date->setVisible(announced);
    cell.layoutNode("descriptionLabel")->setVisible(!announced);
    // The label's layout text is the template for the date. It is filled in once per cell, as the
    // cells are built anew for each season.
    if (announced) date->setStringWithoutTranslation(withReleaseDate(date->getString(), *announced));

    if (const EpisodeProfile* episode = season.getEpisodeProfile(episodeIndex)) {
        cell.setLabel("episodeName", episode->title);
        cell.setLabel("descriptionLabel", episode->description);
        cell.layoutNode<EngineSprite>("episodeCover")->setTexture(smallCoverOfEpisode(episode->profileId));
    }
}

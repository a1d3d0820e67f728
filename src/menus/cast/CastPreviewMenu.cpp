/*
 * Keeps one fully built cast browser in a static cache and hands it out again for each showing.
 * Creating a menu takes it out of the cache, resets it for the season and cast, and fills its
 * cells; leaving the scene puts it back. Entering shows the gallery button, registers the
 * observers and fades in the overlay, and the exit undoes the visible part. While the closet is
 * open for an edit, an extra observer waits for it to close and then refreshes the pictures.
 */
#include "menus/cast/CastPreviewMenu.h"

#include "closet/screen/ClosetMenu.h"
#include "core/threads/ThreadController.h"
#include "menus/cast/CastPreviewCell.h"
#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineApplication.h"
#include "story/pictures/ContentController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr float kFadeSeconds = 1.0f / 6;
constexpr float kFarScale = 0.8f;

constexpr int kOverlayStartOpacity = 20;
constexpr int kOverlayOpacity = 179;
constexpr int kOverlayZOrder = -6;

constexpr double kClosedNoticeDelay = 0.01;

// Both parts take a sixth of a second, so the cell and the overlay finish together.
EngineFiniteTimeAction* fadeAndScaleTo(std::uint8_t opacity, float scale) {
    return EngineSpawn::create(EngineFadeTo::create(kFadeSeconds, opacity), EngineScaleTo::create(kFadeSeconds, scale));
}

// Does nothing while there is no header.
void setGalleryButtonShown(bool shown) {
    HudHeader* header = HudHeader::get();
    if (!header) return;
    if (shown) {
        header->showGallery(true);
    } else {
        header->hideGallery(true, 0);
    }
}

}  // namespace

// Holds the menu between showings and is empty while the menu is lent out.
AutoManagedPtr<CastPreviewMenu> CastPreviewMenu::cache;

CastPreviewMenu::CastPreviewMenu() = default;

CastPreviewMenu::~CastPreviewMenu() = default;

void CastPreviewMenu::initialize() {
    if (!cache) cache = createObjectFunction<CastPreviewMenu>();
}

void CastPreviewMenu::firstInitialize() {
    // Only the first call can build the menu; later ones do nothing, even if the cache is empty by
    // then.
    if (std::exchange(firstInitialisation, false)) initialize();
}

void CastPreviewMenu::resetCastPreviewMenu() {
    if (cache) cache->removeFromParent();
    // Emptied last: if the removal runs onExit, that method would put the menu back into a cache
    // that is already empty.
    cache = nullptr;
}

CastPreviewMenu* CastPreviewMenu::createWithAnimation(int seasonId, int index, const std::vector<int>& castIds) {
    return create(seasonId, index, castIds, true);
}

CastPreviewMenu* CastPreviewMenu::create(int seasonId, int index, const std::vector<int>& castIds, bool animated) {
    initialize();
    // Taking the menu out means that a second create during its showing builds another one. A menu
    // that prepare refuses is not put back either.
    const AutoManagedPtr<CastPreviewMenu> menu = std::exchange(cache, nullptr);
    if (!menu || !menu->prepare(seasonId, index, castIds, animated)) return nullptr;

    menu->setAllCastCellsAppearence();
    // The local pointer gives up its reference on return. This one outlives it until the
    // autorelease pool is drained, so the caller has to add or retain the menu before then.
    menu->retain();
    menu->autorelease();
    return menu;
}

bool CastPreviewMenu::init() {
    if (!LuxLayer::init("CastPreviewMenu.plist", false, MenuDisplayMode::WithHeaderAndFooter)) return false;

    showExitButton = true;
    // Must be measured before createAllCastCells widens the same node to hold all the pages.
    pageWidth = layoutNode("allCastNode")->getContentSize().width;
    addChild(layoutNode("rootNode"));
    createAllCastCells();
    // The resting scale, from which the animations start and to which prepare returns.
    cellScale = cells.front()->getScale();
    return true;
}

void CastPreviewMenu::createAllCastCells() {
    EngineNode* row = layoutNode("allCastNode");
    setContentWidth(row, kCellCount * pageWidth);
    for (int position = 0; CastPreviewCell * &cell : cells) {
        cell = CastPreviewCell::create();
        // With the anchor in force, a cell's position is its centre, and the scaling animations
        // work around that point.
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(calculateCellPositionX(position++), row->getContentSize().height / 2);
        cell->addEditLookBookTarget(this, &CastPreviewMenu::editButtonClicked);
        row->addChild(cell);
    }
}

bool CastPreviewMenu::prepare(int shownSeasonId, int index, const std::vector<int>& shownCastIds, bool withAnimation) {
    // Refuses an unknown season or an empty cast before anything has been changed.
    if (!GameState::findSeason(shownSeasonId) || shownCastIds.empty()) return false;

    seasonId = shownSeasonId;
    castIds = shownCastIds;
    animated = withAnimation;
    resetPageData(index);

    // The last showing may have been cut short in the middle of a drag or an animation.
    shownByMenuQueue = isExiting = dragging = touchInCellRange = false;
    queueSlot = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // The exit animation leaves the centre cell transparent and at 80 percent of its scale.
        cells[cell]->setOpacity(kOpaque);
        cells[cell]->setScale(cellScale);
        placeCell(cell, getCellPositionIndex(cell), false);
    }
    return true;
}

void CastPreviewMenu::onEnter() {
    LuxLayer::onEnter();
    setGalleryButtonShown(true);
    setObservers();
    addOverlay(kOverlayStartOpacity, kOverlayOpacity, kOverlayZOrder, animated ? kFadeSeconds : 0);
    if (animated) animateCentreCellEnter();
}

void CastPreviewMenu::setObservers() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    // A reused menu enters many times, and clearing first keeps it from being registered twice for
    // one notice.
    center.removeAllObservers(this);
    center.addObserver(this, &CastPreviewMenu::refreshRenderTextures, kNotificationComeToForeground);
    center.addObserver(this, &CastPreviewMenu::exitMenu, kNotificationChapterWillStart);
}

void CastPreviewMenu::animateCentreCellEnter() {
    // Input stays blocked until the last step of the animation, so a drag cannot move the cell
    // while it grows.
    blockScreen();
    CastPreviewCell* cell = getCentreCell();
    cell->setOpacity(0);
    cell->setScale(cellScale * kFarScale);
    cell->runAction(
        EngineSequence::create(fadeAndScaleTo(kOpaque, cellScale), CallLambda::create([this] { unblockScreen(); })));
}

float CastPreviewMenu::runExitMenuActions() {
    // Leaving the scene lifts this block, and the next opening restores the cell.
    blockScreen();
    getCentreCell()->runAction(fadeAndScaleTo(0, cellScale * kFarScale));
    animateOverlayFadeOut(blackOverlay, kFadeSeconds, 0);
    return kFadeSeconds;
}

void CastPreviewMenu::onExit() {
    // Another menu may have been cached during this showing, and that one is kept. The reference
    // is taken before the base class runs its exit.
    if (!cache) cache = this;
    setGlobalZOrderRecursive(getCentreCell()->layoutNode("rootNode"), 0);
    setGalleryButtonShown(false);
    LuxLayer::onExit();
    // The lambda captures nothing, so the notice does not depend on the menu still existing.
    runWithDelay([] { EngineNotificationCenter::get().postNotification(kNotificationCastPreviewMenuClosed); },
                 kClosedNoticeDelay);
}

void CastPreviewMenu::refreshRenderTextures() {
    // The season may be gone by the time the app returns to the foreground, and then the cells are
    // left as they are.
    if (GameState::findSeason(seasonId)) setAllCastCellsAppearence();
}

void CastPreviewMenu::editButtonClicked(EngineRef*) {
    // Registered only for this visit to the closet; onClosetClosed removes it again.
    EngineNotificationCenter::get().addObserver(this, &CastPreviewMenu::onClosetClosed, kNotificationClosetExit);
    setGalleryButtonShown(false);
    const auto& owned = GameState::findSeason(seasonId)->collectedLooks;
    HudLayer::get()->showMenu(
        ClosetMenu::create(seasonId, kPlayerId, {owned.begin(), owned.end()}, CharacterDataDomain::Season, false, {}),
        false);
}

void CastPreviewMenu::onClosetClosed() {
    EngineNotificationCenter::get().removeObserver(this, kNotificationClosetExit);
    setGalleryButtonShown(true);
    resetPlayerPicture();
}

void CastPreviewMenu::resetPlayerPicture() {
    // On a wide screen the player's page can be edited while it is only a neighbour.
    setAllCastCellsAppearence();
    // The home screen is reloaded only if there is one.
    if (MainMenuLayer* home = MainMenuLayer::get()) home->reload();
}

/*
 * Runs the home screen for one season at a time, held in seasonId. Each refresh looks the season's
 * state up again, and standingIn boils it down to a few flags that decide which texts and buttons
 * show. The buttons lead into a chapter, to the recap, the replay or the coming-soon menu. hide
 * and show bracket the time spent reading, and notifications bring the screen up to date
 * afterwards and keep the Palvex button in step with what is on top.
 */
#include "menus/home/MainMenuLayer.h"

#include "backend/analytics/AnalyticsController.h"
#include "core/app/ApplicationShell.h"
#include "core/publisher/PalvexController.h"
#include "menus/epilogue/SeasonEpilogueMenu.h"
#include "menus/home/CastCell.h"
#include "menus/hud/HudLayer.h"
#include "menus/hud/MainLayer.h"
#include "menus/hud/MainMenuHudRight.h"
#include "menus/restart/ResetSeasonMenu.h"
#include "menus/seasons/UpcomingMenu.h"
#include "model/data/GameProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "story/flow/StoryReadingController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/CEFlowLayout.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int kHudRightZOrder = 15;

/// Where the player stands in a season. Before it is begun, nothing holds.
struct Standing {
    bool finished = false;
    bool mainStoryDone = false;
    bool comingSoon = false;
    /// The main story is read, and the chapter after it was never opened.
    bool reunion = false;
};

// Without a state or a profile all flags stay false, which setDescriptionNode takes as a season
// that can be read.
Standing standingIn(const SeasonState* season) {
    const SeasonProfile* profile = season ? season->getProfile() : nullptr;
    if (!profile) return {};

    // The profile's chapter number is used here as an index. Labels show index + 1, so a value of
    // 12 leads to what is shown as Chapter 13, the one after the main story.
    const int reunionChapter = season->getConversationForIndex(profile->epilogueAfterChapterNumber);
    // comingSoon needs both halves: nothing to read next, and further chapters announced. reunion
    // ends as soon as the chapter has a state, even if it has not been read to the end.
    return {.finished = season->isFinished(),
            .mainStoryDone = season->didFinishMainStoryOnCurrentPlaythrough(),
            .comingSoon = !season->isNextConversationAvailable() && season->hasStoryComingSoonConversations(),
            .reunion = season->isShowRecapEndChapterCondtionMet() && !season->getConversationState(reunionChapter)};
}

std::string withIndex(const std::string& key, int index) {
    return translateAndReplace(key, "[INDEX]", std::to_string(index));
}

void reportButton(const std::string& name) {
    AnalyticsController::buttonClicked(name, "", "Main Menu");
}

}  // namespace

MainMenuLayer* MainMenuLayer::get() {
    const MainLayer* main = MainLayer::get();
    return main ? main->getMainMenu() : nullptr;
}

MainMenuLayer* MainMenuLayer::create(int seasonId, EngineSize size) {
    return createObjectFunction<MainMenuLayer>(seasonId, size);
}

MainMenuLayer::MainMenuLayer() = default;

MainMenuLayer::~MainMenuLayer() = default;

bool MainMenuLayer::init(int shownSeasonId, EngineSize size) {
    if (!LuxLayer::init("MainMenuLayer.plist", false, MenuDisplayMode::Custom, size)) return false;

    // Has to be set before the calls below, since they find their season through it.
    seasonId = shownSeasonId;
    widget->adoptInto(this);
    setIgnoreAnchorPointForPosition(false);
    addHudRight();
    EngineNode* invitation = layoutNode("nonActiveNode");
    invitation->setPositionY(invitation->getPositionY() - getBottomPaddingOffset());

    // Taken once and passed on, so that the texts, the shelf and the prize agree on whether there
    // is a player.
    const bool hasPlayer = getIsSeasonStarted();
    reloadCast();
    setDescriptionNode(hasPlayer);
    setShelf(hasPlayer);
    setPrizeMoneyNode(hasPlayer);
    addButtonTargets();
    addObservers();
    updatePalvexButtonVisibility();
    return true;
}

void MainMenuLayer::addHudRight() {
    EngineNode* column = layoutNode("right");
    hudRight = MainMenuHudRight::create(widget);
    hudRight->setContentSize(column->getContentSize());
    column->addChild(hudRight, kHudRightZOrder);
}

void MainMenuLayer::addButtonTargets() {
    addButtonTarget("resumeButton", &MainMenuLayer::resumeStory);
    addButtonTarget("startButton", &MainMenuLayer::resumeStory);
    addButtonTarget("resumeReunionButton", &MainMenuLayer::resumeStory);
    addButtonTarget("replayButton", &MainMenuLayer::replayClicked);
    addButtonTarget("recapButton", &MainMenuLayer::recapClicked);
    addButtonTarget("comingSoonButton", &MainMenuLayer::comingSoonClicked);
    addButtonTarget("comingSoonReunionButton", &MainMenuLayer::comingSoonClicked);
    addButtonTarget("reunionButton", &MainMenuLayer::reunionClicked);
}

void MainMenuLayer::addButtonTarget(std::string_view name, void (MainMenuLayer::*handler)()) {
    auto* button = layoutNode<EngineMenuItem>(name);
    button->setTag(seasonId);
    // Taps are dropped while acceptsTaps says no, so the handlers need not check for that
    // themselves. They read seasonId when tapped, not when bound, and so follow a season that
    // loadSeason brings in later.
    button->setCallback([this, handler](EngineRef*) {
        if (acceptsTaps()) (this->*handler)();
    });
}

void MainMenuLayer::addObservers() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &MainMenuLayer::onMainMenuShown, kNotificationMainMenuShown);
    center.addObserver(this, &MainMenuLayer::mainMenuActivated, kNotificationMainMenuActivated);
    center.addObserver(this, &MainMenuLayer::onReturnFromChapter, kNotificationReturnFromChapter);
    center.addObserver(this, &MainMenuLayer::updatePalvexButtonVisibility, PalvexController::kUiHiddenNotification);
}

bool MainMenuLayer::acceptsTaps() {
    return !ApplicationShell::get().isInBackground() && !PalvexController::palvexUIVisible;
}

// Stricter than having a season state: the player must also be in its cast. A true result promises
// that findSeason is not null, and setNextChapterTexts and setPrizeMoneyNode depend on that.
bool MainMenuLayer::getIsSeasonStarted() const {
    const SeasonState* season = GameState::findSeason(seasonId);
    return season && season->getCastState(kPlayerId);
}

// What it shows

void MainMenuLayer::setDescriptionNode(bool hasPlayer) {
    const auto [finished, mainStoryDone, comingSoon, reunion] = standingIn(GameState::findSeason(seasonId));
    // Exactly one of atAnEnd, canRead and mustWait holds. An end wins over comingSoon, so a
    // reunion that is still to be released shows its own button and not the waiting one.
    const bool atAnEnd = finished || reunion;
    const bool canRead = !atAnEnd && !comingSoon;
    const bool mustWait = !atAnEnd && comingSoon;

    const SeasonProfile* profile = GameProfile::find<SeasonProfile>(seasonId);
    if (hasPlayer) {
        layoutNode("title")->setVisible(canRead);
        layoutNode("description")->setVisible(canRead);
        layoutNode("descriptionComingSoon")->setVisible(mustWait);
        if (profile) setLabel("label", withIndex("SEASON [INDEX] CAST", profile->seasonIndex));
        // At an end the title and description are hidden, so their texts are left alone. The call
        // must stay within the hasPlayer branch, because it dereferences the season's state.
        if (!atAnEnd) setNextChapterTexts();
    } else if (profile) {
        setLabel("nonActiveDescription", profile->description);
    }

    // Each row is applied on each call, so nothing stays visible from the season or standing shown
    // before. With mainStoryDone and reunion set but finished not, the recap and reunion buttons
    // show, while replay, resume and coming soon are hidden. Before there is a player canRead is
    // true, so resumeButton is switched on as well; the last two rows then choose the invitation
    // over the shelf.
    const std::pair<const char*, bool> visibilities[] = {
        {"resumeButton", canRead && !mainStoryDone},
        {"resumeReunionButton", canRead && mainStoryDone},
        {"comingSoonButton", mustWait && !mainStoryDone},
        {"comingSoonReunionButton", mustWait && mainStoryDone},
        {"recapButton", atAnEnd && mainStoryDone},
        {"replayButton", finished},
        {"seasonEndNode", finished},
        {"reunionButton", reunion},
        {"reunionEndNode", reunion},
        {"shelfHolder", hasPlayer},
        {"nonActiveNode", !hasPlayer},
    };
    for (const auto& [name, visible] : visibilities) layoutNode(name)->setVisible(visible);
}

void MainMenuLayer::setNextChapterTexts() {
    const SeasonState& season = *GameState::findSeason(seasonId);
    // Both indices count from 0, so a season at its very start reads as Episode 1, Chapter 1.
    setLabel("title", withIndex("Episode [INDEX]", season.episodeIndex + 1));
    setLabel("chapter", withIndex("Chapter [INDEX]", season.conversationIndex + 1));
    if (const auto* chapter = GameProfile::find<ConversationProfile>(season.getConversationId())) {
        setLabel("description", chapter->shortDescription);
    }
}

void MainMenuLayer::setPrizeMoneyNode(bool hasPlayer) {
    EngineNode* pot = layoutNode("prizeMoneyNode");
    pot->setVisible(hasPlayer);
    if (!hasPlayer) return;

    // Not checked for null, so hasPlayer must come from getIsSeasonStarted for the present
    // seasonId.
    const std::string amount = GameState::findSeason(seasonId)->formatPrizeMoney();
    setLabel("prizeMoneyLabel", translateAndReplace("$ [INDEX]", "[INDEX]", amount));
    // Measured after the label has its text, because the width depends on the amount. An icon 40
    // wide and a label 110 wide make the node 150 wide.
    setContentWidth(pot, layoutNode("prizeMoneyIcon")->getBoundingBox().size.width +
                             layoutNode("prizeMoneyLabel")->getBoundingBox().size.width);
}

void MainMenuLayer::loadSeason(int newSeasonId) {
    // An id without a profile leaves the season shown so far in place.
    if (!GameProfile::find<SeasonProfile>(newSeasonId)) return;

    seasonId = newSeasonId;
    const bool hasPlayer = getIsSeasonStarted();
    setDescriptionNode(hasPlayer);
    castGrid->reload(kCEFlowLayoutSideNone, false);
    castGrid->setVisible(hasPlayer);
}

// The buttons

void MainMenuLayer::resumeStory() {
    // Looked up before setupStoryReading, so that a season which that call begins is still
    // reported as a start and not as a continuation.
    const bool isBegun = GameState::findSeason(seasonId) != nullptr;
    StoryReadingController::get()->setupStoryReading(seasonId);
    reportButton(isBegun ? "Continue" : "Start Season");
    PalvexController::hideMenu();
}

void MainMenuLayer::replayClicked() {
    reportButton("Replay");
    HudLayer::get()->showMenu(ResetSeasonMenu::create(seasonId), false);
}

void MainMenuLayer::recapClicked() {
    if (!showRecapIfPossible()) return;

    // Reached only after showRecapIfPossible has found the season, so the lookup can be
    // dereferenced. The ending is reported counting from 1: index 0 goes out as 1.
    AnalyticsController::endCardShown(GameState::findSeason(seasonId)->currentSeasonEndIndex + 1, seasonId);
    reportButton("Recap");
}

bool MainMenuLayer::showRecapIfPossible() {
    SeasonState* season = GameState::findSeason(seasonId);
    // A negative index means that there is no ending to show.
    if (!season || season->currentSeasonEndIndex < 0) return false;

    // Unlike the reunion flag in standingIn, this one asks whether the next chapter can be read
    // now, as the card's footer offers it for reading. It does not ask whether the chapter has
    // been opened before.
    const bool reunion = season->isNextConversationAvailable() && season->isShowRecapEndChapterCondtionMet();
    if (HudLayer* hud = HudLayer::get()) {
        hud->showMenu(SeasonEpilogueMenu::create(season, season->currentSeasonEndIndex, reunion), true);
    }
    return true;
}

void MainMenuLayer::comingSoonClicked() {
    HudLayer::get()->showMenu(UpcomingMenu::create(seasonId), false);
}

void MainMenuLayer::reunionClicked() {
    const SeasonState* season = GameState::findSeason(seasonId);
    // The reunion button shows whether or not its chapter is out, so the choice between reading
    // and waiting is made here, at the tap.
    if (season && season->isNextConversationAvailable()) {
        resumeStory();
    } else {
        comingSoonClicked();
    }
}

// Leaving for a chapter, and coming back

void MainMenuLayer::hide() {
    // Drops what is still scheduled, so that nothing fires on a hidden menu. show does not
    // schedule it again.
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    setVisible(false);
    hudRight->setupForReadingDisplay();
    hudRight->setVisible(false);
    PalvexController::hideMenu();
    // The pictures go last, when the layer is already invisible. show mirrors this and restores
    // them before anything becomes visible.
    hiddenPictures.release(*this);
}

void MainMenuLayer::show() {
    hiddenPictures.restore();
    setTouchEnabled(true);
    setVisible(true);
    hudRight->setupForMainDisplay();
    hudRight->setVisible(true);
    PalvexController::showMenu();
}

void MainMenuLayer::onReturnFromChapter() {
    // Asked again, because the chapter may have been the one that created the player. Standing,
    // cast and prize may have changed as well, so all of them are set anew.
    const bool hasPlayer = getIsSeasonStarted();
    setDescriptionNode(hasPlayer);
    castGrid->setVisible(hasPlayer);
    reloadCast();
    // Must come before the reload, so that no cell from before the chapter is left in the cache
    // when the grid fills again.
    cellCache.clear();
    castGrid->reload(kCEFlowLayoutSideLeft, false);
    setPrizeMoneyNode(hasPlayer);
}

void MainMenuLayer::mainMenuActivated() {
    StoryReadingController* reader = StoryReadingController::get();
    // While a chapter is being read, the menu's music and popups must not break into it.
    if (!reader || reader->isActive()) return;

    SoundManager& sound = *SoundManager::get();
    sound.playBackgroundMusic(sound.getCurrentMainMenuMusicName());
    reader->showPopups(seasonId);
}

bool MainMenuLayer::canShowPalvexButton() {
    const HudLayer* hud = HudLayer::get();
    // Without a HUD nothing can lie on top, so the button is allowed.
    return !hud || !hud->getTopActiveObject();
}

void MainMenuLayer::updatePalvexButtonVisibility() {
    // hide makes the layer invisible, so a notification that arrives during a chapter keeps the
    // button hidden instead of bringing it back.
    if (isVisible() && canShowPalvexButton()) {
        PalvexController::showMenu();
    } else {
        PalvexController::hideMenu();
    }
}

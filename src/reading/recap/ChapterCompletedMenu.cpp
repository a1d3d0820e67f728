/*
 * Builds and runs the screen between two chapters. init needs the season's state; from it and the
 * next chapter's index it fills the card for what comes next, then stacks the recap cells into a
 * scrollable sheet. The menu and the sheet have their own touch handling switched off, and this
 * layer passes touches on, divided by where the sheet's header stands at that moment. The buttons
 * lead to the next chapter, the main menu or a promotion, and onExit stops the jingle and
 * announces that the screen has closed.
 */
#include "reading/recap/ChapterCompletedMenu.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "core/events/GameEvents.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "menus/popups/CrossPromoPopup.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/localization/Translate.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/season/SeasonStatsController.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineSprite.h"
#include "reading/recap/RecapCells.h"
#include "reading/screen/ActiveChapter.h"
#include "story/flow/StoryReadingController.h"
#include "ui/animation/AnimationController.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr char kAnalyticsPlacement[] = "End Chapter Card";
constexpr float kNudgePoints = 50;

// Seconds
constexpr float kFade = 0.75f;
constexpr float kCardDelay = 1;
constexpr float kNudgePause = 1.5f;
constexpr float kNudge = 0.25f;

std::string withIndex(const std::string& key, int index) {
    return translateAndReplace(key, "[INDEX]", std::to_string(index));
}

/// Shows that there is more below.
EngineFiniteTimeAction* createNudges() {
    // Up 50 points and down again in half a second. The two moves cancel out, so the content ends
    // where it began.
    auto* nudge = EngineSequence::create(EngineMoveBy::create(kNudge, {0, kNudgePoints}),
                                         EngineMoveBy::create(kNudge, {0, -kNudgePoints}));
    // Two rounds of a 1.5 s pause and two nudges: 2 * (1.5 + 2 * 0.5) = 5 s in all.
    return EngineRepeat::create(
        EngineSequence::create(EngineDelayTime::create(kNudgePause), EngineRepeat::create(nudge, 2)), 2);
}

}  // namespace

bool ChapterCompletedMenu::init(int season, int nextIndex) {
    const SeasonState* state = GameState::findSeason(season);
    // The state is tested first, so a season without one fails before any layout is loaded.
    if (!state || !LuxLayer::init("ChapterCompletedMenu.plist", false, MenuDisplayMode::FullScreen)) return false;

    // Both must be set before setAppearance, whose helpers read them to choose labels, the recap's
    // title and the chapter to sum up.
    seasonId = season;
    conversationIndex = nextIndex;
    setAppearance(*state);
    addChild(layoutNode("rootNode"));
    return true;
}

MenuHandler ChapterCompletedMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"nextChapterClicked", &ChapterCompletedMenu::nextChapterClicked},
                               {"theEndClicked", &ChapterCompletedMenu::theEndClicked},
                               {"crossPromoClicked", &ChapterCompletedMenu::crossPromoClicked},
                               {"notifyMeClicked", &ChapterCompletedMenu::notifyMeClicked}});
}

bool ChapterCompletedMenu::shouldReturnToMainMenu() const {
    const SeasonState* season = GameState::findSeason(seasonId);
    // A season whose state has gone counts as having nothing more to read.
    if (!season || !season->isNextConversationAvailable()) return true;

    const auto& seasons = GameProfile::all<SeasonProfile>();
    const bool isFirstSeason = !seasons.empty() && seasons.front()->profileId == seasonId;
    // This conversationIndex is the one in the season's state, not the member of the same name. It
    // counts from 0, so 1 means that just the first chapter is behind the player.
    return isFirstSeason && season->conversationIndex == 1 && !GameState::get()->mainMenuSeen;
}

void ChapterCompletedMenu::setAppearance(const SeasonState& season) {
    if (shouldReturnToMainMenu()) {
        // All three labels are changed, because which button is visible is decided later, in
        // setButtons.
        for (const char* label : {"resumeLabel", "resumeReunionLabel", "smallTheEndLabel"})
            setLabel(label, translate("MAIN MENU"));
    }
    setNextChapterNode(season);
    setChapterRecapNode(season);

    readMenu = layoutNode<EngineMenu>("readMenu");
    // onTouchBegan hands touches to the menu itself. If the menu also listened on its own, a tap
    // on the sheet could press a button beneath it.
    readMenu->setTouchEnabled(false);
}

void ChapterCompletedMenu::setNextChapterNode(const SeasonState& season) {
    const bool isBeforeReunion = season.isShowRecapEndChapterCondtionMet();
    // A finished season is not at its end while it still has a conversation to offer. The stop
    // before a reunion counts as an end even though the season goes on.
    const bool isEnd = isBeforeReunion || (season.isFinished() && !season.isNextConversationAvailable());
    setButtons(season, isEnd);

    layoutNode("theEndNode")->setVisible(isEnd);
    layoutNode("episodeNumber")->setVisible(!isEnd);
    if (isEnd) {
        layoutNode("theEndDescription")->setVisible(!isBeforeReunion);
        layoutNode("beforeReunionEndDescription")->setVisible(isBeforeReunion);
    } else {
        // Both indexes count from 0, so a next chapter with index 3 is shown as "Chapter 4".
        setLabel("episodeNumber", withIndex("Episode [INDEX]", season.episodeIndex + 1));
        setLabel("chapterNumber", withIndex("Chapter [INDEX]", conversationIndex + 1));
        const ConversationProfile* next = season.getConversationProfileAtIndex(conversationIndex);
        // Without a profile the description keeps the text of the layout.
        if (next) setLabel("description", next->shortDescription);
    }
    setEpisode(season);
    setRecapTitle(season);
}

// Shows exactly one way on: resume, resume to the reunion, the large end button, or the small end
// button beside the promotion. The promotion needs a finished season and a parameter that is off
// when absent.
void ChapterCompletedMenu::setButtons(const SeasonState& season, bool isEnd) {
    const bool isReunion = season.didFinishMainStoryOnCurrentPlaythrough();
    const bool promotes =
        season.isFinished() && boolForKey(Parameters::getSection("crossPromo"), "showAfterEndGame", false);
    layoutNode("resumeButton")->setVisible(!isEnd && !isReunion);
    layoutNode("resumeReunionButton")->setVisible(!isEnd && isReunion);
    layoutNode("theEndButton")->setVisible(isEnd && !promotes);
    layoutNode("smallTheEndButton")->setVisible(isEnd && promotes);
    layoutNode("smallPlaySeasonButton")->setVisible(isEnd && promotes);
}

void ChapterCompletedMenu::setEpisode(const SeasonState& season) {
    const bool isBeforeReunion = season.isShowRecapEndChapterCondtionMet();
    const bool looksAhead = season.isNextConversationAvailable() && !isBeforeReunion;
    const SeasonProfile* profile = season.getProfile();
    const EpisodeProfile* episode =
        profile ? profile->getEpisodeProfile(season.episodeIndex - (looksAhead ? 0 : 1)) : nullptr;
    if (!episode) return;

    if (!isBeforeReunion) {
        EngineNode* title = layoutNode("episodeTitle");
        // Moves the title down from where it stands, clear of the notch. A second call on the same
        // layout would move it again.
        title->setPositionY(title->getPositionY() - getTopNotchOffset());
        setLabel("episodeTitle", episode->title);
    }
    layoutNode<EngineSprite>("bg")->setTexture(
        std::to_string(largeCoverIdOfEpisode(episode->profileId)) + "_cover_large.png",
        LuxNodeFactory::kPictureKeeping);
}

void ChapterCompletedMenu::setRecapTitle(const SeasonState& season) {
    // conversationIndex is the next chapter, so a multiple of the episode length means that the
    // chapter just read closed an episode. If episodes had 3 chapters, index 6 would follow
    // chapters 0 to 5, two whole episodes.
    const bool endsEpisode = conversationIndex % kChaptersPerEpisode == 0;
    layoutNode<EngineSprite>("recapTitleBg")
        ->setTexture(endsEpisode ? "recap_episode_back.png" : "recap_chapter_back.png");
    // No 1 is added here, unlike on the card: the index of the next chapter, counted from 0,
    // equals the number of the last one, counted from 1. Index 3 gives "CHAPTER 3 RECAP" beside
    // "Chapter 4".
    setLabel("recapTittle", endsEpisode ? withIndex("EPISODE [INDEX] RECAP", season.episodeIndex)
                                        : withIndex("CHAPTER [INDEX] RECAP", conversationIndex));
}

void ChapterCompletedMenu::setChapterRecapNode(const SeasonState& season) {
    EngineNode* column = layoutNode("choiceCells");
    float height = 0;
    // Builds the column from the bottom up, each cell standing on the height so far. Cells 100,
    // 100 and 80 high stand at 0, 100 and 200 and make 280. A null cell takes no room.
    const auto stack = [column, &height](EngineNode* cell) {
        if (!cell) return;
        cell->setAnchorPoint({0.5f, 0});
        cell->setPosition(column->getContentSize().width / 2, height);
        column->addChild(cell);
        height += cell->getContentSize().height;
    };

    // The chapter to sum up is the one before the next.
    const int chapterId = season.getConversationForIndex(conversationIndex - 1);
    const auto choices = SeasonStatsController::get()->getMeaningfulChoicesForConversation(seasonId, chapterId);
    // Since the stack grows upward, the choices go in backwards to be read in their order from the
    // top. The prize money, added last, stands above them.
    std::for_each(choices->rbegin(), choices->rend(), [&](const MeaningfulChoiceData& choice) {
        stack(RecapCells::createChoiceCell(choice, seasonId, layoutNode("avatarMask")));
    });
    stack(RecapCells::createPrizeMoneyCell(season, chapterId));
    column->setContentSize({column->getContentSize().width, height});

    EngineNode* header = layoutNode("header");
    height += header->getContentSize().height;
    // The header goes on top of the column, placed at the full height with its own included: 280
    // of cells and a header of 60 put it at 340. onTouchBegan uses this position as the border
    // between sheet and card.
    header->setPositionY(height);

    EngineNode* content = layoutNode("scrollableContent");
    recap = createScrollableLayer(layoutNode("recapNode"), content, height);
    recap->setViewSize({getContentSize().width, content->getContentSize().height});
    recap->setMaxPosition({});
    recap->scrollToTop(0);
    // Touches reach the sheet through this layer's handlers only.
    recap->setTouchEnabled(false);

    EngineNode* sheet = layoutNode("recapBg");
    const EngineSize size = sheet->getContentSize();
    // The content size is measured before scaling, so the height is divided by the scale: 900 at a
    // scale of 1.5 needs 600. The sheet never gets shorter than the layout made it.
    sheet->setContentSize({size.width, std::max(size.height, height / sheet->getScaleY())});
}

void ChapterCompletedMenu::onEnter() {
    LuxLayer::onEnter();
    // The chapter's places and cards are over; the recap's own pictures go in turn as it closes.
    ActiveChapter::releaseUnusedPicturesSoon();
    // The id is kept so that onExit can stop the jingle if the player leaves before it ends.
    runAction(CallLambda::create([this] {
        jingleId = SoundManager::get()->playMusicEffect("2997_recap_intro.m4a");
        SoundManager::get()->playBackgroundMusic("2998_recap_loop.m4a");
    }));
    animateAppear();
}

void ChapterCompletedMenu::animateAppear() {
    AnimationController::animateFadeOut(layoutNode("blackOverlay"), kFade, 0);

    // The buttons stay off until their card has faded in, 1 + 0.75 = 1.75 s after the start, so
    // that nobody presses what is not yet visible.
    readMenu->setEnabled(false);
    EngineNode* card = layoutNode("nextNode");
    card->setOpacity(0);
    card->runAction(EngineSequence::create(AnimationController::getFadeIn(kFade, kCardDelay),
                                           CallLambda::create([this] { readMenu->setEnabled(true); })));
    layoutNode("scrollableContent")->runAction(createNudges());
}

void ChapterCompletedMenu::onExit() {
    // The sound manager may already be gone when the layer leaves, hence the test.
    if (SoundManager* sound = SoundManager::get()) sound->stopEffect(jingleId);
    EngineNotificationCenter::get().postNotification(kNotificationChapterCompletedClosed);
    ActiveChapter::releaseUnusedPicturesSoon();
    LuxLayer::onExit();
}

bool ChapterCompletedMenu::onTouchBegan(EngineTouch* touch, EngineEvent* event) {
    const EngineNode* header = layoutNode("header");
    // The header's position is turned into world coordinates, those of the touch. As the header
    // moves with the sheet, the border follows the scrolling: what lies below it belongs to the
    // recap, the rest to the buttons.
    if (touch->getLocation().y < header->getParent()->convertToWorldSpace(header->getPosition()).y) {
        recap->onTouchBegan(touch, event);
    } else {
        isTouchOnMenu = readMenu->onTouchBegan(touch, event);
    }
    // The touch is claimed even when no button took it, so the later events of that touch come
    // here too.
    return true;
}

void ChapterCompletedMenu::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    recap->onTouchMoved(touch, event);
    if (isTouchOnMenu) readMenu->onTouchMoved(touch, event);
}

void ChapterCompletedMenu::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    recap->onTouchEnded(touch, event);
    // Every button takes this screen away.
    const AutoManagedPtr keptAlive(this);
    // The flag is cleared before the menu acts, because the button's handler may already take the
    // screen down.
    if (std::exchange(isTouchOnMenu, false)) readMenu->onTouchEnded(touch, event);
}

void ChapterCompletedMenu::onTouchCancelled(EngineTouch* touch, EngineEvent* event) {
    recap->onTouchCancelled(touch, event);
    if (std::exchange(isTouchOnMenu, false)) readMenu->onTouchCancelled(touch, event);
}

void ChapterCompletedMenu::nextChapterClicked() {
    // Asked again at the click, so the button follows the season's state as it is now. Going home
    // is not logged as "Play Now".
    if (shouldReturnToMainMenu()) return HudHeader::get()->homeClicked();

    StoryReadingController::get()->readNextChapter();
    AnalyticsController::buttonClicked("Play Now", "", kAnalyticsPlacement);
}

void ChapterCompletedMenu::theEndClicked() {
    AnalyticsController::buttonClicked("The End", "", kAnalyticsPlacement);
    EngineNotificationCenter::get().postNotification(kNotificationShowMainMenu);
}

void ChapterCompletedMenu::crossPromoClicked() {
    HudLayer::get()->showMenu(CrossPromoPopup::create(seasonId), true);
}

/*
 * Builds the loading screen of a chapter, follows the download through notifications and hands
 * over to the story reader. Progress messages move the bar; at 100 the screen creates the stage's
 * picture preparation, polls it each tick if it is not ready yet, and then starts the chapter and
 * closes. A dismissed download leads to an alert instead, whose button goes to the main menu. The
 * picture preparation also marks that finishing has begun, so a repeated 100 does not begin it
 * twice.
 */
#include "story/flow/StoryLoadingMenu.h"

#include <algorithm>

#include "backend/client/OrbNotifications.h"
#include "backend/downloads/DownloadChapterController.h"
#include "backend/downloads/DownloaderController.h"
#include "core/alerts/Native.h"
#include "core/alerts/NativeAlert.h"
#include "core/alerts/StorageAlerts.h"
#include "core/app/AppSettings.h"
#include "core/app/ApplicationShell.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/text/EngineLabel.h"
#include "story/flow/ChapterStartPreparation.h"
#include "story/flow/StoryReadingController.h"
#include "story/pictures/ContentController.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr int kComplete = 100;
constexpr float kTipSeconds = 4;

// Puts the number into the translated text: "[INDEX] %" with 40 gives "40 %" where the translation
// keeps that form.
std::string numbered(const std::string& key, int number) {
    return translateAndReplace(key, "[INDEX]", std::to_string(number));
}

}  // namespace

NativeAlert chapterUnavailableAlert() {
    return {"Oops", "Something went wrong. This chapter is not available yet. Check again later!", {{"Ok"}}};
}

StoryLoadingMenu* StoryLoadingMenu::create(int seasonId, int conversationId, int chapterIndex) {
    return createObjectFunction<StoryLoadingMenu>(seasonId, conversationId, chapterIndex);
}

StoryLoadingMenu::StoryLoadingMenu() = default;
StoryLoadingMenu::~StoryLoadingMenu() = default;

bool StoryLoadingMenu::init(int season, int conversation, int index) {
    const auto* profile = GameProfile::find<SeasonProfile>(season);
    // A season without a profile, or a layout that does not load, fails here, before observers are
    // added or the last story is changed.
    if (!profile || !LuxLayer::init("StoryLoadingMenu.plist", false, MenuDisplayMode::Custom)) return false;

    // The ids are stored first because setAppearance looks up the chapter and its season by them.
    seasonId = season;
    conversationId = conversation;
    chapterIndex = index;
    backKeyExits = false;
    setAppearance(*profile);
    setupTips(*profile);
    addObservers();

    // StoryReadingController::continueReadingLastReadSeason reads this pair to find the story and
    // to tell whether a bonus scene was open last.
    GameState::get()->lastStoryId = season;
    GameState::get()->lastChapterId = conversation;
    return true;
}

void StoryLoadingMenu::addObservers() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &StoryLoadingMenu::start, kNotificationSessionEstablished);
    center.addObserver(this, kNotificationStoryLoadingDismissed, [this](EngineRef* object) {
        // An object of another type, or none, gives null here and so leads to the connection
        // alert; the storage alert needs a file that carries a reason.
        const auto* file = dynamic_cast<DismissedFile*>(object);
        if (file && file->notStored) return showNotStoredAlert(*file->notStored);
        showDownloadDismmisedAlert();
    });
    center.addObserver(this, kNotificationStoryLoadingProgress, [this](EngineRef* object) {
        if (const auto* percent = dynamic_cast<EngineInteger*>(object)) setProgress(percent->getValue());
    });
}

void StoryLoadingMenu::onExit() {
    EngineNotificationCenter::get().postNotification(kNotificationStoryLoadingMenusClosed);
    releaseCover();
    LuxLayer::onExit();
}

// The cover is large and shows again only on this screen or the chapter's recap, so it goes with this screen rather
// than stay cached through the chapter. Whatever else draws it keeps it.
void StoryLoadingMenu::releaseCover() {
    const auto* background = layoutNode<EngineSprite>("background");
    const EngineTexture* cover = background ? background->getTexture() : nullptr;
    // The path serves as the cache key, so a texture without one is left alone.
    if (cover && !cover->getPath().empty()) EngineTextureCache::get().releaseTextureForKey(cover->getPath());
}

// What it shows

void StoryLoadingMenu::setAppearance(const SeasonProfile& season) {
    widget->adoptInto(this);
    layoutNode<EngineProgressTimer>("loadingProgress")->setPercentage(0);
    layoutNode<EngineLabel>("titleLabel")->setOverflow(TextOverflow::Shrink);

    const auto* conversation = GameProfile::find<ConversationProfile>(conversationId);
    // An owner is what makes the chapter a bonus scene here. It picks one of two exclusive
    // layouts: the character's model, or the row with the episode and chapter numbers.
    const CharacterProfile* owner = StoryReadingController::getCharacterForBonusConversation(conversationId);
    layoutNode("bonusModelHolder")->setVisible(owner != nullptr);
    layoutNode("episodeChapterNode")->setVisible(owner == nullptr);
    if (owner) {
        showBonusScene(conversation, *owner);
    } else {
        showChapter(season);
    }
    setLabel("chapterDescription", conversation ? conversation->shortDescription : "");
}

void StoryLoadingMenu::showBonusScene(const ConversationProfile* conversation, const CharacterProfile& character) {
    setLabel("titleLabel", conversation ? conversation->title + ' ' : "");
    layoutNode<EngineLabel>("titleLabel")->setVerticalAlignment(TextVAlignment::Bottom);
    addCastImage(layoutNode("bonusModelHolder"), character.profileId, seasonId, false, character.gender, false);
    setBackground("bonus_scene_background.jpg");
}

void StoryLoadingMenu::showChapter(const SeasonProfile& season) {
    const SeasonState* state = GameState::findSeason(seasonId);
    // The stored indexes count from zero, so an episode index of 2 is shown as "Episode 3". A
    // season that has no state yet shows episode 1 and chapter 1.
    const int episodeIndex = state ? state->episodeIndex : 0;
    setLabel("episodeNumber", numbered("Episode [INDEX]", episodeIndex + 1));
    setLabel("chapterNumber", numbered("Chapter [INDEX]", (state ? state->conversationIndex : 0) + 1));

    EngineNode* row = layoutNode("episodeChapterNode");
    EngineNode* chapter = layoutNode("chapterNumber");
    // The labels have their texts by now, which the widths depend on. With the chapter label at x
    // 10 and an episode label 120 wide, it moves to 130; if it is itself 90 wide, the row becomes
    // 220. The shift adds to the current position, so a second call on the same screen would move
    // the label again.
    chapter->setPositionX(chapter->getPositionX() + layoutNode("episodeNumber")->getContentSize().width);
    row->setContentSize({chapter->getPositionX() + chapter->getContentSize().width, row->getContentSize().height});

    const EpisodeProfile* episode = season.getEpisodeProfile(episodeIndex);
    setLabel("titleLabel", episode ? episode->title : "");
    // A cover id of 12 gives "12_cover_large.png". Without an episode record the background keeps
    // what the layout gave it.
    if (episode) setBackground(std::to_string(largeCoverIdOfEpisode(episode->profileId)) + "_cover_large.png");
}

void StoryLoadingMenu::setBackground(const std::string& fileName) {
    layoutNode<EngineSprite>("background")->setTexture(fileName, LuxNodeFactory::kPictureKeeping);
}

void StoryLoadingMenu::setupTips(const SeasonProfile& season) {
    tips = season.tips;
    if (const Parameters* parameters = Parameters::get()) {
        std::ranges::move(parameters->getTips(season.tipsLocalized), std::back_inserter(tips));
    }
    // Called once directly, so that the first tip shows at once and not only after the first
    // interval.
    changeTipLabel();
    schedule(&StoryLoadingMenu::changeTipLabel, ScheduleTiming::every(kTipSeconds));
}

void StoryLoadingMenu::changeTipLabel(float) {
    // Also keeps the modulo below from dividing by zero. With three tips the index runs 0, 1, 2
    // and then 0 again; it stays in range because the list does not change after setupTips.
    if (tips.empty()) return;
    setLabel("loadingLabel", tips[tipIndex]);
    tipIndex = (tipIndex + 1) % tips.size();
}

// The download

void StoryLoadingMenu::start() {
    DownloadChapterController::get()->startChapterDownloading(conversationId, seasonId, chapterIndex);
}

void StoryLoadingMenu::setProgress(int percent) {
    // Zero and negative values leave the bar and label as they were. Values over 100 are cut, so
    // 130 is shown as 100 and finishes the loading like 100 does.
    if (percent <= 0) return;
    percent = std::min(percent, kComplete);

    layoutNode<EngineProgressTimer>("loadingProgress")->setPercentage(static_cast<float>(percent));
    setLabel("loadingProgressLabel", numbered("[INDEX] %", percent));
    if (percent < kComplete) return;

    layoutNode("loadingProgressLabel")->setColor(EngineColor3B::WHITE);
    finishLoading();
}

// In the background the screen stays at 100 %. The connection that is made on return starts the download again.
// The stage's first pictures are decoded and given their storage while this screen still shows, so that the stage's
// first frame has none of that to do.
void StoryLoadingMenu::finishLoading() {
    // Has to return before stagePictures is set. Otherwise the check below would turn away the 100
    // that comes after the return, and the chapter would not begin.
    if (ApplicationShell::get().isInBackground()) return;
    // A further 100 while the pictures are awaited must not replace the preparation, which would
    // start its waiting time over.
    if (stagePictures) return;

    stagePictures = std::make_unique<ChapterStartPreparation>(seasonId, conversationId);
    // Zero seconds only asks whether the pictures are there already, as when they were cached and
    // uploaded before or the place has none.
    if (stagePictures->isReady(0)) return startChapterAndExitMenu();
    schedule(&StoryLoadingMenu::awaitStagePictures);
}

void StoryLoadingMenu::awaitStagePictures(float dt) {
    // isReady comes first so that its time is counted in the background too. If the wait ends
    // there, the method stays scheduled and the chapter begins on a later tick in the foreground.
    if (!stagePictures->isReady(dt) || ApplicationShell::get().isInBackground()) return;
    unschedule(&StoryLoadingMenu::awaitStagePictures);
    startChapterAndExitMenu();
}

void StoryLoadingMenu::startChapterAndExitMenu() {
    // Closing the screen, or a receiver of the notification below, may drop the last reference to
    // it while this method still runs.
    const AutoManagedPtr<StoryLoadingMenu> keepAlive(this);
    // From here on, late progress, a dismissed download or a new session must not start the
    // chapter again or raise an alert over it.
    EngineNotificationCenter::get().removeAllObservers(this);
    cancelOfflineAlert();

    auto* conversation = GameProfile::find<ConversationProfile>(conversationId);
    // The screen stays open under this alert, and its button is then the way out to the main menu.
    if (!conversation || conversation->getInstructions().empty())
        return showAlertLeadingHome(chapterUnavailableAlert());

    EngineNotificationCenter::get().postNotification(kNotificationChapterWillStart);
    StoryReadingController* reader = StoryReadingController::get();
    // The screen's stagePictures still holds the textures during this call, so the stage can take
    // them from the cache before the screen goes and releases its hold.
    if (reader && !ApplicationShell::get().isInBackground()) reader->resumeStory(seasonId, conversationId);
    exitMenu();
}

void StoryLoadingMenu::showDownloadDismmisedAlert() {
    showAlertLeadingHome({"Oops",
                          "There was a problem connecting to our servers. Please ensure you are using a stable "
                          "connection. If you continue to encounter this issue, please reach out to Customer Support "
                          "at " +
                              AppSettings::get().helpAddress,
                          {{"Ok"}}});
}

void StoryLoadingMenu::showNotStoredAlert(WriteOutcome why) {
    showAlertLeadingHome(StorageAlerts::chapterNotStored(why));
}

// Only its button lets the player leave this screen. So when another dialog is up, such as the one about progress that
// the same full disk brings, it waits for that one to close rather than be lost.
void StoryLoadingMenu::showAlertLeadingHome(const NativeAlert& alert) {
    // The flag is set in the callback and not here, because the alert may still be waiting for
    // another dialog to close.
    showAlertWhenScreenFree(*this, *this, alert, [this] { offlineAlertShown = true; });
}

void StoryLoadingMenu::cancelOfflineAlert() {
    // cancelAlert is not told which alert to close, so the flag limits it to the time when this
    // screen's own is up. Clearing the flag in the same step makes a second call harmless.
    if (std::exchange(offlineAlertShown, false)) Native::cancelAlert();
}

void StoryLoadingMenu::alertViewClickedButtonAtIndex(int) {
    // The button has already closed the dialog, so there is nothing left for cancelOfflineAlert to
    // cancel.
    offlineAlertShown = false;
    exitMenu();
    // StoryReadingController listens for this and runs its return from the chapter.
    EngineNotificationCenter::get().postNotification(kNotificationShowMainMenu);
}

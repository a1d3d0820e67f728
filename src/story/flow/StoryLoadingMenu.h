#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/alerts/AlertViewDelegate.h"
#include "platform/files/FileAccess.h"
#include "ui/screen/LuxLayer.h"

class ChapterStartPreparation;
class ConversationProfile;
struct CharacterProfile;
struct NativeAlert;
struct SeasonProfile;

/// The alert that tells the player that a chapter has no record or no script yet.
NativeAlert chapterUnavailableAlert();

/// Shows a chapter's cover, its title and some tips while its files are downloaded, and then starts it. It hangs in
/// the HUD's story node, outside the menu queue. GL thread only.
class StoryLoadingMenu : public LuxLayer, public AlertViewDelegate {
public:
    static StoryLoadingMenu* create(int seasonId, int conversationId, int chapterIndex);
    StoryLoadingMenu();
    ~StoryLoadingMenu() override;
    using LuxLayer::init;
    virtual bool init(int season, int conversation, int index);
    void onExit() override;
    MenuType getType() const override { return MenuType::StoryLoadingMenu; }
    MenuHandler getHandleForSelector(std::string_view /*name*/) override { return &LuxLayer::exitMenu; }

    /// Starts the download, or starts it again. When nothing is missing and the stage's first pictures are ready,
    /// the chapter begins inside this call.
    void start();
    /// At 100 the chapter begins once the stage's first pictures are ready, unless the game is in the background.
    void setProgress(int percent);
    void finishLoading();
    void startChapterAndExitMenu();

    void showDownloadDismmisedAlert();
    /// In place of the alert above, for a file that arrived and could not be kept on the device.
    void showNotStoredAlert(WriteOutcome why);
    void cancelOfflineAlert();
    /// Either alert's button leads to the main menu.
    void alertViewClickedButtonAtIndex(int buttonIndex) override;

private:
    void setAppearance(const SeasonProfile& season);
    void showBonusScene(const ConversationProfile* conversation, const CharacterProfile& character);
    void showChapter(const SeasonProfile& season);
    void setBackground(const std::string& fileName);
    void setupTips(const SeasonProfile& season);
    void changeTipLabel(float = 0);
    void addObservers();
    void awaitStagePictures(float dt);
    void showAlertLeadingHome(const NativeAlert& alert);
    void releaseCover();

    int seasonId = 0;
    int conversationId = 0;
    int chapterIndex = 0;
    std::vector<std::string> tips;
    std::size_t tipIndex = 0;
    bool offlineAlertShown = false;
    std::unique_ptr<ChapterStartPreparation> stagePictures;
};

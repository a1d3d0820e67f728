/*
 * Implements the interfaces through which engine, UI and model code reach the game's current
 * controllers, and installs them. The Wiring constructor builds one Answers object and gives the
 * address of each member to the install function of its interface, next to the application shell
 * itself. Many answers look up a singleton at the moment of the call, and do nothing or return a
 * neutral value when it is absent.
 */
#include "app/Wiring.h"

#include "backend/BackendModelAnalytics.h"
#include "backend/BackendModelServer.h"
#include "backend/downloads/DownloaderController.h"
#include "core/app/ApplicationShell.h"
#include "core/device/UserLocale.h"
#include "core/threads/ThreadController.h"
#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "menus/hud/MainLayer.h"
#include "menus/popups/AppRatingPopup.h"
#include "menus/rewards/RewardPopUp.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/data/Parameters.h"
#include "model/host/ModelScreens.h"
#include "model/localization/LocalizationController.h"
#include "model/state/GameSettingsState.h"
#include "platform/base/EngineHooks.h"
#include "reading/banners/InGameNotificationController.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/pictures/ContentController.h"
#include "ui/UiHost.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/sound/SoundManager.h"

namespace {

class GameEngineHooks : public EngineHooks {
    // The leading :: picks the global function. Without it this method, and the one below, would
    // call itself without end.
    std::string translate(const std::string& key) override { return ::translate(key); }
    std::string getUserLanguageCode() override { return ::getUserLanguageCode(); }

    std::string getAppliedLanguageCode() override {
        const LocalizationController* localization = LocalizationController::get();
        return localization ? localization->getAppliedLanguageCode() : kDefaultLanguageCode;
    }

    void playClick(const std::string& soundName) override {
        if (SoundManager* sound = SoundManager::get()) sound->playEffect(soundName);
    }

    // Unlike the sound and localization lookups this has no fallback, so GameSettingsState must
    // exist before the engine asks.
    bool isHapticFeedbackOn() override { return GameSettingsState::get()->isHapticFeedbackOn; }

    void releaseAtlas(SkeletonAtlas* atlas) override { AtlasCache::disposeOfAtlas(atlas); }

    void runInBackground(std::function<void()> work) override {
        if (ThreadController::get()) {
            ThreadController::get()->runInBackground(std::move(work));
        } else {
            // Without a ThreadController the work runs on the calling thread and is done on
            // return. Callers may therefore neither count on it being finished nor on it being
            // still pending.
            work();
        }
    }
};

class GameUiHost : public UiHost {
    float getMusicVolume() override { return GameSettingsState::get()->musicVolume; }
    float getSoundEffectsVolume() override { return GameSettingsState::get()->soundEffectsVolume; }
    const EngineValueMap& getParameters() override { return Parameters::getParameters(); }

    bool isDownloadItemDownloaded(int itemId) override {
        return DownloaderController::areDownloadItemsDownloaded({itemId});
    }

    EngineNode* findMainLayerNode(std::string_view name) override {
        const MainLayer* main = MainLayer::get();
        // Null means either that there is no main layer or that it has no such node, and callers
        // cannot tell the two apart.
        return main ? main->getWidget()->findNode(name) : nullptr;
    }

    void setHeaderVisible(bool visible) override {
        if (HudHeader* header = HudHeader::get()) header->setRootMenuVisible(visible);
    }

    void setFooterVisible(bool visible) override {
        if (HudLayer* hud = HudLayer::get()) visible ? hud->showFooter() : hud->hideFooter();
    }
};

class GameModelScreens : public ModelScreens {
    AutoManagedPtr<EngineRef> createContentController() override { return makeManaged<ContentController>(); }
    AutoManagedPtr<EngineRef> createInGameNotificationController() override {
        return makeManaged<InGameNotificationController>();
    }

    void removeProfilePicture(int castId, int seasonId) override {
        if (ContentController* pictures = ContentController::get()) pictures->removeProfilePicture(castId, seasonId);
    }

    int getActiveSeasonId() override {
        const StoryReadingController* reader = StoryReadingController::get();
        // Zero stands for no season, both when no reader exists and when the reader reports kNone,
        // so kNone itself does not get through to the model.
        return reader && reader->getSeasonId() != StoryReadingController::kNone ? reader->getSeasonId() : 0;
    }

    void refreshReadingState() override {
        if (StoryReadingController* reader = StoryReadingController::get()) reader->refreshState();
    }

    bool isSkippingDialogue() override {
        const StoryReadingController* reader = StoryReadingController::get();
        return reader && reader->isSkipping();
    }

    // There are three outcomes: no reader gives nullopt, a reader without an engine gives the text
    // unchanged, and with both the engine expands it. The caller can thus tell "no story is open"
    // from "nothing to expand".
    std::optional<std::string> expandNotes(const std::string& text) override {
        if (!StoryReadingController::get()) return std::nullopt;
        const StoryEngine* engine = StoryEngine::get();
        return engine ? engine->expanded(text) : text;
    }

    void setGalleryNotificatorVisibility(bool visible) override {
        if (HudHeader* header = HudHeader::get()) header->setGalleryNotificatorVisibility(visible);
    }

    // The mark appears in two places, the header and the player's own entry in the home menu. Each
    // is looked up by itself, so one is updated even while the other is absent.
    void setRewardsNotificatorVisibility(bool visible) override {
        if (HudHeader* header = HudHeader::get()) header->setRewardsNotificatorVisibility(visible);
        if (MainMenuLayer* home = MainMenuLayer::get()) home->updateCastNotificatorVisibility(kPlayerId, visible);
    }

    void showUrgentMenu(LuxLayer* menu) override {
        // The second argument is the queue flag, as the call in showMenu shows, so an urgent menu
        // is not queued.
        if (HudLayer* hud = HudLayer::get()) hud->showMenu(menu, false, false, 1);
    }

    void showMenu(LuxLayer* menu, bool queue) override {
        if (HudLayer* hud = HudLayer::get()) hud->showMenu(menu, queue);
    }

    void showRewardPopup(const RewardPopupRequest& request, bool queue) override {
        // The binding goes by the order of the members in RewardPopupRequest, so swapping two of
        // the same type there would swap them here without a compile error.
        const auto& [title, text, reward, buttonLabel, onCollected] = request;
        // The popup is created before showMenu looks for the HudLayer, so without one it is built
        // and not shown.
        showMenu(RewardPopUp::create(title, text, reward, buttonLabel, onCollected), queue);
    }

    void showRatingPopup(AppRater& rater, const std::string& title, const std::string& text) override {
        showMenu(AppRatingPopup::create(&rater, title, text, MenuDisplayMode::FullScreen), true);
    }

    bool showTutorial(TutorialType type, const std::function<void()>& onClose, bool force, bool queue) override {
        return TutorialMenu::show(type, onClose, force, queue);
    }
};

}  // namespace

/// Each of them unplugs itself when it is destroyed.
struct Wiring::Answers {
    // Members are destroyed in reverse order, so analytics goes first and the engine hooks last.
    GameEngineHooks engine;
    GameUiHost ui;
    GameModelScreens screens;
    BackendModelServer server;
    BackendModelAnalytics analytics;
};

// Answers is complete before the body runs, so each install gets the address of a finished object.
// It sits on the heap and keeps that address until the Wiring is destroyed.
Wiring::Wiring(ApplicationShell& application) : answers(std::make_unique<Answers>()) {
    ApplicationShell::install(&application);
    EngineHooks::install(&answers->engine);
    UiHost::install(&answers->ui);
    ModelScreens::install(&answers->screens);
    ModelServer::install(&answers->server);
    ModelAnalytics::install(&answers->analytics);
}

// Defaulted here and not in the header, because deleting through the unique_ptr needs the full
// definition of Answers.
Wiring::~Wiring() = default;

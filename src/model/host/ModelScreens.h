#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/host/Pluggable.h"
#include "model/rewards/RewardData.h"
#include "platform/base/AutoManagedPtr.h"

class AppRater;
class LuxLayer;
enum class TutorialType;

/// What the popup that hands over a reward shows.
struct RewardPopupRequest {
    std::string title;
    std::string text;
    RewardData reward;
    std::string buttonLabel;
    std::function<void()> onCollected;
};

/// Everything the model asks of the story and the screens. By default there is no game scene, so nothing is open and
/// nothing is shown. GL thread only, except while a worker loads a save and the GL thread waits for it.
class ModelScreens : public Pluggable<ModelScreens> {
public:
    /// The two controllers of higher layers that each `GameState` owns.
    virtual AutoManagedPtr<EngineRef> createContentController() { return nullptr; }
    virtual AutoManagedPtr<EngineRef> createInGameNotificationController() { return nullptr; }
    /// A cast member's look has changed, so their avatar picture is out of date.
    virtual void removeProfilePicture(int /*castId*/, int /*seasonId*/) {}

    /// The reading controller's season; 0 when it has none.
    virtual int getActiveSeasonId() { return 0; }
    /// Copies the live stage into the open chapter's `ConversationState`.
    virtual void refreshReadingState() {}
    virtual bool isSkippingDialogue() { return false; }
    /// Nothing without a reading controller. With one, the text as the active story engine expands it, or unchanged
    /// when no engine is active.
    virtual std::optional<std::string> expandNotes(const std::string& /*text*/) { return std::nullopt; }

    /// These two do nothing without a HUD header. The second also sets the badge on the player's cast cell.
    virtual void setGalleryNotificatorVisibility(bool /*visible*/) {}
    virtual void setRewardsNotificatorVisibility(bool /*visible*/) {}

    /// Shows a menu at once, ahead of those that wait: unqueued, with priority 1 and no duplicates.
    virtual void showUrgentMenu(LuxLayer* /*menu*/) {}
    /// The popups go through the HUD's menu queue, with priority 0 and no duplicates.
    virtual void showMenu(LuxLayer* /*menu*/, bool /*queue*/) {}
    virtual void showRewardPopup(const RewardPopupRequest& /*request*/, bool /*queue*/) {}
    virtual void showRatingPopup(AppRater& /*rater*/, const std::string& /*title*/, const std::string& /*text*/) {}
    /// True when the tutorial is up or waiting, and will run `onClose`. False leaves that to the caller.
    virtual bool showTutorial(TutorialType /*type*/, const std::function<void()>& /*onClose*/, bool /*force*/,
                              bool /*queue*/) {
        return false;
    }
};

#pragma once

#include "platform/base/EngineValue.h"
#include "ui/nodes/HiddenPictures.h"
#include "ui/screen/LuxLayer.h"

class EngineLabel;
class EngineProgressTimer;

/// What the player sees while the game loads: the publisher's splash at first, then the logo, a changing tip and the
/// progress bar. GL thread only.
class LoadingSceneProgress : public LuxLayer {
public:
    static constexpr const char* kFinishedNotification = "kNotificationLoadingProgressFinished";
    static constexpr int kSplashTag = 25115;
    /// The first layout that a launch reads; the pack puts it among the others, in the folder `Menu`.
    static constexpr const char* kLayoutFile = "LoadingSceneProgress.plist";

    static LoadingSceneProgress* create() { return createObjectFunction<LoadingSceneProgress>(); }
    /// For a screen that is so many pixels wide.
    static std::string getSplashImageName(float screenWidth);

    using LuxLayer::init;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setProgress(int percentage);
    void resetProgress();
    void showProgress();

private:
    void setAppearance();
    void showSplash();
    void removeSplash(float = 0);
    void onUILocalizationReady();
    void resetLanguageElements();
    void loadTipsFromDisk();
    void changeLabel(float = 0);
    void fitLogo();

    EngineValueVector tips;
    std::size_t tipIndex = 0;

    AutoManagedPtr<EngineNode> rootNode;
    AutoManagedPtr<EngineProgressTimer> progressTimer;
    AutoManagedPtr<EngineNode> progressNode;
    AutoManagedPtr<EngineSprite> logo;
    /// The logo's scale where its picture has room to show whole.
    float logoScale = 1;
    AutoManagedPtr<EngineLabel> copyrightLabel;
    /// The backdrop, while the game covers this screen.
    HiddenPictures hiddenPictures;
};

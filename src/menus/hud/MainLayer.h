#pragma once

#include "ui/screen/LuxLayer.h"

class HudLayer;
class MainMenuLayer;

/// The root of everything over the stage. Its layout's named nodes are where the home screen, the reading screen, the
/// queued screens and the HUD's bars hang. GL thread only.
class MainLayer : public LuxLayer {
public:
    /// Null without a game scene, and while that is being built or torn down.
    static MainLayer* get();
    static MainLayer* create() { return createObjectFunction<MainLayer>(); }
    static EngineSize mainlayerSize();

    using LuxLayer::init;
    bool init() override;
    /// Builds the HUD and the home screen.
    void setAppearance();

    HudLayer* getHud() const { return hud; }
    MainMenuLayer* getMainMenu() const { return mainMenu; }
    /// The season that the home screen shows.
    int getSeasonId() const;
    EngineSprite* getDiamondWithIndex(int index) const;

    /// Puts the home screen away while a chapter is read, and brings it back.
    void hide();
    void show();
    void exitMenu();

    // The home screen gets its touches through this layer, and none while a queued screen shows.

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    LuxLayer* touchableHomeScreen() const;

    AutoManagedPtr<HudLayer> hud;
    AutoManagedPtr<MainMenuLayer> mainMenu;
};

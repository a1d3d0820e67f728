#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout/LuxWidget.h"
#include "ui/screen/MenuType.h"
#include "ui/touch/TouchBlock.h"
#include "ui/touch/TouchableLayer.h"

class EngineFiniteTimeAction;
class EngineSprite;

/// Every screen posts these, with itself as the object.
inline constexpr char kNotificationLuxLayerOnEnter[] = "NotificationLuxLayerOnEnter";
inline constexpr char kNotificationLuxLayerOnExit[] = "NotificationLuxLayerOnExit";

/// The base of every screen, popup, bubble and bar: it builds a layout, answers its buttons, dims what lies behind it,
/// and leaves after an exit animation. GL thread only.
///
/// A screen's `init` calls this class's with its layout, moves the nodes into itself (`widget->adoptInto(this)`), and
/// finds those it works with by `layoutNode`. It closes itself with `exitMenu`.
class LuxLayer : public TouchableLayer, public LuxResponder {
public:
    /// The device scale, by which screens multiply their distances. Set when the first screen is initialised.
    static inline float ipadRetinaScaleFactor = 1;

    static LuxLayer* create(const std::string& layoutFile, bool withBlackOverlay, MenuDisplayMode mode,
                            const EngineSize& size = {});
    LuxLayer();
    ~LuxLayer() override;
    using TouchableLayer::init;
    /// `size` counts only in the custom mode. An empty file name builds no layout.
    virtual bool init(const std::string& layoutFile, bool withBlackOverlay, MenuDisplayMode mode,
                      const EngineSize& size = {});

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(EngineTouch*, EngineEvent*) override { return claimsTouches; }

    MenuHandler getHandleForSelector(std::string_view /*name*/) override { return {}; }
    EngineRef* getTarget() override { return this; }
    virtual MenuType getType() const { return MenuType::Plain; }
    int getQueueSlot() const { return queueSlot; }

    // The layout

    LuxWidget* getWidget() const { return widget.get(); }
    /// The layout file that the screen was built from; empty for a screen without one.
    const std::string& getLayoutFile() const { return widgetName; }
    /// The named node, never null. Where the layout lacks it, a hidden stand-in takes its place and runs its actions,
    /// so the screen leaves that piece out and still finishes what it does.
    template <class T = EngineNode>
    T* layoutNode(std::string_view name) {
        if (T* node = widget ? widget->getNode<T>(name) : nullptr) return node;
        T* standIn = makeAutoreleased<T>();
        keepStandIn(*standIn);
        return standIn;
    }
    /// Shows `text` as it is, without translation.
    void setLabel(std::string_view nodeName, const std::string& text);

    // Coming and going

    virtual void appear();
    /// Stops listening, runs the exit animation, and leaves the parent when that is over.
    void exitMenu();
    /// Starts the exit animation and returns how long it lasts.
    virtual float runExitMenuActions() { return 0; }
    virtual void backButtonPressedHandler() { exitMenu(); }

    // The black overlay

    void addOverlay(int fromOpacity, int toOpacity, int zOrder, float duration);
    void hideBlackOverlay();
    virtual void removeBlackOverlay(EngineSprite* overlay);
    virtual void animateOverlayFadeOut(EngineSprite* overlay, float duration, float delay);

    // Blocking touches

    /// Blocks the whole screen until the matching `unblockScreen`, or until this layer leaves the scene.
    void blockScreen() { screenBlocks.emplace_back(*this); }
    /// Does nothing when this layer holds no block.
    void unblockScreen();
    /// The counted block with no holder, which only the matching enable lifts. Prefer the two above, or a `TouchBlock`.
    static void setTouchEnabledOnScreen(bool enabled);
    static void forceRemoveScreenTouchFilter();
    /// A counted block of this layer and of what lies below it.
    void setTouchEnabledOnLayer(bool enabled);
    void forceRemoveLayerTouchFilter();

    // The main layer's loading wheel, which blocks the screen and shows only when the wait gets long

    static void animateLoading();
    static void startLoadingAnimation();
    static void stopLoadingAnimation();
    static EngineFiniteTimeAction* createDiamondAction(int index);

    // The window

    static void initializeFactors();
    static LuxLoadingSettings getDefaultLuxSetting() { return LuxLoadingSettings::forThisDevice(); }
    static float getTopNotchOffset();
    static float getBottomPaddingOffset();
    static EngineSize getSizeForMenuDisplayMode(MenuDisplayMode mode);
    static float getPositionYForMenuDisplayMode(MenuDisplayMode mode);

    // What the menu queue and the HUD read, and a screen sets in its `init`

    bool shownByMenuQueue = false;
    int queueSlot = 0;
    bool showExitButton = false;
    bool hideAllReturnButtons = false;
    bool backKeyExits = true;
    bool claimsTouches = true;
    bool appearOnEnter = false;
    bool blackOverlayOnEnter = false;
    /// While the exit animation runs.
    bool isExiting = false;
    MenuDisplayMode displayMode = MenuDisplayMode::Custom;
    HeaderOverlayType headerOverlayType = HeaderOverlayType::Full;

protected:
    virtual void loadLuxManager(const std::string& layoutFile, const EngineSize& size);

    std::string widgetName;
    /// Shared, because the parts of a screen may work on one layout.
    std::shared_ptr<LuxWidget> widget;
    AutoManagedPtr<EngineSprite> blackOverlay;

private:
    void stopListening();
    void keepStandIn(EngineNode& standIn);

    Children standIns;
    std::vector<TouchBlock> screenBlocks;
    int layerTouchDisableCount = 0;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/records/TutorialProfile.h"
#include "ui/screen/LuxLayer.h"

/// One tutorial, page by page. Ask `TutorialController` for it. GL thread only.
class TutorialMenu : public LuxLayer {
public:
    /// Puts it up, or into the queue; `onClose` then runs when it leaves the screen, however it was closed. False, and
    /// nothing happens, without a HUD or a page, and while another tutorial is up or waiting.
    static bool show(TutorialType type, std::function<void()> onClose, bool force, bool queue);

    static TutorialMenu* create(TutorialType type, std::function<void()> onClose, MenuDisplayMode mode, bool force) {
        return createObjectFunction<TutorialMenu>(type, std::move(onClose), mode, force);
    }
    using LuxLayer::init;
    bool init(TutorialType type, std::function<void()> completion, MenuDisplayMode mode, bool force);
    MenuType getType() const override { return MenuType::TutorialMenu; }

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    float runExitMenuActions() override;

    /// Replaces each "[g:he/she/they]" by the player's variant; for texts shown outside a chapter.
    static void expand(std::string& text);

private:
    void setAppearance(bool force, const std::string& name);
    void setDots();
    void setStageAppearance();
    void reportStage() const;
    void animateStageSwitch();
    /// The prompt shows once the page has stayed a while without a tap.
    void scheduleTapToContinue();
    void unscheduleTapToContinue();
    void showTapToContinue(float) { animateTapToContinue(true); }
    void hideTapToContinue() { animateTapToContinue(false); }
    void animateTapToContinue(bool show);

    std::vector<TutorialStage> stages;
    int currentStage = 0;
    std::string analyticsName;
    std::function<void()> onClose;
};

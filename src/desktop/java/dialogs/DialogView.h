#pragma once

#include <optional>

#include "desktop/java/dialogs/DialogTexts.h"
#include "platform/scene/EngineLayer.h"

/// A system dialog as a card over the dimmed game. It takes every touch and the back key, and only notes what the
/// player chose; `DesktopDialogs` acts on that between frames. GL thread only.
class DialogView : public EngineLayer {
public:
    /// The names of the nodes are this one, and this one followed by "Button0" to "Button2".
    static constexpr const char* kNodeName = "nativeDialog";

    /// `backButton` is the button that the back key presses, if any.
    static DialogView* create(const DialogTexts& texts, std::optional<int> backButton);
    using EngineLayer::init;
    bool init(const DialogTexts& texts, std::optional<int> backButton);

    /// The first choice is final.
    std::optional<int> getChoice() const { return choice; }
    /// Null for a button that is left out.
    EngineNode* getButton(int index) const;
    /// Moves the entrance on. The host calls it, since a system dialog does not stop when the game pauses.
    void animateEntrance();

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;
    void onKeyReleased(EngineKeyCode key, EngineEvent* event) override;

private:
    /// A finger that landed on a button.
    struct Press {
        int finger = 0;
        int button = 0;
    };

    void addCard(const DialogTexts& texts);
    bool isPressedBy(const EngineTouch* touch) const;
    void showPressed(bool pressed);

    AutoManagedPtr<EngineNode> card;
    float cardScale = 1;
    double openedAt = 0;
    std::optional<int> backButton;
    std::optional<Press> press;
    std::optional<int> choice;
};

#pragma once

#include <functional>
#include <string>

#include "ui/screen/LuxLayer.h"

/// The show's own colours, in which its cards are tinted.
namespace OverlayColor {
inline constexpr EngineColor3B kPink{235, 0, 193};
inline constexpr EngineColor3B kGreen{118, 255, 1};
inline constexpr EngineColor3B kPurple{150, 0, 255};
inline constexpr EngineColor3B kCyan{9, 255, 249};
inline constexpr EngineColor3B kBlue{71, 1, 247};
}  // namespace OverlayColor

/// A full-screen card that lies over the story for a moment. On entering the scene it builds its look and plays its
/// timeline; at the end it calls its completion, which may be empty, and removes itself. GL thread only.
class BaseConversationOverlay : public LuxLayer {
public:
    using Completion = std::function<void()>;

    /// Where the story node takes overlays.
    static constexpr int kZOrder = 15;

    using LuxLayer::init;
    bool init(Completion onFinished);
    void onEnter() override;
    void onExit() override;
    MenuType getType() const override { return MenuType::ConversationOverlay; }

protected:
    virtual void setAppearance() {}
    virtual std::string getPlistName() const = 0;
    virtual void animateEnter() = 0;

    /// "bg" fades in, "content" slides in from the right, and after `hold` seconds all fades out.
    void animateEnterEndExit(float hold);
    /// Finishes after `delay`, and after a fade of that length if one is given.
    void finishAfter(float delay, float fadeSeconds = 0);
    /// Fades a node in from clear to the opacity that it has now.
    static void fadeBackIn(EngineNode* node, float delay, float seconds);
    /// Shows the translation of `text`.
    void showText(std::string_view labelName, const std::string& text);
    static void playJingle(const std::string& fileName);

private:
    void finish();

    Completion completion;
};

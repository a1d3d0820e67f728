/*
 * Shows a menu item as text and turns its state into looks. Selecting and unselecting go through
 * zoomTo, which runs one tagged scale action measured from restingScale; enabling and disabling
 * switch the label between enabledColor and grey. The item copies the label's content size
 * whenever the label or its text is set here, so the area to tap follows the text.
 */
#include "platform/input/EngineMenuItemLabel.h"

#include <limits>

#include "platform/actions/ShapeActions.h"
#include "platform/text/EngineLabel.h"

namespace {

/// Far from the tags that screens give their own actions.
constexpr int kZoomTag = std::numeric_limits<int>::min();
constexpr float kZoomSeconds = 0.1f;

}  // namespace

EngineMenuItemLabel* EngineMenuItemLabel::create(EngineLabel* text, Callback onActivated) {
    return createObjectFunction<EngineMenuItemLabel>(text, std::move(onActivated));
}

EngineMenuItemLabel::EngineMenuItemLabel() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool EngineMenuItemLabel::init(EngineLabel* text, Callback onActivated) {
    setLabel(text);
    return init(std::move(onActivated));
}

void EngineMenuItemLabel::setLabel(EngineLabel* text) {
    if (text == label.get()) return;

    removeChild(label);
    label = text;
    if (!text) return;

    enabledColor = text->getColor();
    text->setAnchorPoint(EngineVec2::ZERO);
    setContentSize(text->getContentSize());
    addChild(text);
}

void EngineMenuItemLabel::setString(const std::string& text) {
    if (!label) return;
    label->setString(text);
    setContentSize(label->getContentSize());
}

void EngineMenuItemLabel::setEnabled(bool enable) {
    if (label && enable != isEnabled()) {
        // Remembered on the way to grey, so a colour given after setLabel comes back later; the
        // test for a real change keeps a second disabling from remembering the grey.
        if (!enable) enabledColor = label->getColor();
        label->setColor(enable ? enabledColor : EngineColor3B::GRAY);
    }
    EngineMenuItem::setEnabled(enable);
}

void EngineMenuItemLabel::selected() {
    // A scrolling layer selects its item anew in every frame.
    if (!isEnabled() || isSelected()) return;

    // A running zoom has the scale somewhere in between, so the older value is kept. Caught at 1.1
    // on its way back to 1, the item would otherwise rest at 1.1 and grow to 1.32.
    if (!getActionByTag(kZoomTag)) restingScale = {getScaleX(), getScaleY()};
    EngineMenuItem::selected();
    zoomTo(selectedScaleFactor);
}

void EngineMenuItemLabel::unselected() {
    if (!isSelected()) return;
    EngineMenuItem::unselected();
    zoomTo(1);
}

// The callback may take the item out of the scene, where the zoom back would never finish.
void EngineMenuItemLabel::activate() {
    if (!isSelected() && getActionByTag(kZoomTag)) {
        stopActionByTag(kZoomTag);
        setScale(restingScale.x, restingScale.y);
    }
    EngineMenuItem::activate();
}

void EngineMenuItemLabel::zoomTo(float factor) {
    stopActionByTag(kZoomTag);
    runAction(EngineScaleTo::create(kZoomSeconds, restingScale.x * factor, restingScale.y * factor))->setTag(kZoomTag);
}

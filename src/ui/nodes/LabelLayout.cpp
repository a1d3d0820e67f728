/*
 * Writes amounts and translated texts into labels, then moves or resizes the nodes beside them by
 * the width that results. Widths come either from the label itself once it is filled, or from a
 * throwaway clone with the same font when the text must be measured first. Positions count from
 * left to right, so the neighbours are expected to be anchored to suit.
 */
#include "ui/nodes/LabelLayout.h"

#include <algorithm>

#include "core/text/StringUtils.h"
#include "platform/base/EngineHooks.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

/// A strike reaches a little past its text.
constexpr float kStrikeOverhang = 1.04f;

float widthOf(const EngineNode* node) {
    return node->getBoundingBox().size.width;
}

float measure(const EngineLabel* font, const std::string& text) {
    return cloneLabelTTF(font, text)->getContentSize().width;
}

void showAmount(int amount, EngineLabel* label, EngineLabel* twin) {
    const float height = label->getDimensions().height;
    for (EngineLabel* target : {label, twin}) {
        if (!target) continue;
        // A width of 0 lets the label grow with its text, where a fixed one would hold the old
        // width. The height stays as the layout set it.
        target->setDimensions(0, height);
        target->setValue(amount);
    }
}

}  // namespace

std::string translateAndReplace(const std::string& key, std::string_view placeholder, std::string_view value) {
    return stringReplaceCopy(EngineHooks::get().translate(key), placeholder, value);
}

void translateAndReplace(const std::string& key, std::string_view placeholder, std::string_view value,
                         EngineLabel* label) {
    label->setStringWithoutTranslation(translateAndReplace(key, placeholder, value));
}

EngineValueMap translateMapKeys(const EngineValueMap& map) {
    EngineValueMap translated;
    // If two keys have the same translation, the one visited last wins.
    for (const auto& [key, value] : map) translated[EngineHooks::get().translate(key)] = value;
    return translated;
}

void setRewardLabel(int amount, EngineLabel* label, EngineLabel* twin, EngineNode* icon) {
    showAmount(amount, label, twin);
    // With the label at 10 and 50 wide, an icon 20 wide goes to 60 and the parent becomes 80 wide.
    icon->setPositionX(label->getPositionX() + widthOf(label));
    if (EngineNode* parent = label->getParent()) setContentWidth(parent, icon->getPositionX() + widthOf(icon));
}

void setAmountLabelWithBackground(int amount, EngineLabel* label, EngineLabel* twin, EngineNode* background) {
    // Has to be read before the new amount is shown. A label that goes from 40 to 55 takes a
    // background of 100 to 115, so the margins stay.
    const float widthBefore = widthOf(label);
    showAmount(amount, label, twin);
    setContentWidth(background, background->getContentSize().width + widthOf(label) - widthBefore);
}

void setAmountLabelWithCrossEnd(const std::string& ending, EngineLabel* label, EngineNode* cross) {
    const float textWidth = measure(label, label->getString());
    const float endingWidth = measure(label, ending);
    label->setDimensions(textWidth, label->getDimensions().height);
    // The middle of the ending: in a text 200 wide that ends with 50, the cross goes to 175. A
    // cross 26 wide is then scaled by 1.04 * 50 / 26 = 2.
    cross->setPositionX(textWidth - endingWidth / 2);
    // A cross without width would mean a division by zero, so it keeps its scale.
    if (const float width = cross->getContentSize().width; width > 0) {
        cross->setScaleX(kStrikeOverhang * endingWidth / width);
    }
}

void translatedLabelAndNodeCentering(EngineLabel* label, EngineNode* follower, const EngineNode* limit,
                                     EngineNode* background, const std::string& text) {
    const float width = std::min(measure(label, text), limit->getContentSize().width);
    // For a label 80 wide, a text of 120 and a limit of 100, the change is 20. When it is 0, the
    // follower stays where it is too.
    if (const float change = width - label->getContentSize().width; change != 0) {
        setContentWidth(background, background->getContentSize().width + change);
        label->setDimensions(width, label->getContentSize().height);
        follower->setPositionX(widthOf(background));
    }
    label->setStringWithoutTranslation(text);
}

/*
 * Reads the number lists, single numbers and alignment words of a layout's texts, shortens paths
 * to cache names, and gathers the buttons of several nodes into one menu. The list and alignment
 * parsers report no failure: text that they cannot use leaves a fallback or a default.
 */
#include "ui/layout/LuxUtils.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItem.h"

EngineVec2 LuxUtils::pointFromString(std::string_view text, EngineVec2 fallback) {
    NumberScanner(text).readList(fallback.x, fallback.y);
    return fallback;
}

EngineSize LuxUtils::sizeFromString(std::string_view text, EngineSize fallback) {
    NumberScanner(text).readList(fallback.width, fallback.height);
    // With a fallback of 10 by 20, "40" gives 40 by 40, not 40 by 20.
    if (text.find(',') == std::string_view::npos) fallback.height = fallback.width;
    return fallback;
}

float LuxUtils::floatFromString(std::string_view text) {
    return parseFloat(text);
}

int LuxUtils::intFromString(std::string_view text) {
    return parseInt(text);
}

TextHAlignment LuxUtils::horizontalAlignFromString(std::string_view text) {
    if (text == "right") return TextHAlignment::Right;
    return text == "center" ? TextHAlignment::Center : TextHAlignment::Left;
}

TextVAlignment LuxUtils::verticalAlignFromString(std::string_view text) {
    if (text == "bottom") return TextVAlignment::Bottom;
    return text == "center" ? TextVAlignment::Center : TextVAlignment::Top;
}

EngineColor3B LuxUtils::color3FromString(std::string_view text) {
    EngineColor3B color{255, 255, 255};
    NumberScanner(text).readList(color.r, color.g, color.b);
    return color;
}

void LuxUtils::normalizeNewline(std::string& text) {
    constexpr std::string_view kWritten = "\\n";
    for (auto at = text.find(kWritten); at != std::string::npos; at = text.find(kWritten, at)) {
        // The backslash becomes the break and the n is erased, so two characters shrink to one and
        // the search can go on from the same index.
        text[at] = '\n';
        text.erase(at + 1, 1);
    }
}

std::string LuxUtils::stripExtensionAndPath(std::string_view path) {
    path = path.substr(0, path.rfind('.'));
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash));
}

void LuxUtils::sortNodesByZ(std::vector<EngineMenuItem*>& items) {
    qsortByZ(items, 0, static_cast<int>(items.size()) - 1);
}

void LuxUtils::qsortByZ(std::vector<EngineMenuItem*>& items, int first, int last) {
    // An empty list arrives as 0 to -1 and a single item as 0 to 0; neither needs sorting.
    if (first >= last) return;
    std::ranges::stable_sort(items.begin() + first, items.begin() + last + 1, {}, &EngineNode::getLocalZOrder);
}

EngineMenu* LuxUtils::createMenuByStrippingMenuItems(std::initializer_list<EngineNode*> nodes) {
    std::vector<EngineMenuItem*> items;
    for (const EngineNode* node : nodes) {
        for (EngineNode* child : node->getChildren()) {
            if (auto* item = dynamic_cast<EngineMenuItem*>(child)) items.push_back(item);
        }
    }
    // All items are collected before the first is moved, as removing one changes the child list
    // being walked.
    sortNodesByZ(items);

    EngineMenu* menu = EngineMenu::create();
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    for (EngineMenuItem* item : items) {
        // The world position must be read while the item still hangs in its old parent. It holds
        // under the menu because that sits at 0,0.
        item->setPosition(item->getWorldPosition());
        item->removeFromParent();
        menu->addChild(item);
    }
    return menu;
}

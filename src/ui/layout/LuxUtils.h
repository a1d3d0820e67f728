#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/text/TextAlignment.h"

class EngineMenu;
class EngineMenuItem;
class EngineNode;

/// The parsers for a layout's values, all of which are texts, and the toolkit's small operations.
struct LuxUtils {
    /// "x,y"; a part that cannot be read keeps the fallback's.
    static EngineVec2 pointFromString(std::string_view text, EngineVec2 fallback);
    /// "width,height", or one number for both.
    static EngineSize sizeFromString(std::string_view text, EngineSize fallback);
    /// False only for a text that begins with 0: "false" is true.
    static bool boolFromString(std::string_view text) { return !text.starts_with('0'); }
    static float floatFromString(std::string_view text);
    static int intFromString(std::string_view text);
    static TextHAlignment horizontalAlignFromString(std::string_view text);
    static TextVAlignment verticalAlignFromString(std::string_view text);
    /// "r,g,b"; a missing component is 255.
    static EngineColor3B color3FromString(std::string_view text);

    /// Turns every backslash followed by the letter n into a line break.
    static void normalizeNewline(std::string& text);
    /// The widget cache's name for a file. The last "/" stays: "menus/Shop.plist" gives "/Shop".
    static std::string stripExtensionAndPath(std::string_view path);

    static void sortNodesByZ(std::vector<EngineMenuItem*>& items);
    /// Sorts from `first` to `last`, both included.
    static void qsortByZ(std::vector<EngineMenuItem*>& items, int first, int last);
    /// Takes the menu items out of the nodes and into one new menu, which belongs at the world's origin.
    static EngineMenu* createMenuByStrippingMenuItems(std::initializer_list<EngineNode*> nodes);
};

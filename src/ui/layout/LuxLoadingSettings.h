#pragma once

#include <map>
#include <string>

#include "platform/base/Geometry.h"
#include "ui/layout/LuxSelector.h"

class CEFlowLayoutDataSource;
class CEFlowLayoutDelegate;

/// Steers the building of a layout: its scales, the area it is placed in, and who answers its buttons and feeds its
/// grids. A value; it owns none of the objects that it points to.
struct LuxLoadingSettings {
    /// The defaults, with all three scales at the device scale.
    static LuxLoadingSettings forThisDevice();

    bool buildOnLoad = true;
    /// Load the device's variant of the file, where there is one.
    bool useDeviceExtension = false;
    float imageScale = 1;
    /// For font sizes and the boxes of TrueType labels.
    float fontScale = 1;
    float layoutScale = 1;
    /// Where top-level nodes are placed; (0, 0) means the window.
    EngineSize parentSize;
    /// Look image names up among the sprite frames first.
    bool useSpriteFrames = true;
    LuxResponder* responder = nullptr;
    CEFlowLayoutDelegate* flowDelegate = nullptr;
    CEFlowLayoutDataSource* flowDataSource = nullptr;
    std::map<std::string, LuxSelector, std::less<>> selectors;

    void addSelector(const std::string& name, EngineRef* target, MenuHandler handler);
    /// The responder's answer, or else the selector added under that name; otherwise one that is not set.
    LuxSelector getSelector(std::string_view name) const;
};

/*
 * Works out where a screen goes in the window and how large it is, from the device scale, the
 * notch and the bars its display mode keeps. Size and position belong together: both take the
 * footer's room from the same function.
 */
#include <cmath>

#include "core/device/IosFunctions.h"
#include "ui/queue/MenuExecutionObject.h"
#include "ui/screen/LuxLayer.h"

namespace {

// In layout units
constexpr float kHeaderHeight = 130;
constexpr float kFooterHeight = 100;
constexpr float kMarginBelowNotch = 44;

constexpr float kMarginAboveBottomPadding = 40;

float roomForHeader(MenuDisplayMode mode) {
    return MenuExecutionObject::isHeaderVisibleForDisplayMode(mode) ? kHeaderHeight * LuxDeviceInfo::getDeviceScale()
                                                                    : 0;
}

float roomForFooter(MenuDisplayMode mode) {
    return MenuExecutionObject::isFooterVisibleForDisplayMode(mode) ? kFooterHeight * LuxDeviceInfo::getDeviceScale()
                                                                    : 0;
}

}  // namespace

void LuxLayer::initializeFactors() {
    ipadRetinaScaleFactor = LuxDeviceInfo::getDeviceScale();
}

float LuxLayer::getTopNotchOffset() {
    if (!LuxDeviceInfo::hasTopNotch()) return 0;
    // Rounded up to a whole number: at scale 2, a notch of 30.3 gives 148.6 and so 149.
    return std::ceil(LuxDeviceInfo::getDeviceScale() * (IosFunctions::getTopNotch() + kMarginBelowNotch));
}

float LuxLayer::getBottomPaddingOffset() {
    const float padding = IosFunctions::getBottomPadding();
    // The margin comes only with a padding: 34 gives 74, but 0 stays 0.
    return padding == 0 ? 0 : padding + kMarginAboveBottomPadding;
}

EngineSize LuxLayer::getSizeForMenuDisplayMode(MenuDisplayMode mode) {
    if (mode == MenuDisplayMode::Custom) return {};
    const EngineSize window = LuxDeviceInfo::getDeviceSize();
    if (mode == MenuDisplayMode::FullScreen) return window;
    // At scale 2 without a notch, a window 2000 high with both bars leaves 2000 - 260 - 200 =
    // 1540. Placed at y 200, the screen ends at 1740, just below the header.
    return {window.width, window.height - 2 * getTopNotchOffset() - roomForHeader(mode) - roomForFooter(mode)};
}

float LuxLayer::getPositionYForMenuDisplayMode(MenuDisplayMode mode) {
    return mode == MenuDisplayMode::FullScreen ? -getTopNotchOffset() : roomForFooter(mode);
}

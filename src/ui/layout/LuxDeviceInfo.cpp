/*
 * Matches the window to the nearest entry of a table of devices and caches the result, from which
 * the scale, size and file-name extension are read. The first getter that needs the cache fills it
 * through thisDevice, so the director must know its window size by then. The cache holds copies: a
 * later change to the table's extensions reaches it only through recheckExtension, or through a
 * new measurement after forgetWindow. The tests for exact window sizes bypass the cache and ask
 * the director.
 */
#include "ui/layout/LuxDeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/device/IosFunctions.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/scene/EngineDirector.h"

using LuxDevice = LuxDeviceInfo::LuxDevice;

// Names are the lookup keys for extensions, so they must stay unique. Order matters too: two
// entries are 480 by 320, and the first wins a search by size.
std::array<LuxDevice, 19> LuxDevice::devices{{
    {480, 320, 0.5f, "iPhone"},           {960, 640, 1, "iPhone Retina"},
    {1136, 640, 0.94f, "iPhoneSE"},       {1334, 750, 1, "iPhone6s"},
    {1792, 828, 1.104f, "iPhone XS"},     {2208, 1242, 1.6f, "iPhone7Plus"},
    {2436, 1125, 1.6f, "iPhone X"},       {2688, 1242, 1.6f, "iPhone XS Max"},
    {1024, 768, 0.9375f, "iPad"},         {2048, 1536, 1.4f, "iPad Retina"},
    {480, 320, 0.5f, "HTC Desire C"},     {800, 480, 0.75f, "Galaxy S"},
    {960, 540, 0.84375f, "HTC One S"},    {1024, 600, 0.9375f, "Galaxy Tab"},
    {1280, 720, 1, "Galaxy S3"},          {1280, 768, 1, "Nexus 4"},
    {1280, 800, 25.0f / 24, "Nexus 7"},   {1920, 1080, 1.40625f, "Nexus 5"},
    {2560, 1600, 25.0f / 12, "Nexus 10"},
}};

namespace {

// Width comes first here, so these describe upright windows, unlike the table with its long side
// first.
constexpr EngineSize kIphoneXWindow{1125, 2436};
constexpr EngineSize kIphone5Window{640, 1136};
constexpr double kPhoneAspect = 16.0f / 9;
constexpr double kTabletAspect = 4.0f / 3;

struct ThisDevice {
    EngineSize deviceSize;
    EngineSize deviceResolution;
    float deviceScale;
    std::string name;
    std::string extension;
};

ThisDevice measureWindow() {
    const EngineDirector& director = EngineDirector::get();
    const EngineSize size = director.getWinSize();
    // Sorting the sides makes an upright window and a turned one match the same entry.
    const auto [shortSide, longSide] = std::minmax(size.width, size.height);
    const LuxDevice& nearest = LuxDevice::getNearestDevice(longSide, shortSide);
    return {size, director.getWinSizeInPixels(), nearest.adjustedDensity(longSide, shortSide), nearest.name,
            nearest.extension};
}

std::optional<ThisDevice>& measuredDevice() {
    static std::optional<ThisDevice> device;
    return device;
}

// The reference lasts only until forgetWindow empties the cache, so the getters return copies.
ThisDevice& thisDevice() {
    std::optional<ThisDevice>& device = measuredDevice();
    if (!device) device = measureWindow();
    return *device;
}

}  // namespace

float LuxDevice::distance(float longSide, float shortSide) const {
    return std::hypot(width - longSide, height - shortSide);
}

float LuxDevice::adjustedDensity(float longSide, float shortSide) const {
    // The smaller ratio is used so that the enlarged layout fits both sides. A 1448 by 750 window
    // is nearest to 1334 by 750 with density 1; the ratios are about 1.09 and 1, so the scale
    // stays 1.
    return density * std::min(longSide / width, shortSide / height);
}

LuxDevice* LuxDevice::getDeviceNamed(std::string_view deviceName) {
    const auto device = std::ranges::find(devices, deviceName, &LuxDevice::name);
    return device == devices.end() ? nullptr : &*device;
}

const LuxDevice& LuxDevice::getNearestDevice(float longSide, float shortSide) {
    return *std::ranges::min_element(devices, {},
                                     [=](const LuxDevice& device) { return device.distance(longSide, shortSide); });
}

void LuxDeviceInfo::setInfo() {
    thisDevice();
}

void LuxDeviceInfo::forgetWindow() {
    measuredDevice().reset();
}

float LuxDeviceInfo::getDeviceScale() {
    return thisDevice().deviceScale;
}

EngineSize LuxDeviceInfo::getDeviceSize() {
    return thisDevice().deviceSize;
}

EngineSize LuxDeviceInfo::getDeviceResolution() {
    return thisDevice().deviceResolution;
}

bool LuxDeviceInfo::getIsLandscape() {
    return getDeviceSize().width > getDeviceSize().height;
}

float LuxDeviceInfo::getMultiplierForVeskEditorDeviceWidth() {
    // Dividing by the device scale turns pixels into layout units: 750 / 1 / 750 gives 1 for a
    // window 750 wide at scale 1.
    return getDeviceSize().width / getDeviceScale() / veskEditorDefaultDeviceSize.width;
}

float LuxDeviceInfo::getMultiplierForVeskEditorFullScreenHeight() {
    return getDeviceSize().height / (getDeviceScale() * veskEditorDefaultDeviceSize.height);
}

bool LuxDeviceInfo::hasTopNotch() {
    return IosFunctions::hasTopNotch();
}

bool LuxDeviceInfo::isIphoneX() {
    return EngineDirector::get().getWinSize() == kIphoneXWindow;
}

bool LuxDeviceInfo::isIphone5() {
    return EngineDirector::get().getWinSize() == kIphone5Window;
}

bool LuxDeviceInfo::isIpad() {
    return getExtension().find("-ipad") != std::string::npos;
}

bool LuxDeviceInfo::isIphoneAspect() {
    // Height over width presumes an upright window: 750 by 1334 gives about 1.78 and counts as a
    // phone, 768 by 1024 gives 1.33 and does not.
    const double aspect = getDeviceSize().height / getDeviceSize().width;
    return std::abs(aspect - kPhoneAspect) <= std::abs(aspect - kTabletAspect);
}

std::string LuxDeviceInfo::getExtension() {
    return thisDevice().extension;
}

void LuxDeviceInfo::recheckExtension() {
    // Looks the extension up again by name, without measuring a cached window anew.
    thisDevice().extension = getExtensionForDevice(thisDevice().name);
}

void LuxDeviceInfo::setupExtensions(std::string phone, std::string retinaPhone, std::string tallPhone,
                                    std::string tablet, std::string retinaTablet) {
    setExtension("iPhone", std::move(phone));
    setExtension("iPhone Retina", std::move(retinaPhone));
    setExtension("iPhone5", std::move(tallPhone));
    setExtension("iPad", std::move(tablet));
    setExtension("iPad Retina", std::move(retinaTablet));
    // Has to come last, because the calls above change the table and not the cached copy.
    recheckExtension();
}

void LuxDeviceInfo::setExtension(std::string_view deviceName, std::string extension) {
    if (LuxDevice* device = LuxDevice::getDeviceNamed(deviceName)) device->extension = std::move(extension);
}

std::string LuxDeviceInfo::getExtensionForDevice(std::string_view deviceName) {
    const LuxDevice* device = LuxDevice::getDeviceNamed(deviceName);
    return device ? device->extension : std::string();
}

std::string LuxDeviceInfo::appendExtension(std::string path, std::string_view extension) {
    // The extension goes before the last dot, so "logo.png" with "-ipad" becomes "logo-ipad.png";
    // a path without a dot is returned unchanged.
    if (const auto dot = path.rfind('.'); dot != std::string::npos) path.insert(dot, extension);
    return path;
}

std::string LuxDeviceInfo::appendExtensionToPath(const std::string& path) {
    std::string variant = appendExtension(path, getExtension());
    return EngineFileUtils::get().isFileExist(variant) ? variant : path;
}

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

/// Works out, once per process, the known device class that the window is nearest to, and from it the device scale by
/// which layouts, fonts and images are enlarged on this screen. GL thread only.
class LuxDeviceInfo {
public:
    /// One class of device, long side first.
    struct LuxDevice {
        float width;
        float height;
        float density;
        std::string name;
        /// Inserted into the file names of this class's variants.
        std::string extension;

        static std::array<LuxDevice, 19> devices;

        float distance(float longSide, float shortSide) const;
        float adjustedDensity(float longSide, float shortSide) const;
        static LuxDevice* getDeviceNamed(std::string_view deviceName);
        /// Of classes that are equally near, the first.
        static const LuxDevice& getNearestDevice(float longSide, float shortSide);
    };

    /// The screen that layouts are written for.
    static constexpr EngineSize veskEditorDefaultDeviceSize{750, 1448};

    /// Only the first call measures the window; the getters call it.
    static void setInfo();
    /// Lets the next call measure again, for a process that starts the game anew in a window of another size.
    static void forgetWindow();

    static float getDeviceScale();
    static float getContentScaleFactor() { return getDeviceScale(); }
    static float getDoubleOnIpadRetina() { return getDeviceScale(); }
    static EngineSize getDeviceSize();
    static EngineSize getDeviceResolution();
    static bool getIsLandscape();

    /// How much wider and higher the window is than the screen that layouts are written for, in layout units.
    static float getMultiplierForVeskEditorDeviceWidth();
    static float getMultiplierForVeskEditorFullScreenHeight();

    static bool hasTopNotch();
    static bool isIphoneX();
    static bool isIphone5();
    static bool isIpad();
    /// Whether the window is nearer to 9:16 than to 3:4.
    static bool isIphoneAspect();

    // File-name variants

    static std::string getExtension();
    static void recheckExtension();
    static void setupExtensions(std::string phone, std::string retinaPhone, std::string tallPhone, std::string tablet,
                                std::string retinaTablet);
    static void setExtension(std::string_view deviceName, std::string extension);
    static std::string getExtensionForDevice(std::string_view deviceName);
    static std::string appendExtension(std::string path, std::string_view extension);
    /// This device's variant of the file when there is one, else the path as it is.
    static std::string appendExtensionToPath(const std::string& path);
};

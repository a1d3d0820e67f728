#pragma once

#include <string>
#include <vector>

/// What the game asks of the phone beyond the engine: files, versions, ids, locale services and system dialogs.
/// Any thread. Where the Java method is missing, the answer is false or empty unless another is stated.
class IosFunctions {
public:
    /// Settings-store flag: the player has answered the request for the notification permission.
    static constexpr const char* kDidShowNotificationOptInKey = "didShowStartGameNotifOptIn";

    static bool createDirectory(const std::string& path);
    static bool removeFileOrDirectory(const std::string& path);
    static bool removeAllFilesInDirectory(const std::string& path);
    static bool copyItem(const std::string& from, const std::string& to);
    /// Bare names of what a folder of the shipped content holds.
    static std::vector<std::string> getAllFilesInDirectory(const std::string& path);
    static bool addSkipBackupAttributeToItem(const std::string&) { return true; }

    /// "1.0" when the method is missing. The first non-empty answer is kept for the life of the process.
    static std::string getBundleVersion();
    /// For a host that starts the game afresh within one process.
    static void forgetBundleVersion();
    static std::string getStoreVersion() { return "GooglePlayStore"; }
    static std::string getDeviceModel();
    static std::string getSystemVersion();
    /// "1" when the device-id manager is missing.
    static std::string getUniqueDeviceIdentifier();
    static std::string generateUUID();

    static bool hasTopNotch() { return false; }
    static float getTopNotch() { return 0; }
    static float getBottomPadding() { return 0; }

    /// `time` is in seconds since 1970.
    static std::string getLocalizedDateFullShort(double time, const std::string& languageCode);
    static std::string getLocalizedDateMonthYear(double time, const std::string& languageCode);
    static std::string formatNumberForLocale(const std::string& localeCode, float value);
    static std::string toUppercase(const std::string& text);

    static bool canOpenURL(const std::string&) { return true; }
    static void openURL(const std::string& url);
    /// The texts come translated, and the Java side acts on the answer.
    static void showQuitGameDialog(const std::string& question, const std::string& quitText,
                                   const std::string& cancelText);
    static void requestReview();
    static void startAppsFlyer();
    /// Wipes the settings store.
    static void clearUserDefault();
    /// Ends the process at once, with status 0.
    [[noreturn]] static void exitApp();

    static void registerForNotifications();
    /// True when the player is being asked; "kNotificationAuthorizationFinished" then follows. GL thread only.
    static bool checkForNotificationAuthorization();
};

bool isUDIDinitializedJni();
/// Answers whether the device-id manager was found.
bool initUDIDJni();
std::string getUDIDJni();

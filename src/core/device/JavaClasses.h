#pragma once

#include "platform/java/JavaMethod.h"

// Every static method that the game calls on its Java classes. docs/java-side.md says what each must do.

/// The activity.
struct JavaActivity {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/Marvane";

    static constexpr JavaMethod<std::string()> getBundleVersion{kClassName, "getBundleVersion"};
    /// Takes the question, the quit button's text and the cancel button's text.
    static constexpr JavaMethod<void(std::string, std::string, std::string)> showQuitGameDialog{kClassName,
                                                                                                "showQuitGameDialog"};
    static constexpr JavaMethod<void()> requestReview{kClassName, "requestReview"};
    static constexpr JavaMethod<void()> startAppsFlyer{kClassName, "startAppsFlyer"};
    static constexpr JavaMethod<void()> isInternetReachable{kClassName, "isInternetReachable"};
    /// Takes the player's udid.
    static constexpr JavaMethod<void(std::string)> updateProfileAssetsIfNeeded{kClassName,
                                                                               "updateProfileAssetsIfNeeded"};
};

/// Files, locale services, the dialog and the notification permission.
struct JavaFunctions {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/VeskAndroidFunctions";

    static constexpr JavaMethod<bool(std::string)> createDirectory{kClassName, "createDirectory"};
    static constexpr JavaMethod<bool(std::string)> removeFileOrDirectory{kClassName, "removeFileOrDirectory"};
    static constexpr JavaMethod<bool(std::string)> removeAllFilesInDirectory{kClassName, "removeAllFilesInDirectory"};
    static constexpr JavaMethod<bool(std::string, std::string)> copyItem{kClassName, "copyItem"};
    static constexpr JavaMethod<std::vector<std::string>(std::string)> getAllFilesInDirectory{kClassName,
                                                                                              "getAllFilesInDirectory"};

    static constexpr JavaMethod<void(std::string)> openURL{kClassName, "openURL"};
    static constexpr JavaMethod<std::string()> getSystemVersion{kClassName, "getSystemVersion"};
    static constexpr JavaMethod<std::string()> generateUUID{kClassName, "generateUUID"};

    static constexpr JavaMethod<std::string()> getCountryCodeISO3{kClassName, "getCountryCodeISO3"};
    /// Both dates take seconds since 1970 and a language code.
    static constexpr JavaMethod<std::string(double, std::string)> getLocalizedDateShort{kClassName,
                                                                                        "getLocalizedDateShort"};
    static constexpr JavaMethod<std::string(double, std::string)> getLocalizedDateMonthYear{
        kClassName, "getLocalizedDateMonthYear"};
    static constexpr JavaMethod<std::string(std::string, float)> formatNumberForLocale{kClassName,
                                                                                       "formatNumberForLocale"};
    static constexpr JavaMethod<std::string(std::string)> toUppercase{kClassName, "toUppercase"};

    /// Takes title, text and three buttons joined by `dialogFieldSeparator`, and the dialog's number.
    static constexpr JavaMethod<void(std::string, int)> veskDialogSpawner{kClassName, "veskDialogSpawner"};
    static constexpr char kDialogFieldSeparator = ';';

    static constexpr JavaMethod<void()> registerForNotifications{kClassName, "registerForNotifications"};
    static constexpr JavaMethod<void()> requestNotificationPermissions{kClassName, "requestNotificationPermissions"};
};

/// The dialog on screen.
struct JavaAlertDialog {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/VeskAlertDialog";

    static constexpr JavaMethod<void()> cancelAlert{kClassName, "cancelAlert"};
};

/// The manager of the device id.
struct JavaOpenUdid {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/OpenUDID_manager";

    static constexpr JavaMethod<bool()> isInitialized{kClassName, "isInitialized"};
    static constexpr JavaMethod<void()> sync{kClassName, "sync"};
    static constexpr JavaMethod<std::string()> getOpenUDID{kClassName, "getOpenUDID"};
};

/// The transport of file downloads.
struct JavaFileDownloader {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/FileDownloader";

    /// Takes the address, the directory, the file name, the MD5 and the retry count.
    static constexpr JavaMethod<void(std::string, std::string, std::string, std::string, int)> downloadFromURL{
        kClassName, "downloadFromURL"};
    static constexpr JavaMethod<void()> stopAllDownloads{kClassName, "stopAllDownloads"};
};

/// Local notifications.
struct JavaNotificationHandler {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/NotificationHandler";

    /// Takes entries joined by ";", each of six fields joined by "|".
    static constexpr JavaMethod<void(std::string)> scheduleNotifications{kClassName, "scheduleNotifications"};
    static constexpr JavaMethod<void()> cancelAllNotifications{kClassName, "cancelAllNotifications"};
};

/// The DeltaDNA analytics manager.
struct JavaDeltaDna {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/DeltaDNAManager";

    /// Takes the installation's udid.
    static constexpr JavaMethod<void(std::string)> start{kClassName, "start"};
    static constexpr JavaMethod<void()> stop{kClassName, "stop"};
    static constexpr JavaMethod<bool()> hasStarted{kClassName, "hasStarted"};
    static constexpr JavaMethod<std::string()> getDeltaDNAUserId{kClassName, "getDeltaDNAUserId"};
    /// Takes the event's name and its parameters as JSON.
    static constexpr JavaMethod<void(std::string, std::string)> sendEvent{kClassName, "sendEvent"};
};

/// The AppsFlyer attribution controller.
struct JavaAppsFlyer {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/AppsFlyerController";

    static constexpr JavaMethod<void(std::string)> logEventWithNoValues{kClassName, "logEventWithNoValues"};
    static constexpr JavaMethod<void(std::string)> setVeskId{kClassName, "setVeskId"};
};

/// The publisher's account and overlay controller.
struct JavaPalvex {
    static constexpr const char* kClassName = "org/orvello/palvex/PalvexController";

    static constexpr JavaMethod<void()> checkUserAuth{kClassName, "checkUserAuth"};
    static constexpr JavaMethod<void()> showPalvexMenu{kClassName, "showPalvexMenu"};
    static constexpr JavaMethod<void()> hidePalvexMenu{kClassName, "hidePalvexMenu"};
    /// Takes language, country and variant.
    static constexpr JavaMethod<void(std::string, std::string, std::string)> setLocale{kClassName, "setLocale"};
    static constexpr JavaMethod<void(std::string)> leaveBreadcrumb{kClassName, "leaveBreadcrumb"};
    /// Takes the event's type and its JSON.
    static constexpr JavaMethod<void(std::string, std::string)> logEvent{kClassName, "logEvent"};
};

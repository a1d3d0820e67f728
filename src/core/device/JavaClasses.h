#pragma once

#include "platform/java/JavaMethod.h"

// Every static method that the game calls on its Java classes. docs/java-side.md says what each must do.

/// The activity.
struct JavaActivity {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/Marvane";

    static constexpr JavaMethod<std::string()> getBundleVersion{className, "getBundleVersion"};
    /// Takes the question, the quit button's text and the cancel button's text.
    static constexpr JavaMethod<void(std::string, std::string, std::string)> showQuitGameDialog{className,
                                                                                                "showQuitGameDialog"};
    static constexpr JavaMethod<void()> requestReview{className, "requestReview"};
    static constexpr JavaMethod<void()> startAppsFlyer{className, "startAppsFlyer"};
    static constexpr JavaMethod<void()> isInternetReachable{className, "isInternetReachable"};
    /// Takes the player's udid.
    static constexpr JavaMethod<void(std::string)> updateProfileAssetsIfNeeded{className,
                                                                               "updateProfileAssetsIfNeeded"};
};

/// Files, locale services, the dialog and the notification permission.
struct JavaFunctions {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/VeskAndroidFunctions";

    static constexpr JavaMethod<bool(std::string)> createDirectory{className, "createDirectory"};
    static constexpr JavaMethod<bool(std::string)> removeFileOrDirectory{className, "removeFileOrDirectory"};
    static constexpr JavaMethod<bool(std::string)> removeAllFilesInDirectory{className, "removeAllFilesInDirectory"};
    static constexpr JavaMethod<bool(std::string, std::string)> copyItem{className, "copyItem"};
    static constexpr JavaMethod<std::vector<std::string>(std::string)> getAllFilesInDirectory{className,
                                                                                              "getAllFilesInDirectory"};

    static constexpr JavaMethod<void(std::string)> openURL{className, "openURL"};
    static constexpr JavaMethod<std::string()> getSystemVersion{className, "getSystemVersion"};
    static constexpr JavaMethod<std::string()> generateUUID{className, "generateUUID"};

    static constexpr JavaMethod<std::string()> getCountryCodeISO3{className, "getCountryCodeISO3"};
    /// Both dates take seconds since 1970 and a language code.
    static constexpr JavaMethod<std::string(double, std::string)> getLocalizedDateShort{className,
                                                                                        "getLocalizedDateShort"};
    static constexpr JavaMethod<std::string(double, std::string)> getLocalizedDateMonthYear{
        className, "getLocalizedDateMonthYear"};
    static constexpr JavaMethod<std::string(std::string, float)> formatNumberForLocale{className,
                                                                                       "formatNumberForLocale"};
    static constexpr JavaMethod<std::string(std::string)> toUppercase{className, "toUppercase"};

    /// Takes title, text and three buttons joined by `dialogFieldSeparator`, and the dialog's number.
    static constexpr JavaMethod<void(std::string, int)> veskDialogSpawner{className, "veskDialogSpawner"};
    static constexpr char dialogFieldSeparator = ';';

    static constexpr JavaMethod<void()> registerForNotifications{className, "registerForNotifications"};
    static constexpr JavaMethod<void()> requestNotificationPermissions{className, "requestNotificationPermissions"};
};

/// The dialog on screen.
struct JavaAlertDialog {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/VeskAlertDialog";

    static constexpr JavaMethod<void()> cancelAlert{className, "cancelAlert"};
};

/// The manager of the device id.
struct JavaOpenUdid {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/OpenUDID_manager";

    static constexpr JavaMethod<bool()> isInitialized{className, "isInitialized"};
    static constexpr JavaMethod<void()> sync{className, "sync"};
    static constexpr JavaMethod<std::string()> getOpenUDID{className, "getOpenUDID"};
};

/// The transport of file downloads.
struct JavaFileDownloader {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/FileDownloader";

    /// Takes the address, the directory, the file name, the MD5 and the retry count.
    static constexpr JavaMethod<void(std::string, std::string, std::string, std::string, int)> downloadFromURL{
        className, "downloadFromURL"};
    static constexpr JavaMethod<void()> stopAllDownloads{className, "stopAllDownloads"};
};

/// Local notifications.
struct JavaNotificationHandler {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/NotificationHandler";

    /// Takes entries joined by ";", each of six fields joined by "|".
    static constexpr JavaMethod<void(std::string)> scheduleNotifications{className, "scheduleNotifications"};
    static constexpr JavaMethod<void()> cancelAllNotifications{className, "cancelAllNotifications"};
};

/// The DeltaDNA analytics manager.
struct JavaDeltaDna {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/DeltaDNAManager";

    /// Takes the installation's udid.
    static constexpr JavaMethod<void(std::string)> start{className, "start"};
    static constexpr JavaMethod<void()> stop{className, "stop"};
    static constexpr JavaMethod<bool()> hasStarted{className, "hasStarted"};
    static constexpr JavaMethod<std::string()> getDeltaDNAUserId{className, "getDeltaDNAUserId"};
    /// Takes the event's name and its parameters as JSON.
    static constexpr JavaMethod<void(std::string, std::string)> sendEvent{className, "sendEvent"};
};

/// The AppsFlyer attribution controller.
struct JavaAppsFlyer {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/AppsFlyerController";

    static constexpr JavaMethod<void(std::string)> logEventWithNoValues{className, "logEventWithNoValues"};
    static constexpr JavaMethod<void(std::string)> setVeskId{className, "setVeskId"};
};

/// The publisher's account and overlay controller.
struct JavaPalvex {
    static constexpr const char* className = "org/orvello/palvex/PalvexController";

    static constexpr JavaMethod<void()> checkUserAuth{className, "checkUserAuth"};
    static constexpr JavaMethod<void()> showPalvexMenu{className, "showPalvexMenu"};
    static constexpr JavaMethod<void()> hidePalvexMenu{className, "hidePalvexMenu"};
    /// Takes language, country and variant.
    static constexpr JavaMethod<void(std::string, std::string, std::string)> setLocale{className, "setLocale"};
    static constexpr JavaMethod<void(std::string)> leaveBreadcrumb{className, "leaveBreadcrumb"};
    /// Takes the event's type and its JSON.
    static constexpr JavaMethod<void(std::string, std::string)> logEvent{className, "logEvent"};
};

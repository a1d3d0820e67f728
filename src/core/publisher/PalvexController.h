#pragma once

#include <string>

/// The native side of the publisher's SDK: the logged-in account, the overlay menu, breadcrumbs and events.
/// GL thread only, except for the two entry points. The fields last for the process and are never saved.
class PalvexController {
public:
    /// A user id arrived that differs from the stored one, as at the first login of a run.
    static constexpr const char* kUserStateChangedNotification = "kNotificationPalvexUserStateChanged";
    /// The stored user id arrived again.
    static constexpr const char* kUserAlreadyLoggedInNotification = "kNotificationPalvexUserAlreadyLoggedIn";
    /// The overlay reported that it is hidden.
    static constexpr const char* kUiHiddenNotification = "kNotificationPalvexUIHIdden";

    /// What the SDK reports about the account. An empty `userId` means that the player logged out.
    struct UserState {
        std::string playerId;
        std::string userId;
        std::string accessToken;
        std::string languageCode;
        std::string countryCode;
    };

    /// Empty while nobody is logged in.
    static inline std::string loggedInUser;
    static inline std::string palvexPlayerId;
    static inline std::string accessToken;
    static inline std::string userLanguageCode;
    static inline std::string userCountryCode;
    static inline bool palvexUIVisible = false;

    /// One of the two user notifications follows.
    static void checkUserAuth();
    static void setLoggedInUser(const std::string& playerId, const std::string& userId, const std::string& token);
    /// The account's language without its region.
    static std::string getLoggedInUserLanguage();
    static void setLoggedInUserLanguage(const std::string& code) { userLanguageCode = code; }
    static void setLoggedInUserCountryCode(const std::string& code) { userCountryCode = code; }

    /// Shows the overlay at the next frame, unless it is hidden before then.
    static void showMenu();
    static void hideMenu();

    static void setLocale(const char* language, const char* country, const char* variant);
    /// Empty for a language that the design data does not know.
    static std::string getPalvexLocaleForLanguageCode(const std::string& code);
    static void updatePalvexSDKLocale(const std::string& code);

    /// Adds a line to the SDK's crash reports. Any thread.
    static void leaveBreadcrumb(const std::string& text);
    static void logEvent(const std::string& type, const std::string& json);

    // This platform's SDK needs none of these three.
    static void setupPushToken(const std::string&) {}
    static void leaveBreadcrumbs(const char*) {}
    static void onDeepLinkProccessed(const char*, bool) {}

    // Entry points of the Java side. Any thread: they only queue work for the GL thread.
    static void handleUserStateChange(UserState state);
    static void handleUIVisibilityChange(bool visible);

    /// For a host that starts the game afresh within one process.
    static void reset();

private:
    static void logOut();
};

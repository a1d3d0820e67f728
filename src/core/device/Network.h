#pragma once

#include <string>

/// Asks the phone whether the internet can be reached. GL thread only.
class Network {
public:
    /// Carries the answer to `isHostNameReachable` as an `EngineBool`.
    static constexpr const char* kReachabilityCheckedNotification = "kNotificationHostReachabilityChecked";

    static bool isInternetConnectionAvailable() { return true; }
    /// The phone checks the connection as a whole, whatever the host, and answers later.
    static void isHostNameReachable(const std::string& host);

    /// Entry point of the Java side's answer.
    static void checkInternetReachabilityResponse(bool reachable);
};

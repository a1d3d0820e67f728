#pragma once

#include <string>

/// Who this computer and its player are. Both ids are made up at the first start and kept in files of their own,
/// so that wiping the settings store does not turn the player into someone else. Any thread.
class DesktopIdentity {
public:
    /// Throws `std::runtime_error`, with a line for the user, when the ids cannot be kept.
    explicit DesktopIdentity(const std::string& writableFolder);

    const std::string& getDeviceId() const { return deviceId; }
    /// The local stand-in for an account with the publisher.
    const std::string& getUserId() const { return userId; }

    /// A random (version 4) UUID in lower case.
    static std::string generateUuid();
    /// The processor family stands in for the model.
    static std::string deviceModel();
    /// That of a recent phone, which shows the publisher's splash.
    static std::string systemVersion();

private:
    std::string deviceId;
    std::string userId;
};

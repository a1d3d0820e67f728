#pragma once

#include "backend/requests/OrbNode.h"

class EngineString;

/// Tells the server where to send push messages. GL thread only.
class OrbSocial : public OrbNode {
public:
    /// Null while there is no `OrbManager`.
    static OrbSocial* get();

    /// Waits for an established session, but not past the next stop. A null or empty token is not sent.
    void sendPushNotificationToken(EngineString* token, EngineString* language);
    void getInstallations();
};

/*
 * Fills in the push token and installations requests and leaves the sending to `OrbNode`; the
 * returned id is ignored, so a refusal has no effect here.
 */
#include "backend/requests/OrbSocial.h"

#include "backend/client/OrbManager.h"
#include "core/identity/OrbDataManager.h"
#include "platform/base/EngineDictionary.h"

OrbSocial* OrbSocial::get() {
    return OrbManager::get() ? OrbManager::get()->getSocial() : nullptr;
}

void OrbSocial::sendPushNotificationToken(EngineString* token, EngineString* language) {
    if (!token || token->length() == 0) return;

    EngineDictionary* data = EngineDictionary::create();
    data->setObject(token, "token");
    data->setObject(EngineInteger::create(OrbDataManager::platform), "platformId");
    data->setObject(language, "language");
    sendRequest(OrbRequestType::PushToken, data);
}

void OrbSocial::getInstallations() {
    // This request has no parameters, and `sendRequest` accepts null data.
    sendRequest(OrbRequestType::Installations, nullptr);
}

/*
 * Ties a request service to its manager: `init` subscribes it to delivered responses,
 * `sendRequest` wraps data in a message with a fresh id, and `detach` ends the subscription and
 * all scheduled calls. Requests made before `init` or after `detach` are refused.
 */
#include "backend/requests/OrbNode.h"

#include "backend/client/OrbManager.h"
#include "backend/client/OrbNotifications.h"
#include "backend/client/OrbResponse.h"
#include "core/identity/OrbDataManager.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineScheduler.h"

namespace {

bool waitsInQueue(OrbRequestType type) {
    using enum OrbRequestType;
    return type == UpdateIdsForSaveGame || type == PushToken || type == QueuedReport;
}

}  // namespace

bool OrbNode::init(OrbManager* owner) {
    manager = owner;
    // The handler holds a bare `this`, so `detach` must run before the node is destroyed.
    EngineNotificationCenter::get().addObserver(this, kNotificationResponseReceived, [this](EngineRef* object) {
        if (auto* response = dynamic_cast<OrbResponse*>(object)) responseReceived(response);
    });
    return true;
}

void OrbNode::detach() {
    manager = nullptr;
    EngineNotificationCenter::get().removeAllObservers(this);
    EngineScheduler::get().unscheduleAllForTarget(this);
}

std::string OrbNode::sendRequest(OrbRequestType type, EngineDictionary* data) {
    if (!manager) return {};

    const std::string id = OrbDataManager::generateRequestIdentifier();
    EngineDictionary* request = OrbDataManager::createMessageRequest(type, id);
    request->setObject(data, "data");
    const bool accepted = waitsInQueue(type) ? manager->queueMessage(request) : manager->sendMessage(request);
    // For a type that waits in the queue, an id means that the queue took the request, not that it
    // was sent.
    return accepted ? id : std::string();
}

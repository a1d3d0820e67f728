/*
 * Joins the three request nodes to one connection and forwards starts, stops and sends to it. A
 * stop has two halves: stop opens a background task and asks the connection to end, and
 * connectionStopped ends that task once the connection has closed. The nodes are told in both
 * halves, with a different reason.
 */
#include "backend/client/OrbManager.h"

#include "backend/client/OrbConnectionManager.h"
#include "backend/requests/OrbGame.h"
#include "backend/requests/OrbLoading.h"
#include "backend/requests/OrbSocial.h"
#include "core/app/BackgroundTaskController.h"
#include "platform/base/CreateObject.h"

// Members are built in the order of their declaration, so the nodes receive this object before the
// connection exists and must not use it while being created.
OrbManager::OrbManager()
    : game(createObjectFunction<OrbGame>(this)),
      social(createObjectFunction<OrbSocial>(this)),
      loading(createObjectFunction<OrbLoading>(this)),
      connection(OrbConnectionManager::create(this)) {}

OrbManager::~OrbManager() {
    // The connection and the nodes are reference-counted and may outlive this object, so their way
    // back to it is cut first.
    connection->detach();
    for (OrbNode* node : getNodes()) node->detach();
}

void OrbManager::start(bool) {
    connection->startConnection();
}

void OrbManager::stop() {
    // The task of an earlier stop would otherwise be forgotten, and never end.
    endStopTask();
    // Opened before the connection is asked to end, so that even an immediate close finds the task
    // to finish.
    if (auto* tasks = BackgroundTaskController::get()) stopTask = tasks->startBackgroundTask();

    for (OrbNode* node : getNodes()) node->requestsAbandoned(OrbNode::Abandoned::ByStop);
    connection->endConnection();
}

bool OrbManager::isConnected() const {
    return connection->isConnected();
}

bool OrbManager::isReconnecting() const {
    return connection->isReconnecting();
}

bool OrbManager::sendMessage(EngineDictionary* request) {
    return connection->sendOrbMessage(request);
}

bool OrbManager::queueMessage(EngineDictionary* request) {
    return connection->queueOrbMessage(request);
}

std::array<OrbNode*, 3> OrbManager::getNodes() const {
    return {game.get(), social.get(), loading.get()};
}

void OrbManager::connectionStopped() {
    endStopTask();
    for (OrbNode* node : getNodes()) node->requestsAbandoned(OrbNode::Abandoned::ByClose);
}

void OrbManager::endStopTask() {
    auto* tasks = BackgroundTaskController::get();
    if (tasks && stopTask) tasks->endBackgroundTask(*stopTask);
    // Makes a second call do nothing, as at a close that no stop preceded.
    stopTask.reset();
}

/*
 * Passes the model's requests on to the backend objects, looking each one up anew at every call,
 * so none is held after it has been replaced. When the object does not exist, an upload reports
 * false, a conversation request goes to the base class, the A/B test is an empty assignment and
 * the other calls do nothing.
 */
#include "backend/BackendModelServer.h"

#include "backend/abtests/ABTestController.h"
#include "backend/downloads/DownloadsProfile.h"
#include "backend/requests/OrbGame.h"

// False can mean that there is no client or that the client itself returned false; the caller
// cannot tell which.
bool BackendModelServer::sendSavegame(const std::string& payload, const std::string& digest, const std::string& reason,
                                      double time) {
    return OrbGame::get() && OrbGame::get()->sendSavegame(payload, digest, reason, time);
}

void BackendModelServer::sendConversationSavegame(const std::string& payload, const std::string& digest,
                                                  int conversationId, double time) {
    if (auto* game = OrbGame::get()) game->sendConversationSavegame(payload, digest, conversationId, time);
}

void BackendModelServer::requestConversationSave(int conversationId) {
    if (auto* game = OrbGame::get()) return game->requestConversationSave(conversationId);
    ModelServer::requestConversationSave(conversationId);
}

void BackendModelServer::requestConversationsSavesDeletion(const std::vector<int>& conversationIds) {
    if (auto* game = OrbGame::get()) game->requestConversationsSavesDeletion(conversationIds);
}

void BackendModelServer::downloadVerificationRequiredErrors(const std::set<int>& missingIds) {
    // Copied from a set, so the ids arrive in ascending order and without duplicates.
    if (auto* game = OrbGame::get()) game->downloadVerificationRequiredErrors({missingIds.begin(), missingIds.end()});
}

void BackendModelServer::unloadDownloadsProfile() {
    if (DownloadsProfile* downloads = DownloadsProfile::get()) downloads->unload();
}

ABTestAssignment BackendModelServer::getABTest() {
    const ABTestController* tests = ABTestController::get();
    return tests ? tests->getAssignment() : ABTestAssignment{};
}

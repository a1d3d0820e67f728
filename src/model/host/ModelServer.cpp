/*
 * The default answer to a save request: an empty chapter state, handed to the save controller from
 * a GL job.
 */
#include "model/host/ModelServer.h"

#include "core/threads/ThreadController.h"
#include "model/save/SaveGameController.h"

void ModelServer::requestConversationSave(int conversationId) {
    runOnGLThread([conversationId] {
        if (auto* saves = SaveGameController::get()) saves->onServerChapterStateReceived({}, {}, conversationId, false);
    });
}

#pragma once

#include "model/script/StoryInstructionProfile.h"

/// All that the model knows of `StoryEngine`, which derives from this and registers with the factory under
/// `kClassName`: it can be made for a chapter, and it saves itself. GL thread only.
class ConversationEngine : public EngineRef {
public:
    static constexpr const char* kClassName = "StoryEngine";

    /// Readies a default-constructed engine for the start of a chapter.
    virtual bool init(int conversationId, const StoryInstructionProfiles& instructions) = 0;
};

/// A chapter's script as it is downloaded: a property list of instructions, each made into its profile as a chapter
/// that opens makes them.

#include "FuzzSupport.h"
#include "model/data/GameProfile.h"
#include "model/script/StoryInstructionFactory.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EngineFileUtils::get().addSearchPath(contentFolder() + "/game/");
    static GameProfile profiles;
    profiles.loadLocal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AutoreleasePool pool;
    const EngineValue root = PropertyList::parse(textOf(data, size));
    if (!root.isVector()) return 0;
    StoryInstructionProfiles instructions;
    for (const EngineValue& entry : root.asValueVector()) {
        instructions.emplace_back(StoryInstructionFactory::createProfile(entry.asValueMap()));
    }
    for (const auto& instruction : instructions) {
        if (instruction) (void)instruction->requiredItems.size();
    }
    return 0;
}

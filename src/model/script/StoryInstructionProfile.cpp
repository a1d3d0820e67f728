/*
 * Reads the keys that instructions of every type share, and collects the download items of their
 * sounds.
 */
#include "model/script/StoryInstructionProfile.h"

#include "platform/base/Numbers.h"
#include "platform/base/ValueAccessors.h"

namespace {

constexpr std::size_t kSoundItemDigits = 4;

}  // namespace

StoryInstructionProfile::StoryInstructionProfile(const EngineValueMap& map, StoryInstructionType type)
    : type(type), id(intForKey(map, "id")), next(intForKey(map, "next")) {}

void StoryInstructionProfile::requireSound(std::string_view fileName) {
    // "1234_door.mp3" gives "1234" and so item 1234. A name shorter than four characters is taken
    // whole.
    if (const int item = parseInt(fileName.substr(0, kSoundItemDigits)); item != 0) requiredItems.insert(item);
}

#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "model/script/StoryInstructionType.h"
#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineValue.h"

/// One parsed instruction of a story script. Its subclasses, one for each type, are in StoryInstructionProfiles.h;
/// their fields are named after the script's keys. Never saved. GL thread only.
class StoryInstructionProfile : public EngineRef {
public:
    /// A time, position or character that the script leaves to the game.
    static constexpr int kUnset = -1;

    StoryInstructionProfile(const EngineValueMap& map, StoryInstructionType type);

    /// This profile as its subclass; null when it is of another type.
    template <class T>
    T* as() {
        return type == T::kType ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* as() const {
        return type == T::kType ? static_cast<const T*>(this) : nullptr;
    }

    const StoryInstructionType type;
    /// What jumps aim at; 0 when the instruction has none.
    int id;
    /// The id to go on with; 0 means the following instruction.
    int next;
    /// The characters, places, look items and sounds that must be downloaded first. A 0 among them means nothing.
    std::set<int> requiredItems;

protected:
    /// A sound's download item is the number that its file name begins with.
    void requireSound(std::string_view fileName);
};

using StoryInstructionProfiles = std::vector<AutoManagedPtr<StoryInstructionProfile>>;

/// The base of one type's profile, and the whole profile of a type that has no keys of its own.
template <StoryInstructionType Type>
struct InstructionProfileOf : StoryInstructionProfile {
    static constexpr StoryInstructionType kType = Type;

    explicit InstructionProfileOf(const EngineValueMap& map) : StoryInstructionProfile(map, Type) {}
};

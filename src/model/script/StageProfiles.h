/*
 * Holds what the script says about scenes, entrances, exits, camera moves, effects and prop
 * animations. Constructors read the map and note what the instruction needs, and nothing moves
 * until other code acts on the fields. A field that can hold kUnset must be tested for it before
 * it is used as a time or position.
 */
#pragma once

#include <string>
#include <vector>

#include "model/script/StoryInstructionProfile.h"
#include "platform/base/Geometry.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

/// The instructions that set the stage and move what is on it. GL thread only.

struct StoryInstructionProfileScene : InstructionProfileOf<StoryInstructionType::Scene> {
    explicit StoryInstructionProfileScene(const EngineValueMap& map);
    // Any number but 0 asks for an overlay, so a negative one does too.
    bool shouldUseOverlay() const { return overlay != 0; }

    /// The id of a place.
    int location;
    int option;
    int character;
    int convId;
    // This and the next two are kUnset when the script leaves them out.
    double tintToBlackTime;
    double fadeOutTime;
    double fadeDelay;
    double nextInstructionDelay;
    bool parallelFade;
    std::vector<std::string> occasions;
    // 0 for none. A scene that sets "useOverlay" has 1 here, whatever its "overlay" says.
    int overlay;
};

struct StoryInstructionProfileEnter : InstructionProfileOf<StoryInstructionType::Enter> {
    explicit StoryInstructionProfileEnter(const EngineValueMap& map);

    int character;
    int to;
    // kUnset when the script gives no time; a written 0 stays 0.
    double enterTime;
    // kUnset when the script does not place the bubble.
    int speechBubblePosition;
};

struct StoryInstructionProfileExit : InstructionProfileOf<StoryInstructionType::Exit> {
    explicit StoryInstructionProfileExit(const EngineValueMap& map);

    int character;
    // kUnset when the script gives no time, as with enterTime.
    double exitTime;
};

struct StoryInstructionProfileAnimation : InstructionProfileOf<StoryInstructionType::Animation> {
    explicit StoryInstructionProfileAnimation(const EngineValueMap& map);

    int character;
    std::string name;
    bool instantNextInstruction;
};

struct StoryInstructionProfileMoveCamera : InstructionProfileOf<StoryInstructionType::MoveCamera> {
    explicit StoryInstructionProfileMoveCamera(const EngineValueMap& map);

    int side;
    int convId;
};

struct StoryInstructionProfileZoomIn : InstructionProfileOf<StoryInstructionType::ZoomIn> {
    explicit StoryInstructionProfileZoomIn(const EngineValueMap& map);

    int character;
    float duration;
    float scale;
    // From the script's "posX" and "posY".
    EngineVec2 position;
};

struct StoryInstructionProfileZoomOut : InstructionProfileOf<StoryInstructionType::ZoomOut> {
    explicit StoryInstructionProfileZoomOut(const EngineValueMap& map);

    int character;
    float duration;
};

struct StoryInstructionProfileStartEffect : InstructionProfileOf<StoryInstructionType::StartEffect> {
    explicit StoryInstructionProfileStartEffect(const EngineValueMap& map);

    std::string effectName;
};

struct StoryInstructionProfileEndEffect : InstructionProfileOf<StoryInstructionType::EndEffect> {
    explicit StoryInstructionProfileEndEffect(const EngineValueMap& map);

    std::string effectName;
};

/// Animates a prop of the place.
struct StoryInstructionProfileStartSpineAnimation : InstructionProfileOf<StoryInstructionType::StartSpineAnimation> {
    explicit StoryInstructionProfileStartSpineAnimation(const EngineValueMap& map);

    std::string animationName;
    std::string objectName;
    bool instantNextInstruction;
    bool returnToDefault;
    // Registered through requireSound during construction, so a later change is not registered.
    std::string soundName;
    bool loop;
    // One entry for each map in the script's "slots", in the same order; empty if there are none.
    std::vector<VeskSkeletonAnimation::SlotDescription> slots;
};

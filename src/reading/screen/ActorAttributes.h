#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Serializable.h"

class Model;

/// What a save keeps of one actor: where and how they stand once their running walk has ended. A value.
struct ActorAttributes : Serializable {
    /// For an actor that is missing or off the stage.
    ActorAttributes() = default;
    explicit ActorAttributes(const Model& actor);

    void applyToModel(Model* actor) const;

    const char* encodeType() const override { return "ActorAttributes"; }
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    EngineVec2 position;
    float scale = 1;
    bool flipX = false;
    EngineVec2 anchorPoint;
    bool visible = false;
    int screenLocation = 0;
    bool isEmpty = true;
    std::string animation;
    int watchState = 0;

private:
    static void members(auto& coder, auto& self);
};

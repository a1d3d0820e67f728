#pragma once

#include <optional>
#include <string>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineTexture.h"

/// What a particle, once born, moves along with. The numbers are those of place files.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

/// The contents of a particle file; docs/particles-and-sheets.md explains each member. GL thread only.
struct ParticleDescription {
    /// Each particle draws its own value from `value` ± `variance`.
    template <typename T>
    struct Varying {
        T value = {};
        T variance = {};
    };

    /// Nothing when the file is missing or damaged, lacks a required key, or names an image that does not load.
    static std::optional<ParticleDescription> load(const std::string& fileName);

    AutoManagedPtr<EngineTexture> texture;
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;

    int maxParticles = 0;
    int burst = 0;
    float duration = 0;
    float emissionRate = 0;

    Varying<float> lifetime;
    EngineVec2 positionVariance;
    Varying<float> angle;
    Varying<float> speed;
    EngineVec2 gravity;
    float drag = 0;

    Varying<float> startSize;
    Varying<float> endSize;
    bool keepsSize = true;
    Varying<float> rotation;
    Varying<float> spin;

    Varying<EngineColor4F> startColor;
    Varying<EngineColor4F> endColor;
    bool keepsColorVariation = true;  ///< A particle ends as far from the end colour as it began from the start colour.
    float fadeIn = 0;
    float fadeOut = 0;
};

#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/render/ParticleDescription.h"
#include "platform/scene/EngineNode.h"

/// Emits, moves and draws the particles of a particle file from its own origin, while it is in the scene.
/// Its displayed opacity fades them all. GL thread only.
class EngineParticleSystem : public EngineNode {
public:
    using PositionType = ParticlePositionType;

    /// An empty system, which shows nothing until `initWithFile`.
    static EngineParticleSystem* create();

    /// Null when the file cannot be read as a particle description.
    static EngineParticleSystem* create(const std::string& fileName);

    EngineParticleSystem();
    bool initWithFile(const std::string& fileName);

    /// Drops the living particles and starts emitting anew.
    void resetSystem();

    bool isActive() const { return emitting; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }

    void setPositionType(PositionType type);

    /// The seconds of emission; negative is for ever.
    void setDuration(float seconds) { description.duration = seconds; }
    float getDuration() const { return description.duration; }

    /// The colours of particles born from now on.
    void setStartColor(const EngineColor4F& color) { description.startColor.value = color; }
    void setEndColor(const EngineColor4F& color) { description.endColor.value = color; }
    const EngineColor4F& getStartColor() const { return description.startColor.value; }
    const EngineColor4F& getEndColor() const { return description.endColor.value; }

    void onEnter() override;
    void update(float dt) override;
    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

private:
    struct Particle {
        EngineVec2 birthplace;  ///< The emitter's origin then, in the space that the particle belongs to.
        EngineVec2 position;    ///< From the birthplace, in the emitter's units.
        EngineVec2 velocity;
        float age = 0;
        float lifetime = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        EngineColor4F startColor;
        EngineColor4F endColor;
    };

    /// From this node's space to the one in which particles stay put.
    EngineTransform toParticleSpace() const;

    void emit(float dt);
    void addParticle(const EngineVec2& birthplace, float age);
    void advance(Particle& particle, float dt) const;
    EngineColor4B colorOf(const Particle& particle) const;
    EngineQuad quadOf(const Particle& particle, const EngineVec2& centre) const;

    float vary(float value, float variance);
    float vary(const ParticleDescription::Varying<float>& varying) { return vary(varying.value, varying.variance); }
    EngineColor4F vary(const ParticleDescription::Varying<EngineColor4F>& varying);

    ParticleDescription description;
    std::vector<Particle> particles;
    std::minstd_rand random;
    std::optional<EngineVec2> lastOrigin;
    float elapsed = 0;
    float owedParticles = 0;
    bool emitting = false;
    bool burstIsDue = false;
};

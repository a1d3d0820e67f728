/*
 * Simulates a particle emitter and turns its particles into quads. Each `update` moves and ages
 * the living particles, drops the expired ones and then emits new ones; `draw` only reads the
 * result. A particle's place is kept in two parts: a birthplace in the space chosen by the
 * position type, and an offset that `advance` integrates. They are joined when drawing.
 * `lastOrigin` carries the emitter's place from one frame to the next and is cleared whenever a
 * comparison with it would mean nothing.
 */
#include "platform/render/EngineParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/EngineRenderer.h"

namespace {

/// Every system scatters differently, and every run of the program alike.
std::minstd_rand::result_type nextSeed() {
    // The default seed is fixed, which repeats the sequence in every run; being static, it moves
    // on with each new system.
    static std::mt19937 seeds;
    return seeds();
}

template <typename Combine>
EngineColor4F byChannel(const EngineColor4F& a, const EngineColor4F& b, Combine combine) {
    return {combine(a.r, b.r), combine(a.g, b.g), combine(a.b, b.b), combine(a.a, b.a)};
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

}  // namespace

EngineParticleSystem* EngineParticleSystem::create() {
    return createObjectFunction<EngineParticleSystem>();
}

EngineParticleSystem* EngineParticleSystem::create(const std::string& fileName) {
    EngineParticleSystem* system = create();
    return system->initWithFile(fileName) ? system : nullptr;
}

EngineParticleSystem::EngineParticleSystem() : random(nextSeed()) {}

bool EngineParticleSystem::initWithFile(const std::string& fileName) {
    std::optional<ParticleDescription> loaded = ParticleDescription::load(fileName);
    if (!loaded) return false;

    description = std::move(*loaded);
    // `addParticle` stops at this count, so the vector does not reallocate while emitting.
    particles.reserve(static_cast<size_t>(description.maxParticles));
    resetSystem();
    return EngineNode::init();
}

void EngineParticleSystem::resetSystem() {
    particles.clear();
    lastOrigin.reset();
    elapsed = 0;
    owedParticles = 0;
    emitting = true;
    // The burst waits for the next `emit`, so it appears where the emitter is by then.
    burstIsDue = true;
}

void EngineParticleSystem::setPositionType(PositionType type) {
    // Must be taken before the type changes, because `toParticleSpace` reads it. Each birthplace
    // then goes from the old space through the node's own into the new one, and nothing jumps on
    // screen.
    const EngineTransform fromOldSpace = toParticleSpace().inverse();
    description.positionType = type;

    const EngineTransform toNewSpace = toParticleSpace() * fromOldSpace;
    for (Particle& particle : particles) particle.birthplace = toNewSpace.apply(particle.birthplace);
    // The remembered origin is in the old space; births spread between it and a new origin would
    // land in wrong places.
    lastOrigin.reset();
}

EngineTransform EngineParticleSystem::toParticleSpace() const {
    switch (description.positionType) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        // With the identity a birthplace is the node's own origin, so the particles follow every
        // movement of the node.
        default: return EngineTransform::IDENTITY;
    }
}

void EngineParticleSystem::onEnter() {
    // The node may have moved while out of the scene, and the first births would be strung out
    // along that jump.
    lastOrigin.reset();
    scheduleUpdate();
    EngineNode::onEnter();
}

void EngineParticleSystem::update(float dt) {
    // Comes before `emit`, since a newborn has already been advanced by its own age and would
    // otherwise move twice.
    for (Particle& particle : particles) advance(particle, dt);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) emit(dt);
}

void EngineParticleSystem::emit(float dt) {
    const EngineVec2 origin = toParticleSpace().apply(EngineVec2::ZERO);
    // Without a remembered origin the emitter counts as having stood still.
    const EngineVec2 previous = std::exchange(lastOrigin, origin).value_or(origin);
    if (std::exchange(burstIsDue, false)) {
        for (int i = 0; i < description.burst; ++i) addParticle(origin, 0);
    }

    const bool endless = description.duration < 0;
    // Only the part of the frame before the end of emission counts: with a duration of 1, 0.95
    // elapsed and a `dt` of 0.1, it is 0.05. The lower bound of zero covers a duration that was
    // set below the time already elapsed.
    const float activeTime = endless ? dt : std::min(dt, std::max(0.0f, description.duration - elapsed));
    elapsed += dt;
    emitting = endless || elapsed < description.duration;

    // Births are spread over the frame, in time and along the emitter's path, so that a fast trail has no gaps.
    owedParticles = std::min(owedParticles + description.emissionRate * activeTime, float(description.maxParticles));
    // The fraction left over is carried to the next frame. At 60 a second, 0.5 owed and a `dt` of
    // 0.05 give 3.5: three births aged about 0.042, 0.025 and 0.008 seconds, oldest first, and 0.5
    // stays owed.
    while (owedParticles >= 1) {
        owedParticles -= 1;
        // `dt - activeTime` is the time since emission stopped within this frame; births before
        // that moment are older by as much.
        const float age = std::min(dt, dt - activeTime + owedParticles / description.emissionRate);
        addParticle(origin.lerp(previous, dt > 0 ? age / dt : 0), age);
    }
}

void EngineParticleSystem::addParticle(const EngineVec2& birthplace, float age) {
    // A birth refused here is still paid for by the caller, so no backlog bursts out once there is
    // room.
    if (getParticleCount() >= description.maxParticles) return;

    Particle particle;
    particle.lifetime = vary(description.lifetime);
    // It would be dead by the end of this frame. This also refuses lifetimes of zero or less,
    // which keeps the divisions by `lifetime` meaningful.
    if (particle.lifetime <= age) return;

    const float angle = degreesToRadians(vary(description.angle));
    particle.birthplace = birthplace;
    particle.position = {vary(0, description.positionVariance.x), vary(0, description.positionVariance.y)};
    particle.velocity = EngineVec2{std::cos(angle), std::sin(angle)} * vary(description.speed);
    particle.startSize = vary(description.startSize);
    particle.endSize = description.keepsSize ? particle.startSize : vary(description.endSize);
    particle.rotation = vary(description.rotation);
    particle.spin = vary(description.spin);
    particle.startColor = vary(description.startColor);
    particle.endColor = vary(description.endColor);
    if (description.keepsColorVariation) {
        // The end colour gets the start colour's deviation on top of its own: a red of 0.6 drawn
        // around 0.5 turns an end red of 0.3 into 0.4.
        const EngineColor4F variation = byChannel(particle.startColor, description.startColor.value, std::minus());
        particle.endColor = byChannel(particle.endColor, variation, std::plus());
    }
    advance(particle, age);
    particles.push_back(particle);
}

void EngineParticleSystem::advance(Particle& particle, float dt) const {
    const EngineVec2 before = particle.velocity;
    particle.velocity += description.gravity * dt;
    if (description.drag > 0) particle.velocity *= std::exp(-description.drag * dt);
    // The mean of the old and new velocity is exact under gravity alone: from rest, gravity -100
    // over 0.1 seconds gives velocity -10 and a move of -0.5, however the time is cut into frames.
    particle.position += (before + particle.velocity) * (dt / 2);
    particle.age += dt;
}

float EngineParticleSystem::vary(float value, float variance) {
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(random);
}

EngineColor4F EngineParticleSystem::vary(const ParticleDescription::Varying<EngineColor4F>& varying) {
    return byChannel(varying.value, varying.variance,
                     [this](float value, float variance) { return vary(value, variance); });
}

EngineColor4B EngineParticleSystem::colorOf(const Particle& particle) const {
    const float progress = particle.age / particle.lifetime;
    EngineColor4F color =
        byChannel(particle.startColor, particle.endColor, [=](float a, float b) { return mix(a, b, progress); });
    // Fades are shares of the lifetime: with `fadeIn` 0.2, a particle at progress 0.1 has half its
    // alpha. A share of zero fails the test, so nothing is divided by it.
    if (progress < description.fadeIn) color.a *= progress / description.fadeIn;
    if (1 - progress < description.fadeOut) color.a *= (1 - progress) / description.fadeOut;

    EngineColor4B bytes = color.toBytes();
    // Opacity goes into alpha before premultiplying, so that the colour channels are scaled by it
    // too.
    bytes.a = scaleChannel(bytes.a, getDisplayedOpacity());
    return description.texture->hasPremultipliedAlpha() ? premultiply(bytes) : bytes;
}

EngineQuad EngineParticleSystem::quadOf(const Particle& particle, const EngineVec2& centre) const {
    const EngineSize image = description.texture->getContentSize();
    const float halfWidth =
        std::max(0.0f, mix(particle.startSize, particle.endSize, particle.age / particle.lifetime)) / 2;
    const float turn = degreesToRadians(particle.rotation + particle.spin * particle.age);
    const EngineVec2 right = EngineVec2{std::cos(turn), -std::sin(turn)} * halfWidth;
    // The size is the width; the height follows the texture's shape. Size 20 with a 64 by 32
    // texture gives half extents of 10 and 5.
    const EngineVec2 up = right.perpendicular() * (image.height / image.width);

    const EngineColor4B color = colorOf(particle);
    const auto corner = [&](const EngineVec2& at, float u, float v) { return EngineVertex{at.x, at.y, color, u, v}; };
    return {corner(centre - right - up, 0, 1), corner(centre + right - up, 1, 1), corner(centre - right + up, 0, 0),
            corner(centre + right + up, 1, 0)};
}

void EngineParticleSystem::draw(EngineRenderer& renderer, const EngineTransform& world) {
    if (particles.empty()) return;

    EngineMaterial material{description.texture, description.texture->getNormalBlendFunc(), getGLProgramState()};
    if (description.additive) material.blend.destination = EngineBlendFactor::One;

    // Brings birthplaces back into the node's space, as `drawQuads` applies `world` afterwards.
    // For a free particle born at x 100, an unturned, unscaled node now at 130 gives -30, which
    // `world` puts back at 100.
    const EngineTransform fromParticleSpace = toParticleSpace().inverse();
    for (const Particle& particle : particles) {
        const EngineQuad quad = quadOf(particle, fromParticleSpace.apply(particle.birthplace) + particle.position);
        renderer.drawQuads(material, {&quad, 1}, world, getGlobalZOrder());
    }
}

/*
 * Turns a particle file's key-value map into a ParticleDescription in one pass. `load` checks the
 * particle count and lifetime first, then gets the texture, and gives nothing if either step
 * fails. After that it derives the defaults that depend on the checked values, notes which end
 * keys are absent, and leaves movement and appearance to `readMotion` and `readLook`, which share
 * one Reader over the map.
 */
#include "platform/render/ParticleDescription.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ValueAccessors.h"
#include "platform/files/PropertyList.h"
#include "platform/render/EngineTextureCache.h"

namespace {

constexpr int kMostParticles = 10'000;
constexpr float kForEver = -1;
constexpr float kStraightUp = 90;
constexpr float kDefaultSize = 16;
constexpr int kDotPixels = 32;

/// Reads the file's keys; a number that is absent or not finite gives the fallback.
class Reader {
public:
    explicit Reader(const EngineValueMap& map) : map(map) {}

    float number(const std::string& key, float fallback = 0) const {
        return finite(floatForKey(map, key, fallback), fallback);
    }

    EngineVec2 pair(const std::string& key) const { return {element(key, 0, 0), element(key, 1, 0)}; }

    ParticleDescription::Varying<float> varying(const std::string& key, float fallback = 0) const {
        // The spread has its own key, `speedVariance` for `speed`; without it the spread is 0 and
        // every particle gets the plain value.
        return {number(key, fallback), number(key + "Variance")};
    }

    ParticleDescription::Varying<EngineColor4F> varyingColor(const std::string& key,
                                                             const EngineColor4F& fallback) const {
        return {color(key, fallback), color(key + "Variance", EngineColor4F::CLEAR)};
    }

private:
    static float finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

    float element(const std::string& key, size_t index, float fallback) const {
        const EngineValueVector& elements = valueVectorForKey(map, key);
        // The fallback applies to each element, so a short list is filled up: a `startColor` of
        // two numbers, 0.5 and 0.2, takes blue and alpha from white.
        return index < elements.size() ? finite(elements[index].asFloat(), fallback) : fallback;
    }

    EngineColor4F color(const std::string& key, const EngineColor4F& fallback) const {
        return {element(key, 0, fallback.r), element(key, 1, fallback.g), element(key, 2, fallback.b),
                element(key, 3, fallback.a)};
    }

    // Not copied, so the map must outlive the reader.
    const EngineValueMap& map;
};

ParticlePositionType positionTypeNamed(const std::string& name) {
    if (name == "relative") return ParticlePositionType::Relative;
    if (name == "grouped") return ParticlePositionType::Grouped;
    return ParticlePositionType::Free;
}

EngineTexture* createSoftDot() {
    constexpr float kRadius = kDotPixels / 2.0f;
    EngineImage image(kDotPixels, kDotPixels);
    for (int y = 0; y < kDotPixels; ++y) {
        for (int x = 0; x < kDotPixels; ++x) {
            const EngineVec2 pixelCentre = EngineVec2(float(x), float(y)) + EngineVec2::CENTER;
            // Scales the square to run from -1 to 1 and falls from 1 at the centre to 0 at the
            // circle's rim; the corners would go below 0 and are held there. Pixel (8, 16) lies
            // 0.22 from the centre, squared, so `inside` is 0.78 and alpha 0.61.
            const float inside = std::max(0.0f, 1 - (pixelCentre / kRadius - EngineVec2::ONE).lengthSquared());
            const float alpha = inside * inside;
            // White already multiplied by its alpha, which is what the `true` below tells the
            // texture.
            image.setPixel(x, y, EngineColor4F(alpha, alpha, alpha, alpha).toBytes());
        }
    }
    return EngineTexture::createWithImage(std::move(image), true);
}

void readMotion(const Reader& read, ParticleDescription& description) {
    description.positionVariance = read.pair("positionVariance");
    description.angle = read.varying("angle", kStraightUp);
    description.speed = read.varying("speed");
    description.gravity = read.pair("gravity");
    description.drag = std::max(0.0f, read.number("drag"));
    description.rotation = read.varying("rotation");
    description.spin = read.varying("spin");
}

void readLook(const Reader& read, ParticleDescription& description) {
    description.startSize = read.varying("startSize", kDefaultSize);
    description.endSize = read.varying("endSize");
    description.startColor = read.varyingColor("startColor", EngineColor4F::WHITE);
    // Needs `startColor` read before it: without an end colour, or for channels its list lacks,
    // particles keep the start colour's value.
    description.endColor = read.varyingColor("endColor", description.startColor.value);
    description.fadeIn = read.number("fadeIn");
    description.fadeOut = read.number("fadeOut");
}

}  // namespace

std::optional<ParticleDescription> ParticleDescription::load(const std::string& fileName) {
    const EngineValueMap map = PropertyList::readValueMap(fileName);
    const Reader read(map);

    ParticleDescription description;
    description.maxParticles = intForKey(map, "maxParticles");
    description.lifetime = read.varying("lifetime");
    // Refusing a lifetime of 0, which is also what an absent key gives, keeps the division below
    // valid. Checking before the texture is fetched means that a bad file loads no picture.
    if (description.maxParticles < 1 || description.maxParticles > kMostParticles || description.lifetime.value <= 0) {
        return std::nullopt;
    }

    const std::string image = stringForKey(map, "texture");
    description.texture = image.empty() ? createSoftDot() : EngineTextureCache::get().addImageNamedBy(image, fileName);
    if (!description.texture) return std::nullopt;

    // The rate at which births replace deaths once the count is full: 100 particles with a
    // lifetime of 2 give 50. A negative rate in the file becomes 0.
    const float steadyRate = static_cast<float>(description.maxParticles) / description.lifetime.value;
    description.emissionRate = std::max(0.0f, read.number("emissionRate", steadyRate));
    description.duration = read.number("duration", kForEver);
    // The count is at least 1 by now, so the bounds are in the order that `std::clamp` requires. A
    // burst of 500 with 100 particles becomes 100.
    description.burst = std::clamp(intForKey(map, "burst"), 0, description.maxParticles);
    description.additive = boolForKey(map, "additive");
    description.positionType = positionTypeNamed(stringForKey(map, "positionType"));
    // An absent `endSize` reads as 0, just like a file that wants particles to shrink to nothing,
    // so only the key's presence tells the two apart.
    description.keepsSize = !map.contains("endSize");
    description.keepsColorVariation = !map.contains("endColor");
    readMotion(read, description);
    readLook(read, description);
    return description;
}

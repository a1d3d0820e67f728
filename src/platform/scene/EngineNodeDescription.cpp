/*
 * Fills a node's placement and colour from a dictionary, and keeps a sound's file name in the
 * dictionary held as the node's `userObject`. Values go through the node's setters, so cached
 * transforms and displayed colours follow. The sound methods share one key, and setting an empty
 * name removes the entry.
 */
#include "platform/base/EngineDictionary.h"
#include "platform/scene/EngineNode.h"

namespace {

constexpr char kSoundNameKey[] = "soundName";

}  // namespace

void EngineNode::loadFromDict(EngineDictionary* description, float factor) {
    if (!description) return;
    const auto number = [&](const char* key, float fallback) { return description->floatForKey(key, fallback); };
    const auto channel = [&](const char* key) {
        return static_cast<std::uint8_t>(description->intForKey(key, kOpaque));
    };

    // `positionX` wins over `x`, and the present position serves when both are missing. Only
    // position and content size take `factor`: an `x` of 10 with a factor of 2 gives 20.
    setPosition(number("positionX", number("x", position.x)) * factor,
                number("positionY", number("y", position.y)) * factor);
    setScale(number("scaleX", scale.x), number("scaleY", scale.y));
    setSkewX(number("skewX", skew.x));
    setSkewY(number("skewY", skew.y));
    setContentSize(
        EngineSize(number("contSizeX", getContentSize().width), number("contSizeY", getContentSize().height)) * factor);
    // Unlike the scale or rotation, a missing anchor becomes 0 instead of keeping its present
    // value.
    setAnchorPoint({number("anchorX", 0), number("anchorY", 0)});
    setRotation(number("rotation", getRotation()));
    setLocalZOrder(description->intForKey("zOrder", localZOrder));
    setPositionZ(number("vertexZ", positionZ));
    setColor({channel("colorR"), channel("colorG"), channel("colorB")});
    setOpacity(channel("opacity"));
}

// Creates the dictionary on first use, but returns null when `userObject` already holds another
// type, so callers have to test the result.
EngineDictionary* EngineNode::getUserDictionary() {
    if (!userObject) userObject = makeManaged<EngineDictionary>();
    return dynamic_cast<EngineDictionary*>(userObject.get());
}

void EngineNode::setSoundInUserDictionary(const std::string& fileName) {
    if (fileName.empty()) return removeSoundInUserDictionary();
    if (EngineDictionary* dictionary = getUserDictionary()) dictionary->setObject(fileName, kSoundNameKey);
}

void EngineNode::removeSoundInUserDictionary() {
    if (EngineDictionary* dictionary = getUserDictionary()) dictionary->removeObjectForKey(kSoundNameKey);
}

std::string EngineNode::getSoundInUserDictionary(const std::string& fallback) const {
    const auto* dictionary = dynamic_cast<const EngineDictionary*>(userObject.get());
    return dictionary ? dictionary->stringForKey(kSoundNameKey, fallback) : fallback;
}

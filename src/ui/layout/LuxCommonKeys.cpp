/*
 * Applies the keys that nodes of different classes share: transform, anchor, tag, visibility,
 * order, colour and opacity. LuxNodeFactory::createFromDictionary calls loadNode after the class's
 * own loader, so the values set here replace earlier ones unless a line tests first. Position and
 * size can each be written in two schemes, which the two helpers turn into plain coordinates. A
 * node with no key of either scheme keeps what it had.
 */
#include "platform/scene/EngineNode.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/layout/LuxUtils.h"

namespace {

/// An axis flag above this makes the value a fraction of the parent's size.
constexpr float kRelativeThreshold = 0.5f;

/// The first scheme: a fraction of the parent's size plus layout units.
EngineVec2 fractionPlusUnits(EngineSize fraction, EngineSize units, float scale, EngineSize parentSize) {
    // In a parent 400 wide, a fraction of 0.5 plus 10 units at scale 2 gives 200 + 20 = 220.
    return {parentSize.width * fraction.width + units.width * scale,
            parentSize.height * fraction.height + units.height * scale};
}

/// The second scheme: each axis is either a fraction of the parent's size or layout units.
EngineVec2 fractionOrUnits(EngineVec2 value, EngineVec2 isRelative, float scale, EngineSize parentSize) {
    // The flag picks the multiplier for each axis on its own: 0.25 flagged in a parent 400 wide
    // gives 100, and 30 unflagged at scale 2 gives 60.
    return {value.x * (isRelative.x > kRelativeThreshold ? parentSize.width : scale),
            value.y * (isRelative.y > kRelativeThreshold ? parentSize.height : scale)};
}

}  // namespace

void LuxNodeFactory::loadNode(EngineNode& node, NodeDescription keys, float scale, EngineSize parentSize) {
    loadPosition(node, keys, scale, parentSize);
    node.setScale(keys.number("scaleX", 1), keys.number("scaleY", 1));
    node.setRotation(keys.number("rotation", keys.number("angle", 0)));
    node.setSkewX(keys.number("skewX", 0));
    node.setSkewY(keys.number("skewY", 0));
    node.setAnchorPoint(keys.point("anchor"));
    node.setTag(keys.integer("tag", 0));
    node.setVisible(keys.flag("visible", true));
    // A size that the class's loader has already set is kept; the keys fill in only a zero size.
    if (node.getContentSize() == EngineSize{}) loadContentSize(node, keys, scale, parentSize);
    if (keys.has("zOrder")) node.setLocalZOrder(keys.integer("zOrder", 0));
}

void LuxNodeFactory::loadPosition(EngineNode& node, NodeDescription keys, float scale, EngineSize parentSize) {
    // One key of this scheme is enough to make posRel and posAbs ignored.
    if (keys.has("position") || keys.has("useRelative") || keys.has("relPosState")) {
        // A true useRelative makes both axes fractions and overrules relPosState.
        const EngineVec2 isRelative = keys.engineBoolean("useRelative") ? EngineVec2{1, 1} : keys.point("relPosState");
        node.setPosition(fractionOrUnits(keys.point("position"), isRelative, scale, parentSize));
    } else if (keys.has("posRel") || keys.has("posAbs")) {
        node.setPosition(fractionPlusUnits(keys.size("posRel"), keys.size("posAbs"), scale, parentSize));
    }
}

void LuxNodeFactory::loadContentSize(EngineNode& node, NodeDescription keys, float scale, EngineSize parentSize) {
    const auto setSize = [&node](EngineVec2 size) { node.setContentSize({size.x, size.y}); };
    if (keys.has("contentSize") || keys.has("relCSState")) {
        const EngineSize size = keys.size("contentSize");
        setSize(fractionOrUnits({size.width, size.height}, keys.point("relCSState"), scale, parentSize));
    } else if (keys.has("sizeRel") || keys.has("sizeAbs")) {
        setSize(fractionPlusUnits(keys.size("sizeRel"), keys.size("sizeAbs"), scale, parentSize));
    }
}

void LuxNodeFactory::loadRGBAPart(EngineNode& node, NodeDescription keys) {
    // Cascading that is already on stays on, even when the key says false.
    if (!node.isCascadeColorEnabled()) node.setCascadeColorEnabled(keys.flag("cascadeColor", false));
    if (!node.isCascadeOpacityEnabled()) node.setCascadeOpacityEnabled(keys.flag("cascadeOpacity", true));
    node.setOpacity(static_cast<std::uint8_t>(keys.integer("opacity", EngineNode::kOpaque)));
    node.setColor(LuxUtils::color3FromString(keys.find("color").value_or("255,255,255")));
}

/*
 * Builds a tree of nodes from nested dictionaries. For each dictionary, createFromDictionary looks
 * up the class in a table, makes the node with the class's own loader, applies the common keys,
 * registers the name and then calls itself for the children. Optional hooks run before and after
 * the children, for classes that need a nested widget or need their children first. Images are
 * enlarged last, and their direct children are shrunk by the same factor, so that the image scale
 * does not reach them.
 */
#include "ui/layout/LuxNodeFactory.h"

#include <algorithm>

#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItemLabel.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/text/EngineLabel.h"
#include "ui/layout/LuxWidgetCache.h"
#include "ui/layout/LuxWidgetNode.h"
#include "ui/scroll/CEFlowLayout.h"
#include "ui/widgets/CEMenuItemCycle.h"

namespace {

using Factory = LuxNodeFactory;

/// What every step of building one node needs.
struct Build {
    // Refers to the widget and its settings without owning them, and lives only for one call of
    // createFromDictionary.
    NodeDescription keys;
    LuxWidget& widget;
    const LuxLoadingSettings& settings;
    EngineSize parentSize;
};

template <class Node>
Node* make() {
    return createObjectFunction<Node>();
}

EngineNode* makePlainNode(const Build& build) {
    auto* node = make<EngineNode>();
    Factory::loadRGBAPart(*node, build.keys);
    return node;
}

EngineNode* makeSprite(const Build& build) {
    auto* sprite = make<EngineSprite>();
    Factory::loadSprite(*sprite, build.keys, build.settings, build.parentSize);
    Factory::loadRGBAPart(*sprite, build.keys);
    return sprite;
}

EngineNode* makeNineSlice(const Build& build) {
    auto* sprite = make<EngineScale9Sprite>();
    Factory::loadSprite9(*sprite, build.keys, build.settings, build.parentSize);
    Factory::loadRGBAPart(*sprite, build.keys);
    return sprite;
}

EngineNode* makeTrueTypeLabel(const Build& build) {
    auto* label = make<EngineLabel>();
    Factory::loadRGBAPart(*label, build.keys);
    Factory::loadLabelTTF(*label, build.keys, build.settings.fontScale, build.parentSize);
    return label;
}

EngineNode* makeBitmapLabel(const Build& build) {
    auto* label = make<EngineLabel>();
    Factory::loadRGBAPart(*label, build.keys);
    Factory::loadLabelBMF(*label, build.keys, build.settings.layoutScale);
    return label;
}

EngineNode* makeProgressTimer(const Build& build) {
    auto* timer = EngineProgressTimer::create();
    Factory::loadProgressTimer(*timer, build.keys);
    Factory::loadRGBAPart(*timer, build.keys);
    return timer;
}

EngineNode* makeParticles(const Build& build) {
    auto* particles = make<EngineParticleSystem>();
    Factory::loadParticleSystemQuad(*particles, build.keys);
    return particles;
}

EngineNode* makeMenu(const Build&) {
    auto* menu = make<EngineMenu>();
    Factory::loadMenu(*menu);
    return menu;
}

EngineNode* makeGrid(const Build& build) {
    auto* grid = CEFlowLayout::create({}, nullptr, nullptr);
    Factory::loadFlowLayout(*grid, build.keys, build.settings, build.parentSize);
    return grid;
}

template <class Item>
EngineNode* makeMenuItem(const Build& build) {
    auto* item = make<Item>();
    // Decided at compile time, so the other item classes never instantiate a call to
    // loadMenuImage.
    if constexpr (std::is_same_v<Item, EngineMenuItemImage>) Factory::loadMenuImage(*item, build.keys);
    Factory::loadMenuItem(*item, build.keys, build.settings, build.parentSize);
    return item;
}

/// For a class whose keys are applied only once it has its children.
template <class Node>
EngineNode* makeBare(const Build&) {
    return make<Node>();
}

// Enters the nested widget in the outer one, then builds it from the cached dictionary named by
// wName, with the same settings. The cast relies on the class table, which pairs this hook with
// LuxWidgetNode alone.
void nestWidget(EngineNode& node, const Build& build) {
    auto& nested = static_cast<LuxWidgetNode&>(node);
    build.widget.addWidgetNode(&nested);
    nested.initWithDictionary(LuxWidgetCache::get().getWidgetDictionary(build.keys.text("wName")), build.settings);
    nested.adoptInto(&nested);
}

void enlargeItemImages(EngineNode& node, const Build& build) {
    const auto& item = static_cast<EngineMenuItemSprite&>(node);
    for (EngineNode* image : {item.getNormalImage(), item.getSelectedImage(), item.getDisabledImage()}) {
        // Multiplies the picture's present scale instead of replacing it, and skips states that
        // have no picture.
        if (image) image->setScale(image->getScale() * build.settings.imageScale);
    }
}

/// The children were built at the image scale, so unlike an image item's pictures they are not enlarged again.
void adoptItemSprites(EngineNode& node, const Build&) {
    Factory::loadMenuSprite(static_cast<EngineMenuItemSprite&>(node));
}

void adoptItemLabel(EngineNode& node, const Build& build) {
    // The label comes from the children, so without one the item's own keys are not applied
    // either.
    if (node.getChildren().empty()) return;
    auto& item = static_cast<EngineMenuItemLabel&>(node);
    Factory::loadMenuLabel(item);
    Factory::loadMenuItem(item, build.keys, build.settings, build.parentSize);
}

// One row of the class table. The make function runs before the common keys are applied,
// beforeChildren after them, and afterChildren once the whole subtree is built. The hooks cast the
// node without a check, so each must be paired with a make function of the matching type.
struct NodeClass {
    std::string_view name;
    EngineNode* (*make)(const Build&);
    /// Shown at the image scale, which its children are shielded from.
    bool isImage = false;
    void (*beforeChildren)(EngineNode&, const Build&) = nullptr;
    void (*afterChildren)(EngineNode&, const Build&) = nullptr;
};

constexpr NodeClass kPlainNode{"", makePlainNode};
constexpr NodeClass kNodeClasses[] = {
    {.name = "Sprite", .make = makeSprite, .isImage = true},
    {.name = "LabelTTF", .make = makeTrueTypeLabel},
    {.name = "LabelBMFont", .make = makeBitmapLabel},
    {.name = "ProgressTimer", .make = makeProgressTimer, .isImage = true},
    {.name = "ParticleSystem", .make = makeParticles},
    {.name = "Menu", .make = makeMenu},
    {.name = "MenuItem", .make = makeMenuItem<EngineMenuItem>},
    {.name = "MenuItemImage", .make = makeMenuItem<EngineMenuItemImage>, .afterChildren = enlargeItemImages},
    {.name = "MenuItemSprite", .make = makeMenuItem<EngineMenuItemSprite>, .afterChildren = adoptItemSprites},
    {.name = "MenuItemLabel", .make = makeBare<EngineMenuItemLabel>, .afterChildren = adoptItemLabel},
    {.name = "CEFlowLayout", .make = makeGrid},
    {.name = "CEMenuItemCycle", .make = makeMenuItem<CEMenuItemCycle>},
    {.name = "CESprite9Slice", .make = makeNineSlice, .isImage = true},
    {.name = "CEWidget", .make = makeBare<LuxWidgetNode>, .beforeChildren = nestWidget},
};

// A missing or unknown class name gives a plain node, so its children are still built.
const NodeClass& classOf(NodeDescription keys) {
    const auto* match = std::ranges::find(kNodeClasses, keys.find("class").value_or(""), &NodeClass::name);
    return match == std::end(kNodeClasses) ? kPlainNode : *match;
}

EngineSize parentSizeOf(const EngineNode* parent, float parentScale, const LuxLoadingSettings& settings) {
    // The parent has not been enlarged yet, so its coming scale is counted in here. A sprite 100
    // wide at image scale 2 offers its children 200, and a child at half of that gets position
    // 100, which onlyParentScaleMultiply later turns into 50 in the sprite's own coordinates.
    if (parent) return parent->getContentSize() * parentScale;
    return settings.parentSize == EngineSize{} ? LuxDeviceInfo::getDeviceSize() : settings.parentSize;
}

}  // namespace

AutoManagedPtr<EngineNode> LuxNodeFactory::createFromDictionary(EngineDictionary* description, LuxWidget& widget,
                                                                const EngineNode* parent, bool registerNames,
                                                                float parentScale) {
    const LuxLoadingSettings& settings = widget.getSettings();
    const Build build{description, widget, settings, parentSizeOf(parent, parentScale, settings)};
    const NodeClass& nodeClass = classOf(build.keys);

    AutoManagedPtr<EngineNode> node = nodeClass.make(build);
    // Sets the scale outright, so it has to come before the enlargement at the end of this method.
    loadNode(*node, build.keys, settings.layoutScale, build.parentSize);
    if (nodeClass.beforeChildren) nodeClass.beforeChildren(*node, build);

    node->setName(build.keys.text("name"));
    // Names are registered before the children are built, so a parent enters both books ahead of
    // its descendants.
    if (registerNames) {
        widget.addToAddressBook(node, node->getName());
        widget.addToCloneBook(description, node->getName());
    }

    // Passed to the children as their parentScale; for classes that are not images it is 1 and
    // changes nothing.
    const float ownScale = nodeClass.isImage ? settings.imageScale : 1;
    for (EngineDictionary* child : build.keys.children()) {
        node->addChild(createFromDictionary(child, widget, node, registerNames, ownScale));
    }
    if (nodeClass.afterChildren) nodeClass.afterChildren(*node, build);
    // Must follow the loop above, because only children already added are shrunk to make up for
    // the enlargement.
    if (ownScale != 1) onlyParentScaleMultiply(node, ownScale, false);
    return node;
}

// Enlarges a node while its children keep their size and place on screen. With a factor of 2, a
// child at (40, 10) with scale 1 moves to (20, 5) with scale 0.5, and the parent's doubling
// cancels both changes. Deeper descendants need no change, as they follow their own parents. The
// factor must not be 0, since the children are divided by it.
void onlyParentScaleMultiply(EngineNode* node, float factor, bool skipFirstChild) {
    node->setScale(node->getScaleX() * factor, node->getScaleY() * factor);
    for (EngineNode* child : node->getChildren()) {
        // The exchange clears the flag on its first use, so at most one child is left uncorrected
        // and grows with the parent.
        if (std::exchange(skipFirstChild, false)) continue;
        child->setScale(child->getScaleX() / factor, child->getScaleY() / factor);
        child->setPosition(child->getPosition() / factor);
    }
}

/*
 * Puts together small node trees for screens: clips, particles, cells, blurred copies and
 * scrollers, and swaps the pictures of existing nodes. The builders are independent of each other,
 * except that the clip for a child extends the plain clip and the blur draws its picture twice.
 * Several of them read sizes, scales or anchors first, because a later step replaces what they
 * were read from.
 */
#include "ui/nodes/NodeBuilders.h"

#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineScale9Sprite.h"
#include "ui/screen/LuxLayer.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

/// A sprite of what the node draws within its own box. Each pass through a render texture turns the picture upside
/// down, so it takes two to stand it upright.
EngineSprite* pictureOf(EngineNode* node) {
    constexpr EngineColor4F kClear{0, 0, 0, 0};
    const EngineRenderTexture* target =
        node->renderToTexture(node->getBoundingBox().origin, node->getContentSize(), kClear);
    // The sprite is not added to a parent here; that is left to the caller.
    return target ? EngineSprite::createWithTexture(target->getTexture()) : nullptr;
}

}  // namespace

EngineClippingNode* createClippedNode(EngineNode* parent, EngineNode* stencil, float alphaThreshold, bool inverted) {
    EngineClippingNode* clip = EngineClippingNode::create(stencil);
    // The bounding box counts the stencil's scale: one 100 wide at scale 2 gives a clip 200 wide.
    // Only the size is taken over; the clip is not moved to where the stencil is.
    clip->setContentSize(stencil->getBoundingBox().size);
    clip->setAnchorPoint({});
    clip->setAlphaThreshold(alphaThreshold);
    clip->setInverted(inverted);
    parent->addChild(clip);
    return clip;
}

EngineClippingNode* createClippedNodeForChild(EngineNode* parent, EngineNode* child, EngineNode* stencil,
                                              float alphaThreshold, bool inverted) {
    EngineClippingNode* clip = createClippedNode(parent, stencil, alphaThreshold, inverted);
    clip->addChild(child);
    return clip;
}

EngineParticleSystem* createParticle(const std::string& fileName, EngineNode* parent) {
    EngineParticleSystem* particles = EngineParticleSystem::create(fileName);
    if (!particles) return nullptr;

    particles->setPositionType(EngineParticleSystem::PositionType::Grouped);
    // Multiplies the scale that the particles already have, so that one is kept in proportion.
    particles->setScale(particles->getScale() * LuxDeviceInfo::getDeviceScale());
    particles->setAnchorPoint({0.5f, 0.5f});
    // The centre is worked out once, so the particles do not follow if the parent is resized
    // later.
    particles->setPosition(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
    parent->addChild(particles);
    return particles;
}

LuxLayer* createLuxLayerTemplate(const std::string& layoutFile, const std::string& nodeName, bool withBlackOverlay,
                                 const EngineSize& size) {
    LuxLayer* layer = LuxLayer::create(layoutFile, withBlackOverlay, MenuDisplayMode::Custom, size);
    layer->setTouchEnabled(false);
    // The anchor taken from the model below counts only if the layer does not ignore it when it is
    // placed.
    layer->setIgnoreAnchorPointForPosition(false);
    // Lets a fade of the whole cell reach the nodes within it.
    layer->setCascadeOpacityEnabled(true);

    const EngineNode* model = layer->layoutNode(nodeName);
    // `size` is what the layout is built with; from here on the layer has the model's size
    // instead. The layout must therefore contain `nodeName`.
    layer->setContentSize(model->getContentSize());
    layer->setAnchorPoint(model->getAnchorPoint());
    if (LuxWidget* widget = layer->getWidget()) widget->adoptInto(layer);
    return layer;
}

EngineSprite* createBluredSprite(EngineNode* node, float blurRadius, float sampleNum) {
    EngineSprite* sharp = pictureOf(node);
    if (!sharp) return nullptr;
    // The shader sits on the first picture, and the second pass draws through it. The result is a
    // plain sprite with the blur already in its texture, so showing it does not run the shader
    // again.
    sharp->setBlurShader(blurRadius, sampleNum);
    return pictureOf(sharp);
}

void changeMenuItemImages(EngineMenuItemImage* item, const std::string& normalFile, const std::string& selectedFile,
                          const std::string& disabledFile) {
    // Read before any image is set, since the normal image it comes from may be the one replaced.
    // An item without one gets 1.
    const float scale = item->getNormalImage() ? item->getNormalImage()->getScale() : 1;
    const auto load = [scale](const std::string& fileName) {
        EngineSprite* image = fileName.empty() ? nullptr : EngineSprite::create(fileName);
        if (image) image->setScale(scale);
        return image;
    };
    if (EngineSprite* image = load(normalFile)) item->setNormalImage(image);
    if (EngineSprite* image = load(selectedFile)) item->setSelectedImage(image);
    if (EngineSprite* image = load(disabledFile)) item->setDisabledImage(image);
    // The item's own box has to match what is drawn: a normal image of 200 by 80 at scale 0.5
    // gives 100 by 40.
    if (const EngineNode* normal = item->getNormalImage()) item->setContentSize(normal->getContentSize() * scale);
}

void changeScale9SpriteImage(EngineScale9Sprite* sprite, const std::string& fileName) {
    // Loading a file sets the sprite up anew, so size and anchor are read before it and put back
    // after it.
    const EngineSize size = sprite->getContentSize();
    const EngineVec2 anchor = sprite->getAnchorPoint();
    sprite->initWithFile(fileName);
    sprite->setContentSize(size);
    sprite->setAnchorPoint(anchor);
}

ScrollableLayer* createScrollableLayer(EngineNode* viewport, EngineNode* content, float height) {
    const EngineSize box = content->getBoundingBox().size;
    const EngineSize size{box.width, height > 0 ? height : box.height};

    ScrollableLayer* layer = ScrollableLayer::create(ScrollableLayer::kVertical);
    layer->setAnchorPoint({});
    layer->setContentSize(size);
    layer->setViewSize(size);
    // Content 1000 high under a viewport of 400 can be moved up by 600, which brings its lower end
    // into view.
    layer->setMaxPosition({size.width, size.height - viewport->getContentSize().height});

    content->removeFromParent();
    layer->addChild(content);
    viewport->addChild(layer);
    return layer;
}

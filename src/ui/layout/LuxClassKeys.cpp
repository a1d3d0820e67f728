/*
 * Fills nodes of several classes from the keys of their layout description, with a default for
 * much of what the keys leave out. Images come from a sprite sheet or a file, and sizes are scaled
 * by the loading settings before they reach a node. Texts pass through the localizer on their way
 * to a label. The methods for menu sprites and menu labels read no keys but turn the item's
 * children into its images or label, so they have to run after the children have been added.
 */
#include <algorithm>
#include <bit>

#include "platform/base/Numbers.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItemLabel.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/render/EngineSpriteFrameCache.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "ui/layout/LayoutFaults.h"
#include "ui/layout/LuxLoadingSettings.h"
#include "ui/layout/LuxLocalizer.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/layout/LuxUtils.h"

namespace {

constexpr std::string_view kDefaultFont = "NotoSans-Regular";
constexpr std::string_view kDefaultBitmapFont = "Myriad_Pro_White_Regular_13.fnt";
constexpr float kDefaultFontSize = 12;
constexpr EngineColor4B kShadowColor{0, 0, 0, 85};
constexpr float kDefaultMargin = 0.33333f;
constexpr float kFullPercentage = 100;

/// Returns whether the sprite now shows a frame of a sheet, as opposed to a whole texture.
bool loadImage(EngineSprite& sprite, NodeDescription keys, bool useSpriteFrames) {
    const std::string image = keys.text("image");
    // Without an image name the sprite keeps what it shows.
    if (image.empty()) return false;

    // A sheet frame of that name comes first. If there is none, or frames are switched off, the
    // name is taken as that of a texture.
    EngineSpriteFrame* frame = useSpriteFrames ? EngineSpriteFrameCache::get().getSpriteFrameByName(image) : nullptr;
    if (frame) {
        sprite.setSpriteFrame(frame);
    } else {
        sprite.setTexture(image, LuxNodeFactory::kPictureKeeping);
    }
    return frame != nullptr;
}

std::optional<EngineTexParams> describedTexParams(const EngineTexture& texture, NodeDescription keys) {
    // No result means that none of the four keys is given. If at least one is, the others keep the
    // texture's present values.
    if (!keys.has("texMin") && !keys.has("texMag") && !keys.has("texWrapS") && !keys.has("texWrapT")) return {};
    const EngineTexParams& current = texture.getTexParameters();
    return EngineTexParams{keys.integer("texMin", current.minFilter), keys.integer("texMag", current.magFilter),
                           keys.integer("texWrapS", current.wrapS), keys.integer("texWrapT", current.wrapT)};
}

/// OpenGL ES 2 repeats a texture only along a side that is a power of two.
bool canWrap(const EngineTexture& texture, const EngineTexParams& parameters) {
    const auto allows = [](int side, int wrap) {
        // A clamped side may have any length. A texture of 256 by 100 may repeat across but not
        // down.
        return wrap == EngineTexParams::kClampToEdge || std::has_single_bit(static_cast<unsigned>(side));
    };
    return allows(texture.getPixelsWide(), parameters.wrapS) && allows(texture.getPixelsHigh(), parameters.wrapT);
}

/// The image is cut or repeated to the sprite's size, not stretched.
void showContentSizeOfTexture(EngineSprite& sprite) {
    const EngineSize size = sprite.getContentSize();
    sprite.setTextureRect({0, 0, size.width, size.height});
}

template <class Node>
Node* childAt(const EngineNode::Children& children, std::size_t index) {
    // Gives null for an index past the end as well as for a child of another class.
    return index < children.size() ? dynamic_cast<Node*>(children[index].get()) : nullptr;
}

}  // namespace

void LuxNodeFactory::loadSprite(EngineSprite& sprite, NodeDescription keys, const LuxLoadingSettings& settings,
                                EngineSize parentSize) {
    const bool showsFrame = loadImage(sprite, keys, settings.useSpriteFrames);
    // With a layoutScale of 2 and an imageScale of 4 this is 0.5.
    const float sizeScale = settings.layoutScale / settings.imageScale;
    EngineTexture& texture = *sprite.getTexture();

    if (const auto parameters = describedTexParams(texture, keys); !parameters) {
        loadContentSize(sprite, keys, sizeScale, parentSize / settings.imageScale);
        // A frame keeps its rectangle, because that tells where the picture lies on the sheet. A
        // whole texture gets a new one only if the described size differs from its own.
        if (!showsFrame && sprite.getContentSize() != texture.getContentSize()) showContentSizeOfTexture(sprite);
    } else if (canWrap(texture, *parameters)) {
        // The parameters belong to the texture, so other sprites that show the same texture change
        // with this one.
        texture.setTexParameters(*parameters);
        loadContentSize(sprite, keys, sizeScale, parentSize);
        if (!showsFrame) showContentSizeOfTexture(sprite);
    }
    sprite.setFlippedX(keys.flag("flipX", false));
    sprite.setFlippedY(keys.flag("flipY", false));
}

void LuxNodeFactory::loadSprite9(EngineScale9Sprite& sprite, NodeDescription keys, const LuxLoadingSettings& settings,
                                 EngineSize parentSize) {
    loadImage(sprite, keys, settings.useSpriteFrames);
    loadContentSize(sprite, keys, settings.layoutScale / settings.imageScale, parentSize / settings.imageScale);

    // The margins are shares of the original image, not of the stretched sprite. An image 90 high
    // with the default margin has about 30 at the top and the bottom fixed, and about 30 between
    // them to stretch.
    const EngineSize image = sprite.getOriginalSize();
    sprite.setInsetBottom(keys.number("marginBottom", kDefaultMargin) * image.height);
    sprite.setInsetTop(keys.number("marginTop", kDefaultMargin) * image.height);
    sprite.setInsetLeft(keys.number("marginLeft", kDefaultMargin) * image.width);
    sprite.setInsetRight(keys.number("marginRight", kDefaultMargin) * image.width);
}

void LuxNodeFactory::loadLabelTTF(EngineLabel& label, NodeDescription keys, float fontScale, EngineSize parentSize) {
    // Clears the size first, so that no earlier size of the label can pass into the dimensions set
    // below.
    label.setContentSize({});
    loadContentSize(label, keys, fontScale, parentSize);
    label.setDimensions(label.getContentSize().width, label.getContentSize().height);
    label.setHorizontalAlignment(LuxUtils::horizontalAlignFromString(keys.text("hAlignment")));
    label.setVerticalAlignment(LuxUtils::verticalAlignFromString(keys.text("vAlignment")));
    setLabelTTFFontNameAndSize(&label, keys.text("fontName", kDefaultFont),
                               keys.number("fontSize", kDefaultFontSize) * fontScale);
    // Text too long for the label's dimensions is drawn smaller instead of being cut off.
    label.setOverflow(TextOverflow::Shrink);

    std::string content = keys.text("content");
    // Must come before the lookup, so that the localizer gets the text with its line breaks
    // already normalized.
    LuxUtils::normalizeNewline(content);
    label.setString(LuxLocalizer::localizedString(content));

    if (keys.has("shadowEnabled")) {
        label.enableShadow(kShadowColor, keys.size("shadowOffset"), truncateToInt(keys.number("shadowBlur", 0)));
    }
}

void LuxNodeFactory::loadLabelBMF(EngineLabel& label, NodeDescription keys, float scale) {
    // The keys decide only the width, and the height stays what it was.
    label.setDimensions(keys.number("width", -1) * scale, label.getDimensions().height);
    // Here the alignment is a number and goes straight into the enum, so it must be one of the
    // enum's values. The other kind of label takes words instead.
    label.setHorizontalAlignment(static_cast<TextHAlignment>(keys.integer("alignment", 0)));
    label.setBMFontFilePath(keys.text("font", kDefaultBitmapFont));
    label.setString(LuxLocalizer::localizedString(keys.text("content")));
}

void LuxNodeFactory::loadProgressTimer(EngineProgressTimer& timer, NodeDescription keys) {
    if (EngineSprite* sprite = keys.has("image") ? EngineSprite::create(keys.text("image")) : nullptr) {
        timer.initWithSprite(sprite);
        // These keys go to the sprite inside the timer, not to the timer itself.
        loadRGBAPart(*sprite, keys);
    }
    // Any type other than "radial", and a missing one too, makes a bar.
    timer.setType(keys.find("type") == "radial" ? EngineProgressTimer::Type::Radial : EngineProgressTimer::Type::Bar);
    timer.setMidpoint(keys.point("midPoint"));
    timer.setBarChangeRate(keys.point("changeRate", {1, 1}));
    timer.setPercentage(keys.number("percentage", kFullPercentage));
    timer.setReverseDirection(keys.flag("reverse", false));
}

void LuxNodeFactory::loadParticleSystemQuad(EngineParticleSystem& particles, NodeDescription keys) {
    using enum ParticlePositionType;
    // The file is loaded first, because it may bring settings of its own that the position type
    // below has to override.
    if (keys.has("file")) particles.initWithFile(keys.text("file"));
    const auto type = keys.find("posType");
    // A missing or unknown posType means Free.
    particles.setPositionType(type == "relative" ? Relative : type == "grouped" ? Grouped : Free);
}

void LuxNodeFactory::loadMenu(EngineMenu& menu) {
    // With no size and the anchor in the corner, the items' positions count from the menu's own
    // position.
    menu.setContentSize({});
    menu.setAnchorPoint({});
    menu.setIgnoreAnchorPointForPosition(false);
}

void LuxNodeFactory::loadMenuItem(EngineMenuItem& item, NodeDescription keys, const LuxLoadingSettings& settings,
                                  EngineSize parentSize) {
    item.setEnabled(keys.flag("enabled", true));
    if (const auto name = keys.find("selector")) {
        const LuxSelector selector = settings.getSelector(*name);
        // A selector without an answer is reported, but loading goes on and the item still gets
        // its remaining keys.
        if (!selector.isSet()) LayoutFaults::report("nobody answers the selector " + std::string(*name));
        selector.setupMenuItem(&item);
    }
    loadRGBAPart(item, keys);
    // Unlike the sprites, an item is sized by the layout scale alone, without dividing by the
    // image scale.
    loadContentSize(item, keys, settings.layoutScale, parentSize);
}

void LuxNodeFactory::loadMenuImage(EngineMenuItemImage& item, NodeDescription keys) {
    // Each state is set only if its key is there, so an item may be described with a normal image
    // alone.
    if (keys.has("normal")) item.setNormalImage(EngineSprite::create(keys.text("normal")));
    if (keys.has("selected")) item.setSelectedImage(EngineMenuItemImage::createSpriteShownLater(keys.text("selected")));
    if (keys.has("disabled")) item.setDisabledImage(EngineMenuItemImage::createSpriteShownLater(keys.text("disabled")));
}

void LuxNodeFactory::loadMenuSprite(EngineMenuItemSprite& item) {
    // One image already set is enough to leave all the children where they are.
    if (item.getNormalImage() || item.getSelectedImage() || item.getDisabledImage()) return;

    // This is a copy, since taking a sprite out changes the item's own list and would shift the
    // places of those after it.
    const EngineNode::Children children = item.getChildren();
    // The place among the children decides the state: first normal, second selected, third
    // disabled. A child that is no sprite stays a child, and its state gets no image.
    const auto takeSprite = [&](std::size_t index) {
        auto* sprite = childAt<EngineSprite>(children, index);
        if (sprite) sprite->removeFromParent();
        return sprite;
    };
    item.setNormalImage(takeSprite(0));
    item.setSelectedImage(takeSprite(1));
    item.setDisabledImage(takeSprite(2));
}

void LuxNodeFactory::loadMenuLabel(EngineMenuItemLabel& item) {
    auto* label = childAt<EngineLabel>(item.getChildren(), 0);
    // Only the first child counts, and a label that the item already has is never replaced.
    if (item.getLabel() || !label) return;
    label->removeFromParent();
    item.setLabel(label);
}

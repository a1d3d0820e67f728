#pragma once

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineTextureCache.h"
#include "ui/layout/NodeDescription.h"

class CEFlowLayout;
class EngineLabel;
class EngineMenu;
class EngineMenuItem;
class EngineMenuItemImage;
class EngineMenuItemLabel;
class EngineMenuItemSprite;
class EngineNode;
class EngineParticleSystem;
class EngineProgressTimer;
class EngineScale9Sprite;
class EngineSprite;
class LuxWidget;
struct LuxLoadingSettings;

/// Turns a node's description into an engine node with its subtree. Each loader applies some keys to a node that
/// exists already; `parentSize` is what relative positions and sizes are fractions of. GL thread only.
struct LuxNodeFactory {
    /// How a layout's pictures are kept: its large opaque ones, the backdrops, compressed where GL keeps them so.
    /// Whatever loads one ahead, or shows another picture in its place such as a chapter's cover, asks for it alike,
    /// as a file is kept the way it was first asked for.
    static constexpr EngineTextureCache::Keeping kPictureKeeping = EngineTextureCache::Keeping::MayCompressIfOpaque;
    /// How a button's pictures are kept: exact, as one may hold text. Its normal picture is loaded as the button is
    /// built, the others when they are first drawn; whatever loads one ahead asks for it alike.
    static constexpr EngineTextureCache::Keeping kButtonPictureKeeping = EngineTextureCache::Keeping::Exact;

    /// An invalid description falls back to the defaults, or to a plain node.
    static AutoManagedPtr<EngineNode> createFromDictionary(EngineDictionary* description, LuxWidget& widget,
                                                           const EngineNode* parent, bool registerNames,
                                                           float parentScale);

    // The keys that all classes share

    static void loadNode(EngineNode& node, NodeDescription keys, float scale, EngineSize parentSize);
    static void loadPosition(EngineNode& node, NodeDescription keys, float scale, EngineSize parentSize);
    static void loadContentSize(EngineNode& node, NodeDescription keys, float scale, EngineSize parentSize);
    static void loadRGBAPart(EngineNode& node, NodeDescription keys);

    // The keys of each class

    static void loadSprite(EngineSprite& sprite, NodeDescription keys, const LuxLoadingSettings& settings,
                           EngineSize parentSize);
    static void loadSprite9(EngineScale9Sprite& sprite, NodeDescription keys, const LuxLoadingSettings& settings,
                            EngineSize parentSize);
    static void loadLabelTTF(EngineLabel& label, NodeDescription keys, float fontScale, EngineSize parentSize);
    static void loadLabelBMF(EngineLabel& label, NodeDescription keys, float scale);
    static void loadProgressTimer(EngineProgressTimer& timer, NodeDescription keys);
    static void loadParticleSystemQuad(EngineParticleSystem& particles, NodeDescription keys);
    static void loadMenu(EngineMenu& menu);
    static void loadMenuItem(EngineMenuItem& item, NodeDescription keys, const LuxLoadingSettings& settings,
                             EngineSize parentSize);
    static void loadMenuImage(EngineMenuItemImage& item, NodeDescription keys);
    /// The item's first three children become its normal, selected and disabled images.
    static void loadMenuSprite(EngineMenuItemSprite& item);
    /// The item's first child becomes its label.
    static void loadMenuLabel(EngineMenuItemLabel& item);
    static void loadFlowLayout(CEFlowLayout& grid, NodeDescription keys, const LuxLoadingSettings& settings,
                               EngineSize parentSize);
};

/// Enlarges a node while its children keep their size and place on the screen.
void onlyParentScaleMultiply(EngineNode* node, float factor, bool skipFirstChild);

#pragma once

#include <string>

#include "platform/base/Geometry.h"

/// Builds the clips, particles, cells and copies that screens put into their layouts. What is made is autoreleased,
/// and where a parent is named, added to it. GL thread only.

class EngineClippingNode;
class EngineMenuItemImage;
class EngineNode;
class EngineParticleSystem;
class EngineScale9Sprite;
class EngineSprite;
class LuxLayer;
class ScrollableLayer;

/// A clip as large as its stencil.
EngineClippingNode* createClippedNode(EngineNode* parent, EngineNode* stencil, float alphaThreshold, bool inverted);
EngineClippingNode* createClippedNodeForChild(EngineNode* parent, EngineNode* child, EngineNode* stencil,
                                              float alphaThreshold, bool inverted);

/// Particles that move with their emitter, at the parent's centre and the device scale. Null for a missing file.
EngineParticleSystem* createParticle(const std::string& fileName, EngineNode* parent);

/// A plain layer that takes no touches, built from a layout and sized and anchored like one of its nodes: a cell.
LuxLayer* createLuxLayerTemplate(const std::string& layoutFile, const std::string& nodeName, bool withBlackOverlay,
                                 const EngineSize& size);

/// A blurred picture of the node as it is now; null for a node without size.
EngineSprite* createBluredSprite(EngineNode* node, float blurRadius, float sampleNum);

/// The new images get the scale of the present normal one. An empty name, or one that cannot be loaded, is skipped.
void changeMenuItemImages(EngineMenuItemImage* item, const std::string& normalFile, const std::string& selectedFile,
                          const std::string& disabledFile);
/// Keeps the sprite's size, place, scale and anchor.
void changeScale9SpriteImage(EngineScale9Sprite* sprite, const std::string& fileName);

/// Moves `content`, whose actions stop, into a vertical scroller under `viewport`. A `height` that is not above 0 means
/// the content's own. The layer's y runs from 0 up to the height less the viewport's.
ScrollableLayer* createScrollableLayer(EngineNode* viewport, EngineNode* content, float height);

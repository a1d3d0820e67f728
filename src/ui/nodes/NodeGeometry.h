#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

/// Sizes, moves and re-parents nodes, and tells taps from drags. GL thread only.

class EngineNode;
class EngineTouch;

void setContentWidth(EngineNode* node, float width);
void setContentHeight(EngineNode* node, float height);
void changeContentHeight(EngineNode* node, float change);
/// Puts `second` after `first`, with its former x as the gap, and makes the container as wide as both.
void centerTwoNodes(EngineNode* container, EngineNode* first, EngineNode* second);
/// The node stays where it is on the screen.
void changeAnchorPoint(EngineNode* node, EngineVec2 anchor);

/// The node's actions and schedules survive.
void changeNodeParent(EngineNode* node, EngineNode* newParent);
/// The same, and it keeps its place and size on the screen.
void changeNodeParentAndKeepPosition(EngineNode* node, EngineNode* newParent);
/// Stops at a node that has that order already.
void setGlobalZOrderRecursive(EngineNode* node, int zOrder);
void stopActionByTagIfExists(EngineNode* node, int tag);

/// Whether the finger has stayed within 12 times `tolerance` points of where it landed.
bool isInputATap(const EngineTouch* touch, float tolerance);
/// Whether the finger has moved more than `threshold` points along an axis, in its last step or in all.
bool calculateIfTouchMoved(const EngineTouch* touch, int threshold);

/// From 0.9 on a screen 900 points high to 1 on one of 1150.
float calculateDefaultLinearScale(int height);
float getBubbleScaleForScreenHeight(float height);
float getProgressBarScaleForScreenHeight(float height);

// For debugging

void drawNodeBoundingBox(EngineNode* node, const EngineColor4F& color, float thickness);
void drawDotOnPosition(EngineNode* node, EngineVec2 position, const EngineColor4F& color, float radius);

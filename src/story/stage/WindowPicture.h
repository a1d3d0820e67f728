#pragma once

class EngineNode;
class EngineSprite;

/// A still of what the node alone draws in the window, placed to cover the window: what a change of place fades from.
/// Null without a window. GL thread only, and not while a frame is being drawn.
EngineSprite* takeWindowPicture(EngineNode& node);

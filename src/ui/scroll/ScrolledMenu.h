#pragma once

/// Helps screens whose buttons and cells lie in a scroller. GL thread only.

class EngineMenu;
class EngineMenuItem;
class EngineNode;
class ScrollableLayer;

/// Has the menu take taps only inside `viewport`, which must outlive it, so that an item that has
/// scrolled out of sight cannot be hit. Its touches also reach the scroller below, and a drag activates nothing.
void shareTouchesWithScroller(EngineMenu* menu, const EngineNode* viewport);
/// The same for the menu that holds `item`.
void shareTouchesWithScroller(EngineMenuItem* item, const EngineNode* viewport);

/// Puts `content`, which hangs down from its own position, into a clipped vertical scroller that fills `viewport`.
ScrollableLayer* createClippedScroller(EngineNode* viewport, EngineNode* content, float contentHeight);

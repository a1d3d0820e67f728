#pragma once

#include "ui/scroll/ScrollableLayer.h"

/// A screen over a list that takes no touches of its own. The screen passes on to the list the touches that begin where
/// it may be dragged, and all that follow, and keeps the rest for its buttons and cells. GL thread only.
template <class Screen>
class ScrollingScreen : public Screen {
public:
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override {
        if (ScrollableLayer* list = scrolledList(); list && startsDragging(touch)) list->onTouchBegan(touch, event);
        return true;
    }
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override {
        if (ScrollableLayer* list = scrolledList()) list->onTouchMoved(touch, event);
    }
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override {
        if (ScrollableLayer* list = scrolledList()) list->onTouchEnded(touch, event);
    }
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override {
        if (ScrollableLayer* list = scrolledList()) list->onTouchCancelled(touch, event);
    }

protected:
    /// Null until the list is built.
    virtual ScrollableLayer* scrolledList() const = 0;
    /// Whether a touch that begins here drags the list.
    virtual bool startsDragging(const EngineTouch* touch) = 0;
};

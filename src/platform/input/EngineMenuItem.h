#pragma once

#include <functional>

#include "platform/scene/EngineNode.h"

inline constexpr char kClickSound[] = "2900_interface_click.m4a";

/// Something to tap: an area, anchored at its centre, that its menu selects and activates. GL thread only.
class EngineMenuItem : public EngineNode {
public:
    /// Receives the item.
    using Callback = std::function<void(EngineRef* sender)>;

    static EngineMenuItem* create(Callback onActivated = {});
    EngineMenuItem();
    using EngineNode::init;
    bool init(Callback onActivated);

    void setCallback(Callback onActivated) { callback = std::move(onActivated); }
    const Callback& getCallback() const { return callback; }

    /// A touch goes through a disabled item.
    bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool enable) { enabled = enable; }

    /// An item is selected while a finger is on it, or for good when code selects it.
    bool isSelected() const { return selection; }
    virtual void selected() { selection = true; }
    virtual void unselected() { selection = false; }

    /// Calls the callback, then gives the click and the haptic impact. Nothing happens while disabled or without one.
    virtual void activate();

private:
    Callback callback;
    bool enabled = true;
    bool selection = false;
};

/// Calls a member function with the item. It does not keep the target alive, which usually owns the item.
template <class Target, class Class, class Sender>
EngineMenuItem::Callback createMenuCallback(Target* target, void (Class::*method)(Sender*)) {
    if (!method) return {};
    return [target, method](EngineRef* sender) { (target->*method)(dynamic_cast<Sender*>(sender)); };
}

#pragma once

#include <functional>
#include <string>

/// Where the toolkit tells of a layout that does not fit its screen: a missing file or node, an unanswered selector.
/// The game carries on without it and nobody listens; the test player does, and fails the test. GL thread only.
class LayoutFaults {
public:
    using Listener = std::function<void(const std::string& fault)>;

    static void setListener(Listener newListener) { listener = std::move(newListener); }
    static void report(const std::string& fault) {
        if (listener) listener(fault);
    }

private:
    static inline Listener listener;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NativeAlertButton {
    /// In English, which is also its translation key.
    std::string text;
    /// Runs on the GL thread. May be empty.
    std::function<void()> callback;
};

/// A blocking message for `NativeAlertHandler`. The texts are English, which is also their translation key.
struct NativeAlert {
    std::string title;
    std::string text;
    /// The dialog shows the first three.
    std::vector<NativeAlertButton> buttons;
    /// Optional: what the callbacks act on. Once it is gone they do not run, and a waiting alert is not shown.
    std::optional<std::weak_ptr<const void>> owner;

    bool isStale() const { return owner && owner->expired(); }
};

#pragma once

#include <array>
#include <string>

/// What a dialog says, already translated. An empty text is left out.
struct DialogTexts {
    static constexpr size_t kButtonCount = 3;

    std::string title;
    std::string message;
    /// A button reports its place in this list, whichever others are left out.
    std::array<std::string, kButtonCount> buttons;

    bool operator==(const DialogTexts&) const = default;
};

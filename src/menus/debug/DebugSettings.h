#pragma once

#include <array>
#include <cstddef>

#include "core/app/Current.h"

/// The developer's switches: a row of flags numbered from 0, which live as long as the process and are never saved. The
/// application has room for them but nothing makes them, so `get()` is null unless a developer makes a set current.
/// GL thread only.
class DebugSettings : public Current<DebugSettings, BecomesCurrent::WhenTold> {
public:
    static constexpr std::size_t kFlagCount = 26;

    /// The flags that something reads.
    enum Flag : std::size_t {
        /// Set only while the debug menu has the home screen show its cast afresh.
        IntroduceCast = 13,
        IfNotePopup = 14,
        SaveNotePopup = 15,
    };

    DebugSettings() = default;

    bool& operator[](Flag flag) { return flags[flag]; }
    bool operator[](Flag flag) const { return flags[flag]; }

    std::array<bool, kFlagCount> flags = defaults();

private:
    static constexpr std::array<bool, kFlagCount> defaults() {
        constexpr std::size_t kOnAtFirst[] = {5, 10, 11, 14, 16, 18, 20};
        std::array<bool, kFlagCount> on{};
        for (const std::size_t flag : kOnAtFirst) on.at(flag) = true;
        return on;
    }
};

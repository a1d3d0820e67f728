#pragma once

/// Where lines lie across their box. The numbers are those of a layout's "alignment" key.
enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };

/// Where the block of lines lies in a box of fixed height.
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

/// What happens to a text that is too large for its box.
enum class TextOverflow { None = 0, Shrink = 2 };

/// How much of the spare width lies left of the text.
constexpr float shareBefore(TextHAlignment alignment) {
    return alignment == TextHAlignment::Left ? 0 : alignment == TextHAlignment::Center ? 0.5f : 1;
}

/// How much of the spare height lies above the text.
constexpr float shareAbove(TextVAlignment alignment) {
    return alignment == TextVAlignment::Top ? 0 : alignment == TextVAlignment::Center ? 0.5f : 1;
}

#pragma once

/// Where lines lie across their box. The numbers are those of a layout's "alignment" key.
enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };

/// Where the block of lines lies in a box of fixed height.
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

/// What happens to a text that is too large for its box.
enum class TextOverflow { None = 0, Shrink = 2 };

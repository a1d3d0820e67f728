#pragma once

/// What is saved about a character on stage besides their place. The numbers are those of saves and scripts.

/// Whatever is not `Left` counts as the right half of the screen.
enum class ScreenLocation { None = -1, Left = 1, Right = 2 };

enum class WatchState { None = 0, Plain = 1, Green = 2, Red = 3 };

#pragma once

/// A step through a row of things, by a swipe or an arrow. Its number is what the step adds to a position.
enum class SwipeDirection { Previous = -1, Next = 1 };

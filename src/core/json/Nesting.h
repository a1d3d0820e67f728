#pragma once

/// The deepest nesting of arrays and objects that any of our readers follows. It is cJSON's own limit, and keeps
/// hostile input from exhausting the stack.
inline constexpr int kMaxNestingDepth = 1000;

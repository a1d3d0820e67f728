#pragma once

#include <cstddef>

/// How often this thread has called `new`, for benchmarks of code that should not allocate.
std::size_t allocationCount();

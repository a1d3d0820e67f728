# Sources are found by pattern, so adding a file never means editing a list.

set(standardHeaders <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# Makes a target that only holds a precompiled header for others to reuse.
function(marvane_precompiled_header target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE ${standardHeaders} ${ARGN})
endfunction()

# Sets `result` to all source files below `folder`.
function(marvane_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/AutoreleasePool.h"

/// What the fuzzers share: each is one program whose `LLVMFuzzerTestOneInput` hands the bytes to one reader of outside
/// input, which must refuse what it cannot use and never crash, hang or read out of bounds.

/// The input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Takes the first byte of the input, for a harness that chooses with it; 0 for an empty input.
std::uint8_t takeChoice(std::string_view& input);
/// Takes the first line of the input, for a harness that is told by name what the rest is.
std::string_view takeLine(std::string_view& input);

/// The packed sample, as MARVANE_CONTENT says, or else the one of the build.
std::string contentFolder();

/// Opens an offscreen GL context and gives the engine the packed sample's search paths, for readers that load
/// textures or build nodes. Call it once, from `LLVMFuzzerInitialize`.
void startEngine();

/// Stops the fuzzer when `holds` is false: for what the reader promises besides not crashing.
void expect(bool holds, const char* promise);

/// Writes the input to a file of that name in a folder of this process's own, for readers that take a file, and gives
/// its path.
std::string writeInput(std::string_view input, const std::string& fileName);

/// For one input of a reader that uses the engine: what it autoreleased is released at the end. Now and then so are the
/// textures that nothing holds any more, as a game does between screens, so that memory does not pile up from input to
/// input while the images of the sample need not be read again each time.
class EngineInput {
public:
    EngineInput() = default;
    EngineInput(const EngineInput&) = delete;
    EngineInput& operator=(const EngineInput&) = delete;
    ~EngineInput();

private:
    AutoreleasePool pool;
};

class EngineNode;

/// Shows the node in the running scene for one frame, drawn, and takes it away again.
void showForAFrame(EngineNode* node);

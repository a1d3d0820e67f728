#pragma once

#include <string>

/// The part of a launch that saves are read into: the sample's design data, and for each input a fresh game state and
/// save controller, as after a first start. For the fuzzers of saves.
namespace SavedState {

/// Loads the design data, and gives the saves their keys. Once, from `LLVMFuzzerInitialize`.
void prepare();

/// Decodes the JSON of a save into a new game state and a chapter's snapshot, and encodes what came of it again, as
/// the next save would.
void load(const std::string& json);

/// The key that opens a local save, as a launch without a player name uses it.
const std::string& saveKey();

}  // namespace SavedState

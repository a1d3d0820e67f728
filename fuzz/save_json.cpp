/// The JSON of a save, decoded into the state tree as a launch does, after the record around it has been taken off.

#include "FuzzSupport.h"
#include "SavedState.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SavedState::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SavedState::load(std::string(textOf(data, size)));
    return 0;
}

/// A save as the server sends it: a zip archive of the record, in base64. An input whose first byte is odd is packed
/// here first, so that the record inside is reached as well as the archive.

#include "FuzzSupport.h"
#include "SavedState.h"
#include "model/save/SaveGameController.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SavedState::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = textOf(data, size);
    const bool isPlain = takeChoice(input) & 1;
    const std::string payload = isPlain ? SaveGameController::compressSavegame(std::string(input)) : std::string(input);

    const std::string record = SaveGameController::extractSavegame(payload);
    if (const std::size_t jsonStart = record.find('{'); jsonStart != std::string::npos) {
        SavedState::load(record.substr(jsonStart));
    }
    return 0;
}

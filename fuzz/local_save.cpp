/// A local save file as it lies on the disk: a digest-and-time line and the JSON, base64-encoded and enciphered. It is
/// read as a launch reads the two copies. An input whose first byte is odd is enciphered here first, so that the
/// record inside is reached as well as the cipher.

#include <unistd.h>

#include <cstdio>

#include "FuzzSupport.h"
#include "SavedState.h"
#include "core/crypto/Cipher.h"
#include "model/save/SaveGameController.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SavedState::prepare();
    char pattern[] = "/tmp/fuzz_local_save.XXXXXX";
    folder = mkdtemp(pattern);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = textOf(data, size);
    const bool isPlain = takeChoice(input) & 1;
    const std::string bytes =
        isPlain ? veskutils::encryption::encrypt(input, SavedState::saveKey()) : std::string(input);

    const std::string first = folder + "/game_1.sav";
    const std::string second = folder + "/game_2.sav";
    if (FILE* file = std::fopen(first.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    if (const auto save = SaveGameController::getLocalSavegameInfo(false, first, second)) SavedState::load(save->data);
    return 0;
}

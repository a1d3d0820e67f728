/// JSON text read into a wire value, as a request is on its way to MessagePack, and written out in both forms.

#include <sstream>

#include "FuzzSupport.h"
#include "core/wire/MessagePack.h"
#include "core/wire/VariantJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(textOf(data, size))};
    veskwire::variant value;
    if (!veskwire::json::deserialize(in, value)) return 0;
    std::ostringstream json;
    veskwire::json::serialize(value, json);
    std::ostringstream packed;
    expect(veskwire::msgpack::serialize(value, packed), "whatever was read can be packed");
    return 0;
}

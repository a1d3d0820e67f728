#pragma once

#include <iosfwd>

#include "core/wire/Variant.h"

/// A variant as MessagePack, the encoding of every message to and from the game server. Any thread.
namespace veskwire::msgpack {

/// Writes one value; true when all of it was written. The bytes for a given variant never vary: see docs/wire.md.
bool serialize(const variant& value, std::ostream& out);

/// Reads exactly one value; true when it was complete and well formed. On failure containers keep what was read and
/// any other value is left as it was. Extension types and keys that are not texts are refused. Declared sizes are not
/// trusted: the memory taken stays in proportion to the input.
bool deserialize(std::istream& in, variant& value);

}  // namespace veskwire::msgpack

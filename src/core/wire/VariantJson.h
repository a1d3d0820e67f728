#pragma once

#include <iosfwd>

#include "core/wire/Variant.h"

/// A variant as JSON text. Requests pass through the reader on their way to MessagePack. Any thread.
namespace veskwire::json {

/// Writes compact JSON with the stream's own number formatting. A binary is written as an array of its bytes.
void serialize(const variant& value, std::ostream& out);

/// Reads exactly one value; on failure `value` keeps what was read so far. The reader is lax: it knows a word by its
/// first letter, and passes over `//` comments and trailing commas.
/// A pair of `\u` escapes of UTF-16 halves is one character; a half alone fails. Nothing here throws.
bool deserialize(std::istream& in, variant& value);

}  // namespace veskwire::json

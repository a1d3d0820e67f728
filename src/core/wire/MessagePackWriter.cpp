/*
 * Encodes a variant as MessagePack directly into the output stream. The stored kind selects a
 * method, which picks a marker by the size or magnitude of the value and sends it with the
 * big-endian number, length or count. Payload bytes follow, or, for containers, a recursive call
 * for each item. Nothing is buffered as a whole, so output that precedes a failure remains in the
 * stream.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/wire/MessagePack.h"
#include "core/wire/MessagePackMarkers.h"

namespace veskwire::msgpack {
namespace {

/// -32 has a one-byte form too, but the server has always been sent D0 E0 for it.
constexpr std::int64_t kMinFixNegative = -31;

class Writer {
public:
    explicit Writer(std::ostream& out) : out(out) {}

    bool write(const variant& value) {
        switch (value.type()) {
            case variant_type::null: return writeWord(Nil);
            case variant_type::boolean: return writeWord(value.get<bool>() ? BoolTrue : BoolFalse);
            case variant_type::signed_integer: return writeSigned(value.get<std::int64_t>());
            case variant_type::unsigned_integer: return writeUnsigned(value.get<std::uint64_t>());
            case variant_type::floating_point: return writeReal(value.get<double>());
            case variant_type::string: return writeString(value.get<std::string>());
            case variant_type::binary: return writeBinary(value.get<variant::binary>());
            case variant_type::array: return writeArray(value.get<variant::array>());
            case variant_type::object: return writeObject(value.get<variant::object>());
        }
        return false;
    }

private:
    bool writeBytes(const void* bytes, std::size_t length) {
        return out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(length)).good();
    }

    bool writeByte(std::uint64_t byte) { return out.put(static_cast<char>(byte)).good(); }

    bool writeWord(Marker marker) {
        writeByte(marker);
        return true;
    }

    /// The marker, then `value` as a big-endian Field.
    template <typename Field, typename T>
    bool writeField(Marker marker, T value) {
        std::array<std::uint8_t, 1 + sizeof(Field)> bytes{marker};
        // A negative number wraps modulo 2^64, so its low bytes are already the two's complement
        // form: -200 as a 16-bit field ends in FF 38.
        auto bits = static_cast<std::uint64_t>(value);
        // Filled from the last byte back to index 1, which leaves the marker at 0. For 300 after
        // CD, bytes[2] gets 2C and bytes[1] gets 01: CD 01 2C.
        for (std::size_t i = sizeof(Field); i > 0; --i, bits >>= CHAR_BIT) bytes[i] = static_cast<std::uint8_t>(bits);
        return writeBytes(bytes.data(), bytes.size());
    }

    bool writeSize(std::size_t size, Marker marker16, Marker marker32) {
        if (std::in_range<std::uint16_t>(size)) return writeField<std::uint16_t>(marker16, size);
        // A size beyond 32 bits has no marker; it gives false before a byte is written.
        return std::in_range<std::uint32_t>(size) && writeField<std::uint32_t>(marker32, size);
    }

    bool writeLength(std::size_t length, Marker marker8, Marker marker16, Marker marker32) {
        if (std::in_range<std::uint8_t>(length)) return writeField<std::uint8_t>(marker8, length);
        return writeSize(length, marker16, marker32);
    }

    // Arrays and objects have no form with an 8-bit count, so 16 elements go straight to the
    // 16-bit one: DC 00 10.
    bool writeCount(std::size_t count, Marker fixMarker, Marker marker16, Marker marker32) {
        // The low four bits of a fix marker are clear, so `|` puts the count there: 3 members give
        // 0x83.
        return count <= kMaxFixCount ? writeByte(fixMarker | count) : writeSize(count, marker16, marker32);
    }

    bool writeUnsigned(std::uint64_t value) {
        if (value <= kMaxFixUnsigned) return writeByte(value);
        // The lengths and the unsigned numbers share the same ladder of widths. 200 becomes CC C8
        // and 70,000 becomes CE 00 01 11 70. The test for 32 bits comes first because the ladder
        // refuses more.
        if (std::in_range<std::uint32_t>(value)) return writeLength(value, Unsigned8, Unsigned16, Unsigned32);
        return writeField<std::uint64_t>(Unsigned64, value);
    }

    // A positive number of the signed kind keeps a signed marker, so 5 is written as D0 05 and the
    // reader gives back a signed integer; the bare byte 05 would come back unsigned.
    bool writeSigned(std::int64_t value) {
        if (value >= kMinFixNegative && value < 0) return writeByte(static_cast<std::uint8_t>(value));
        if (std::in_range<std::int8_t>(value)) return writeField<std::int8_t>(Signed8, value);
        if (std::in_range<std::int16_t>(value)) return writeField<std::int16_t>(Signed16, value);
        if (std::in_range<std::int32_t>(value)) return writeField<std::int32_t>(Signed32, value);
        return writeField<std::int64_t>(Signed64, value);
    }

    bool writeReal(double value) {
        // Converting a finite double beyond the range of float is undefined, so the range is
        // tested before the cast. A NaN fails both tests and takes the 64-bit form.
        const bool inFloatRange = std::isinf(value) || std::abs(value) <= std::numeric_limits<float>::max();
        // The short form is used only when nothing is lost: 0.5 survives the trip through float
        // and takes five bytes, 0.1 does not and takes nine.
        if (inFloatRange && static_cast<float>(value) == value) {
            return writeField<std::uint32_t>(Float32, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
        }
        return writeField<std::uint64_t>(Float64, std::bit_cast<std::uint64_t>(value));
    }

    // The length counts bytes, not characters. 31 bytes still fit the marker, as BF; 32 need D9
    // 20.
    bool writeString(const std::string& text) {
        const bool announced = text.size() <= kMaxFixLength ? writeByte(FixString | text.size())
                                                            : writeLength(text.size(), String8, String16, String32);
        return announced && writeBytes(text.data(), text.size());
    }

    bool writeBinary(const variant::binary& bytes) {
        // Binaries have no one-byte form, so even an empty one takes two bytes, C4 00.
        return writeLength(bytes.size(), Binary8, Binary16, Binary32) && writeBytes(bytes.data(), bytes.size());
    }

    bool writeArray(const variant::array& elements) {
        return writeCount(elements.size(), FixArray, Array16, Array32) &&
               std::ranges::all_of(elements, [this](const variant& element) { return write(element); });
    }

    bool writeObject(const variant::object& members) {
        const auto writeMember = [this](const auto& member) {
            return writeString(member.first) && write(member.second);
        };
        // The map yields its members in key order, so the order in which they were added does not
        // show in the bytes.
        return writeCount(members.size(), FixObject, Object16, Object32) && std::ranges::all_of(members, writeMember);
    }

    std::ostream& out;
};

}  // namespace

bool serialize(const variant& value, std::ostream& out) {
    return Writer(out).write(value);
}

}  // namespace veskwire::msgpack

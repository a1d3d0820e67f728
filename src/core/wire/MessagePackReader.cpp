/*
 * Decodes one MessagePack value by recursive descent over the stream's buffer. The marker byte
 * chooses the branch: either it holds the value or size itself, or a big-endian number, length or
 * count follows it. Arrays and objects come back to the same entry point for their items, while
 * the one Reader made per call keeps the nesting depth and the allowance for array elements. A
 * failure travels upwards as false, and the containers filled by then stay in the caller's
 * variant.
 */
#include <algorithm>
#include <bit>
#include <climits>
#include <istream>
#include <optional>

#include "core/json/Nesting.h"
#include "core/wire/MessagePack.h"
#include "core/wire/MessagePackMarkers.h"

namespace veskwire::msgpack {
namespace {

constexpr int kEndOfInput = std::char_traits<char>::eof();

/// How far a buffer may run ahead of the bytes that the stream is known to hold.
constexpr std::size_t kBlindReadSize = 4096;

/// A one-byte container tries all its items whatever they give; a long one stops at the first that fails.
enum class Form { oneByte, longForm };

class Reader {
public:
    explicit Reader(std::streambuf& in) : in(in), unclaimedBytes(available()) {}

    bool read(variant& value) {
        // The byte comes as 0 to 255 and the end of input as a negative number, so the marker
        // stays an int: a 0xFF byte is a value, not the end.
        const int marker = in.sbumpc();
        if (marker == kEndOfInput) return false;
        if (marker <= kMaxFixUnsigned) return store(value, static_cast<std::uint8_t>(marker));
        // The marker is itself the two's complement number: 0xE0 gives -32 and 0xFF gives -1. The
        // signed cast also decides the kind stored, while the small numbers above become unsigned
        // integers.
        if (marker >= FixNegative) return store(value, static_cast<std::int8_t>(marker));
        // The ranges are tested in rising order, so an upper bound is enough for each. 0x83 lands
        // here and leaves 3 members after the mask.
        if (marker < FixArray) return readObject(value, marker & kMaxFixCount, Form::oneByte);
        if (marker < FixString) return readArray(value, marker & kMaxFixCount, Form::oneByte);
        if (marker < Nil) return readBytes<std::string>(value, marker & kMaxFixLength);
        return readAfterMarker(value, marker);
    }

private:
    /// A declared length or count; none when the input ended inside it.
    using Size = std::optional<std::size_t>;

    bool readAfterMarker(variant& value, int marker) {
        switch (marker) {
            case Nil: return store(value, nullptr);
            case BoolFalse: return store(value, false);
            case BoolTrue: return store(value, true);
            case Binary8: return readBytes<variant::binary>(value, readField<std::uint8_t>());
            case Binary16: return readBytes<variant::binary>(value, readField<std::uint16_t>());
            case Binary32: return readBytes<variant::binary>(value, readField<std::uint32_t>());
            case Float32: return readNumber<float, std::uint32_t>(value);
            case Float64: return readNumber<double, std::uint64_t>(value);
            case Unsigned8: return readNumber<std::uint8_t>(value);
            case Unsigned16: return readNumber<std::uint16_t>(value);
            case Unsigned32: return readNumber<std::uint32_t>(value);
            case Unsigned64: return readNumber<std::uint64_t>(value);
            case Signed8: return readNumber<std::int8_t>(value);
            case Signed16: return readNumber<std::int16_t>(value);
            case Signed32: return readNumber<std::int32_t>(value);
            case Signed64: return readNumber<std::int64_t>(value);
            case String8: return readBytes<std::string>(value, readField<std::uint8_t>());
            case String16: return readBytes<std::string>(value, readField<std::uint16_t>());
            case String32: return readBytes<std::string>(value, readField<std::uint32_t>());
            case Array16: return readArray(value, readField<std::uint16_t>(), Form::longForm);
            case Array32: return readArray(value, readField<std::uint32_t>(), Form::longForm);
            case Object16: return readObject(value, readField<std::uint16_t>(), Form::longForm);
            case Object32: return readObject(value, readField<std::uint32_t>(), Form::longForm);
            // Extension markers and 0xC1 end here, with `value` untouched.
            default: return false;
        }
    }

    static bool store(variant& value, variant content) {
        value = std::move(content);
        return true;
    }

    // `in_avail` may answer -1, which the cast alone would turn into an enormous size.
    std::size_t available() { return static_cast<std::size_t>(std::max<std::streamsize>(in.in_avail(), 0)); }

    template <typename Field>
    std::optional<Field> readField() {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(Field); ++i) {
            const int byte = in.sbumpc();
            if (byte == kEndOfInput) return std::nullopt;
            // The first byte is the most significant: 01 2C becomes 1 * 256 + 44 = 300.
            bits = bits << CHAR_BIT | static_cast<std::uint64_t>(byte);
        }
        // Narrowing to a signed Field restores the sign: the single byte E0 becomes -32.
        return static_cast<Field>(bits);
    }

    template <typename Number, typename Bits = Number>
    bool readNumber(variant& value) {
        const std::optional<Bits> bits = readField<Bits>();
        // Only the real types have Bits of another type; there the integer's bit pattern is taken
        // over as it is, so 3F800000 becomes 1.0.
        return bits && store(value, std::bit_cast<Number>(*bits));
    }

    /// One piece when the stream holds that much; otherwise the buffer grows only as bytes really arrive.
    template <typename Bytes>
    bool readBytes(variant& value, Size length) {
        if (!length) return false;
        Bytes bytes;
        while (bytes.size() < *length) {
            const std::size_t filled = bytes.size();
            // If 100,000 bytes are declared but 10 are at hand, the first piece is 4,096 bytes, so
            // a false length costs no more than that before the short read below ends it.
            const std::size_t piece = std::min(*length - filled, std::max(available(), kBlindReadSize));
            bytes.resize(filled + piece);
            const auto wanted = static_cast<std::streamsize>(piece);
            if (in.sgetn(reinterpret_cast<char*>(bytes.data() + filled), wanted) != wanted) return false;
        }
        return store(value, std::move(bytes));
    }

    /// Every element takes a byte of its own, so all the arrays of a sound message together never count more elements
    /// than it has bytes. Only an array within that allowance is made at its full size in advance.
    bool claim(std::size_t count) {
        // The allowance is shared by nested arrays and never refilled: out of 10 bytes, a claim of
        // 6 leaves 4, and an inner claim of 5 is refused. A refusal is no read error; the array
        // then grows item by item.
        if (count > unclaimedBytes) return false;
        unclaimedBytes -= count;
        return true;
    }

    template <typename ReadItem>
    bool readItems(std::size_t count, Form form, ReadItem readItem) {
        bool sound = true;
        ++depth;
        // `&=` does not short-circuit, so in the one-byte form later items are still read after a
        // failure, and the result stays false.
        for (std::size_t i = 0; i < count && (sound || form == Form::oneByte); ++i) sound &= readItem(i);
        --depth;
        return sound;
    }

    bool readArray(variant& value, Size count, Form form) {
        if (!count || depth == kMaxNestingDepth) return false;
        // Slots made in advance are null until read, so an array that fails midway may end in
        // nulls. From size 0, `value[index]` below adds one slot per item.
        value = variant::array(claim(*count) ? *count : 0);
        return readItems(*count, form, [&](std::size_t index) { return read(value[index]); });
    }

    bool readObject(variant& value, Size count, Form form) {
        if (!count || depth == kMaxNestingDepth) return false;
        value = variant_type::object;
        return readItems(*count, form, [&](std::size_t) {
            variant key;
            // The key is checked before `value[...]` runs, so a refused key adds no member. A
            // repeated key reads into the member that is already there.
            return read(key) && key.is<std::string>() && read(value[key.get<std::string>()]);
        });
    }

    std::streambuf& in;
    // Must stay below `in`: members are initialised in the order of declaration, and this one
    // starts from what `in` reports.
    std::size_t unclaimedBytes;
    int depth = 0;
};

}  // namespace

// Reading goes around the istream, so its end and fail flags are not set here; the result is what
// tells of a failure.
bool deserialize(std::istream& in, variant& value) {
    return in && Reader(*in.rdbuf()).read(value);
}

}  // namespace veskwire::msgpack

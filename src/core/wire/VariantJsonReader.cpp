/*
 * Parses one JSON value by recursive descent, choosing the branch from the next character in the
 * stream's buffer. Each helper consumes what it recognises, and false from one of them ends the
 * whole parse. Arrays and objects are filled in place, so the items before a failure stay in the
 * caller's variant. The depth is handed down as an argument, and input after the value is left
 * unread.
 */
#include <utf8cpp/utf8.h>

#include <charconv>
#include <istream>
#include <sstream>
#include <string_view>

#include "core/json/Nesting.h"
#include "core/wire/VariantJson.h"

namespace veskwire::json {
namespace {

// The reader works on the stream's buffer: a request can carry a whole save, and a sentry per character is slow.
using Input = std::streambuf;

constexpr int kEndOfInput = std::char_traits<char>::eof();
constexpr int kUnicodeEscapeDigits = 4;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;
constexpr char32_t kFirstBeyondSurrogates = 0x10000;
constexpr int kSurrogateBits = 10;

bool parse_value(Input& in, variant& value, int depth);

// Consumes the character only if it matches, so a caller can try one alternative after another.
bool take(Input& in, char expected) {
    if (in.sgetc() != expected) return false;
    in.sbumpc();
    return true;
}

bool next_is_one_of(Input& in, std::string_view characters) {
    return in.sgetc() != kEndOfInput && characters.find(static_cast<char>(in.sgetc())) != std::string_view::npos;
}

// White space and comments may alternate, hence the outer loop. A comment stops before its
// newline, which the next round passes over as white space.
void strip_white_space(Input& in) {
    while (true) {
        while (next_is_one_of(in, " \t\n\r")) in.sbumpc();
        if (!take(in, '/')) return;
        if (!take(in, '/')) {
            // A single slash is no comment; it is put back for the caller to judge.
            in.sungetc();
            return;
        }
        while (in.sgetc() != kEndOfInput && in.sgetc() != '\n') in.sbumpc();
    }
}

int convert_hex_to_dec(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // The end of input also arrives here, being negative, and so counts as a wrong digit.
    return -1;
}

char parse_escaped_char(int letter) {
    switch (letter) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        // Quote, slash and backslash stand for themselves, and so does a letter without a meaning:
        // `\q` gives q.
        default: return static_cast<char>(letter);
    }
}

/// The four hexadecimal digits after a backslash and u; anything else fails.
bool read_utf16_unit(Input& in, char32_t& unit) {
    unit = 0;
    for (int i = 0; i < kUnicodeEscapeDigits; ++i) {
        const int digit = convert_hex_to_dec(in.sbumpc());
        if (digit < 0) return false;
        // The digits 00E9 build up as 0, 0, 14 and then 14 * 16 + 9 = 233.
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return true;
}

bool is_high_surrogate(char32_t unit) {
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}
bool is_low_surrogate(char32_t unit) {
    return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}

/// A character beyond the first 65,536 comes as two escapes, a high half and a low one. A half alone has no UTF-8
/// form, so it fails the text.
bool read_unicode_escape(Input& in, std::string& text) {
    char32_t codePoint = 0;
    if (!read_utf16_unit(in, codePoint) || is_low_surrogate(codePoint)) return false;
    if (is_high_surrogate(codePoint)) {
        char32_t low = 0;
        if (!take(in, '\\') || !take(in, 'u') || !read_utf16_unit(in, low) || !is_low_surrogate(low)) return false;
        // Each half carries ten bits. For D83D DE00 the high half gives 0x3D << 10 = 0xF400 and
        // the low half 0x200; with 0x10000 the sum is 0x1F600.
        codePoint =
            kFirstBeyondSurrogates + ((codePoint - kFirstHighSurrogate) << kSurrogateBits) + (low - kFirstLowSurrogate);
    }
    // The unchecked append does not test the code point. It relies on the steps above, which leave
    // no lone half and nothing over 0x10FFFF.
    utf8::unchecked::append(codePoint, std::back_inserter(text));
    return true;
}

bool read_escape(Input& in, std::string& text) {
    const int letter = in.sbumpc();
    if (letter == kEndOfInput) return false;
    if (letter == 'u') return read_unicode_escape(in, text);
    text += parse_escaped_char(letter);
    return true;
}

bool read_string(Input& in, std::string& text) {
    if (!take(in, '"')) return false;
    for (int c = in.sbumpc(); c != kEndOfInput; c = in.sbumpc()) {
        if (c == '"') return true;
        if (c != '\\') {
            // Bytes are copied as they come, line breaks and multi-byte UTF-8 included.
            text += static_cast<char>(c);
        } else if (!read_escape(in, text)) {
            return false;
        }
    }
    return false;
}

/// The longest leading part of `text` that is a T; 0 when there is none, the nearest limit when it is out of range.
template <typename T>
T extract(const std::string& text) {
    T value{};
    // `from_chars` leaves `value` alone when the number is out of range, so the text is read again
    // through a stream, which sets the limit instead. The classic locale keeps the program's
    // global locale out of it.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        std::istringstream clamping(text);
        clamping.imbue(std::locale::classic());
        clamping >> value;
    }
    return value;
}

variant read_number(Input& in) {
    std::string text;
    while (next_is_one_of(in, "0123456789+-.eE")) text += static_cast<char>(in.sbumpc());

    // The spelling decides the kind: 1.0 is floating point, -1 signed and 1 unsigned. The whole
    // run of number characters has been consumed by now, so 1-2 gives 1 and the rest is dropped.
    if (text.find_first_of(".eE") != std::string::npos) return extract<double>(text);
    if (text.starts_with('-')) return extract<std::int64_t>(text);
    return extract<std::uint64_t>(text);
}

bool parse_string(Input& in, variant& value) {
    std::string text;
    const bool complete = read_string(in, text);
    // Stored even when the closing quote never came, so the caller keeps the partial text.
    value = std::move(text);
    return complete;
}

bool parse_word(Input& in, std::string_view word, variant meaning, variant& value) {
    // Skips as many characters as the word has without comparing them.
    for (std::size_t i = 0; i < word.size(); ++i) in.sbumpc();
    value = std::move(meaning);
    return true;
}

/// Reads items separated by commas, between `open` and `close`.
template <typename ParseItem>
bool parse_items(Input& in, char open, char close, ParseItem parseItem) {
    if (!take(in, open)) return false;
    do {
        strip_white_space(in);
        // Tested at the start of each round, which covers both an empty list and a trailing comma:
        // `[1,]` has one element.
        if (take(in, close)) return true;
        if (!parseItem()) return false;
        strip_white_space(in);
    } while (take(in, ','));
    return take(in, close);
}

bool parse_array(Input& in, variant& value, int depth) {
    value = variant_type::array;
    // Indexing at the current size appends a null, and the item is parsed into it. If that fails
    // at once, the null remains as the last element.
    return parse_items(in, '[', ']', [&] { return parse_value(in, value[value.size()], depth); });
}

bool parse_object(Input& in, variant& value, int depth) {
    value = variant_type::object;
    return parse_items(in, '{', '}', [&] {
        std::string key;
        if (!read_string(in, key)) return false;
        strip_white_space(in);
        // The member is created only once the colon is found. With a repeated key the later value
        // replaces the earlier one.
        return take(in, ':') && parse_value(in, value[key], depth);
    });
}

bool parse_value(Input& in, variant& value, int depth) {
    strip_white_space(in);
    if (next_is_one_of(in, "-0123456789")) {
        value = read_number(in);
        return true;
    }
    if (next_is_one_of(in, "tT")) return parse_word(in, "true", true, value);
    if (next_is_one_of(in, "fF")) return parse_word(in, "false", false, value);
    if (next_is_one_of(in, "nN")) return parse_word(in, "null", nullptr, value);
    switch (in.sgetc()) {
        case '"': return parse_string(in, value);
        // Checked before the bracket is consumed or `value` changed. The outermost container
        // enters at depth 0, so exactly kMaxNestingDepth levels can be open, which bounds the
        // recursion.
        case '[': return depth < kMaxNestingDepth && parse_array(in, value, depth + 1);
        case '{': return depth < kMaxNestingDepth && parse_object(in, value, depth + 1);
        default: return false;
    }
}

}  // namespace

bool deserialize(std::istream& in, variant& value) {
    return in && parse_value(*in.rdbuf(), value, 0);
}

}  // namespace veskwire::json

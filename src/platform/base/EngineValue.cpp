/*
 * Stores a value in a variant whose index is its type, and converts between the types on reading.
 * Numbers are mostly read through one double, text through the number parsers, and a container
 * asked for under the wrong type comes back as a shared empty one. Containers sit behind owning
 * pointers, so copying clones the box and moving leaves the source null. The accessors dereference
 * a box without a check and rely on that.
 */
#include "platform/base/EngineValue.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/ValueAccessors.h"

namespace {

constexpr std::size_t kDecimalsReadFromText = 7;
constexpr int kFloatDecimals = 7;
constexpr int kDoubleDecimals = 16;

template <class T>
concept Boxed = requires {
    typename T::element_type;
};

/// The held number as a double, which holds every one of them exactly; 0 for anything else.
template <class Storage>
double numberIn(const Storage& storage) {
    // A bool gives 0 or 1; null, text and boxed containers fall through to 0, so callers that
    // accept text must test for it first.
    return std::visit(
        []<class T>([[maybe_unused]] const T& held) -> double {
            if constexpr (std::is_arithmetic_v<T>) return held;
            return 0;
        },
        storage);
}

template <class Container, class Storage>
const Container& containerIn(const Storage& storage, const Container& empty) {
    // The result refers into the box or to `empty` itself, so `empty` must outlive the caller's
    // use of it, and changing the value can leave the reference dangling.
    const auto* box = std::get_if<std::unique_ptr<Container>>(&storage);
    return box ? **box : empty;
}

double textToDouble(std::string_view text) {
    const std::size_t point = text.find('.');
    // Digits past the seventh decimal are cut off before parsing: "0.123456789" is read as
    // 0.1234567. Shorter text passes whole, as `substr` stops at its end.
    return parseDouble(point == std::string_view::npos ? text : text.substr(0, point + 1 + kDecimalsReadFromText));
}

}  // namespace

const EngineValue EngineValue::Null;

EngineValue::EngineValue() noexcept = default;
EngineValue::EngineValue(unsigned char value) noexcept : storage(value) {}
EngineValue::EngineValue(int value) noexcept : storage(value) {}
EngineValue::EngineValue(unsigned value) noexcept : storage(value) {}
EngineValue::EngineValue(float value) noexcept : storage(value) {}
EngineValue::EngineValue(double value) noexcept : storage(value) {}
EngineValue::EngineValue(bool value) noexcept : storage(value) {}
// A null pointer becomes empty text, which is still of type String and so not null.
EngineValue::EngineValue(const char* text) : storage(std::string(text ? text : "")) {}
EngineValue::EngineValue(std::string_view text) : storage(std::string(text)) {}
EngineValue::EngineValue(std::string text) noexcept : storage(std::move(text)) {}
EngineValue::EngineValue(EngineValueVector vector) : storage(std::make_unique<EngineValueVector>(std::move(vector))) {}
EngineValue::EngineValue(EngineValueMap map) : storage(std::make_unique<EngineValueMap>(std::move(map))) {}
EngineValue::EngineValue(EngineValueMapIntKey map) : storage(std::make_unique<EngineValueMapIntKey>(std::move(map))) {}

EngineValue::EngineValue(const EngineValue& other)
    : storage(std::visit(
          []<class T>(const T& held) -> Storage {
              // Copying the container copies its elements through this same constructor, which
              // makes the copy deep at every level.
              if constexpr (Boxed<T>) {
                  return std::make_unique<typename T::element_type>(*held);
              } else {
                  return held;
              }
          },
          other.storage)) {}

// The source becomes null, so that no value ever holds an empty box.
EngineValue::EngineValue(EngineValue&& other) noexcept : storage(std::move(other.storage)) {
    other.storage.emplace<std::monostate>();
}

EngineValue& EngineValue::operator=(const EngineValue& other) {
    // The copy is complete before the old content goes, so `other` may be this value or an element
    // of it, and a copy that throws leaves this value as it was.
    return *this = EngineValue(other);
}

EngineValue& EngineValue::operator=(EngineValue&& other) noexcept {
    // Taken out first, as `other` may be an element of this very value.
    EngineValue taken(std::move(other));
    storage = std::move(taken.storage);
    return *this;
}

EngineValue::~EngineValue() = default;

bool EngineValue::operator==(const EngineValue& other) const {
    if (getType() != other.getType()) return false;
    // Containers are compared by content, since comparing the variants would compare the addresses
    // of their boxes. Types must match first: the integer 1 and the double 1.0 are unequal.
    switch (getType()) {
        case Type::Vector: return asValueVector() == other.asValueVector();
        case Type::Map: return asValueMap() == other.asValueMap();
        case Type::IntKeyMap: return asIntKeyMap() == other.asIntKeyMap();
        default: return storage == other.storage;
    }
}

unsigned char EngineValue::asByte() const {
    // Keeps the low eight bits: 300 gives 44 and -1 gives 255.
    return static_cast<unsigned char>(asInt());
}

int EngineValue::asInt() const {
    if (const auto* text = std::get_if<std::string>(&storage)) return parseInt(*text);
    // Unsigned numbers wrap instead of being clamped, so 4294967295 gives -1 and converts back
    // unchanged; a double of that size would stop at the largest int.
    if (const auto* number = std::get_if<unsigned>(&storage)) return static_cast<int>(*number);
    return truncateToInt(numberIn(storage));
}

unsigned EngineValue::asUnsignedInt() const {
    // Parsed in 64 bits, because the upper half of the unsigned range does not fit an int.
    if (const auto* text = std::get_if<std::string>(&storage)) return static_cast<unsigned>(parseInt64(*text));
    const double number = numberIn(storage);
    // Positive numbers stop at the unsigned limit, while negative ones wrap through int below, so
    // -1 gives 4294967295. NaN fails this test and ends as 0.
    if (number > 0) return static_cast<unsigned>(std::min<double>(number, std::numeric_limits<unsigned>::max()));
    return static_cast<unsigned>(truncateToInt(number));
}

float EngineValue::asFloat() const {
    return static_cast<float>(asDouble());
}

double EngineValue::asDouble() const {
    const auto* text = std::get_if<std::string>(&storage);
    return text ? textToDouble(*text) : numberIn(storage);
}

bool EngineValue::asBool() const {
    const auto* text = std::get_if<std::string>(&storage);
    // Text is false just for the exact spellings "0" and "false"; "False" and "0.0" are true.
    return text ? *text != "0" && *text != "false" : numberIn(storage) != 0;
}

std::string EngineValue::asString() const {
    switch (getType()) {
        // A byte becomes the character with that code, not its digits: 65 gives "A", which `asInt`
        // would read back as 0.
        case Type::Byte: return {static_cast<char>(asByte())};
        case Type::Integer: return std::to_string(asInt());
        case Type::Unsigned: return std::to_string(asUnsignedInt());
        case Type::Float: return formatFixed(asDouble(), kFloatDecimals);
        case Type::Double: return formatFixed(asDouble(), kDoubleDecimals);
        case Type::Boolean: return asBool() ? "true" : "false";
        case Type::String: return std::get<std::string>(storage);
        default: return {};
    }
}

const EngineValueVector& EngineValue::asValueVector() const {
    return containerIn(storage, kEmptyValueVector);
}
const EngineValueMap& EngineValue::asValueMap() const {
    return containerIn(storage, kEmptyValueMap);
}

const EngineValueMapIntKey& EngineValue::asIntKeyMap() const {
    // Static because the caller receives a reference to it.
    static const EngineValueMapIntKey empty;
    return containerIn(storage, empty);
}

EngineValueVector& EngineValue::editValueVector() {
    // Whatever the value held before is discarded here, and the type is then certain, so the `get`
    // below cannot throw.
    if (!isVector()) *this = EngineValueVector();
    return *std::get<std::unique_ptr<EngineValueVector>>(storage);
}

EngineValueMap& EngineValue::editValueMap() {
    if (!isMap()) *this = EngineValueMap();
    return *std::get<std::unique_ptr<EngineValueMap>>(storage);
}

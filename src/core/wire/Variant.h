#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace veskwire {

enum class variant_type {
    null,
    boolean,
    signed_integer,
    unsigned_integer,
    floating_point,
    string,
    binary,
    array,
    object,
};

template <typename T>
concept number = std::floating_point<T> ||(std::integral<T> && !std::same_as<T, bool>);

/// The self-describing value in which a server message travels between JSON, MessagePack and the engine's containers.
/// A plain value type that copies deeply and belongs to one thread at a time. Nothing here fails loudly: reading the
/// wrong kind gives false or an empty value, and writing through an accessor of another kind changes the kind.
class variant {
public:
    using binary = std::vector<std::uint8_t>;
    using array = std::vector<variant>;
    using object = std::map<std::string, variant>;

    variant() = default;
    variant(std::nullptr_t) {}
    variant(variant_type kind) { type(kind); }
    variant(bool value) : payload(value) {}
    template <number T>
    variant(T value) : payload(widen(value)) {}
    variant(const char* text) : payload(std::string(text)) {}
    variant(const char* text, std::size_t length) : payload(std::string(text, length)) {}
    variant(std::string text) : payload(std::move(text)) {}
    variant(binary bytes) : payload(std::move(bytes)) {}
    variant(array elements) : payload(std::move(elements)) {}
    variant(object members) : payload(std::move(members)) {}

    variant(const variant& other);
    variant(variant&& other) noexcept;
    /// By value, so that a variant can be given one of its own elements.
    variant& operator=(variant other) noexcept;
    ~variant();

    bool operator==(const variant& other) const;

    variant_type type() const { return static_cast<variant_type>(payload.index()); }
    /// Becomes the empty value of another kind; the same kind keeps its payload.
    void type(variant_type kind);

    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(payload);
    }

    /// Whether `get(T&)` would succeed.
    template <number T>
    bool can_be() const {
        T ignored{};
        return get(ignored);
    }

    /// Reads the value into `out` if it is of that kind, or a number that fits; otherwise leaves `out` alone.
    template <typename T>
    bool get(T& out) const {
        if constexpr (number<T>) {
            return readNumber<std::int64_t>(out) || readNumber<std::uint64_t>(out) || readNumber<double>(out);
        } else {
            if (is<T>()) out = T(get<T>());
            return is<T>();
        }
    }

    /// The payload if it is exactly a T, otherwise an empty T.
    template <typename T>
    const T& get() const {
        static const T empty{};
        return is<T>() ? std::get<T>(payload) : empty;
    }

    explicit operator bool() const { return get<bool>(); }
    explicit operator std::int64_t() const { return get<std::int64_t>(); }
    explicit operator std::uint64_t() const { return get<std::uint64_t>(); }
    explicit operator double() const { return get<double>(); }
    explicit operator const std::string&() const { return get<std::string>(); }
    explicit operator const binary&() const { return get<binary>(); }
    explicit operator const array&() const { return get<array>(); }
    explicit operator const object&() const { return get<object>(); }

    /// Bytes of a string or binary, elements of an array, members of an object; 0 for the rest.
    std::size_t size() const;

    variant& operator[](std::size_t index);
    const variant& operator[](std::size_t index) const;
    variant& operator[](const std::string& key);
    const variant& operator[](const std::string& key) const;
    void push(variant value);

private:
    template <number T>
    static auto widen(T value) {
        using Integer = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        return static_cast<std::conditional_t<std::floating_point<T>, double, Integer>>(value);
    }

    template <typename T, typename Stored>
    static bool fits(Stored value) {
        // The widest unsigned type also takes negative values, as their bit pattern.
        constexpr bool takesAnyInteger = std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t);
        if constexpr (std::floating_point<T> || std::floating_point<Stored>) {
            return std::floating_point<T>;
        } else {
            return takesAnyInteger || std::in_range<T>(value);
        }
    }

    template <typename Stored, typename T>
    bool readNumber(T& out) const {
        const Stored* value = std::get_if<Stored>(&payload);
        if (!value || !fits<T>(*value)) return false;
        out = static_cast<T>(*value);
        return true;
    }

    // In the order of variant_type.
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, binary, array, object> payload;
};

}  // namespace veskwire

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class EngineValue;
using EngineValueVector = std::vector<EngineValue>;
/// Iterates in byte order of the keys, and `find` takes a `std::string_view`.
using EngineValueMap = std::map<std::string, EngineValue, std::less<>>;
using EngineValueMapIntKey = std::map<int, EngineValue>;

/// One value of design data or of a property list: nothing, a scalar or a container. Copies are deep.
/// Maps of values are read through the accessors of ValueAccessors.h. Any number of threads may read one value.
class EngineValue {
public:
    enum class Type { None, Byte, Integer, Unsigned, Float, Double, Boolean, String, Vector, Map, IntKeyMap };

    static const EngineValue Null;

    EngineValue() noexcept;
    EngineValue(unsigned char value) noexcept;
    EngineValue(int value) noexcept;
    EngineValue(unsigned value) noexcept;
    EngineValue(float value) noexcept;
    EngineValue(double value) noexcept;
    EngineValue(bool value) noexcept;
    EngineValue(const char* text);
    EngineValue(std::string_view text);
    EngineValue(std::string text) noexcept;
    EngineValue(EngineValueVector vector);
    EngineValue(EngineValueMap map);
    EngineValue(EngineValueMapIntKey map);
    /// Keeps a pointer from silently becoming a bool.
    EngineValue(const void*) = delete;

    EngineValue(const EngineValue& other);
    EngineValue(EngineValue&& other) noexcept;
    EngineValue& operator=(const EngineValue& other);
    EngineValue& operator=(EngineValue&& other) noexcept;
    ~EngineValue();

    /// Equal values are of the same type.
    bool operator==(const EngineValue& other) const;

    Type getType() const { return static_cast<Type>(storage.index()); }
    bool isNull() const { return getType() == Type::None; }
    bool isString() const { return getType() == Type::String; }
    bool isVector() const { return getType() == Type::Vector; }
    bool isMap() const { return getType() == Type::Map; }
    bool isContainer() const { return getType() >= Type::Vector; }
    bool isScalar() const { return !isNull() && !isContainer(); }

    /// Every scalar converts to every other; null and containers give 0, false and the empty text.
    unsigned char asByte() const;
    int asInt() const;
    unsigned asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    /// A value of another type reads as an empty container.
    const EngineValueVector& asValueVector() const;
    const EngineValueMap& asValueMap() const;
    const EngineValueMapIntKey& asIntKeyMap() const;

    /// For changing a container in place; a value of another type first becomes an empty one.
    EngineValueVector& editValueVector();
    EngineValueMap& editValueMap();

private:
    // In the order of Type. Containers are boxed, which keeps a value small.
    using Storage = std::variant<std::monostate, unsigned char, int, unsigned, float, double, bool, std::string,
                                 std::unique_ptr<EngineValueVector>, std::unique_ptr<EngineValueMap>,
                                 std::unique_ptr<EngineValueMapIntKey>>;

    Storage storage;
};

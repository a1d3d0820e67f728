#pragma once

#include <string>
#include <string_view>

#include "platform/base/CreateObject.h"

/// Single values as engine objects, so that containers and notifications can carry them.
/// Their save forms are in core/codec/EngineTypeCoding.cpp.

/// A text of any bytes.
class EngineString : public EngineRef, public EngineClonable {
public:
    EngineString() = default;
    explicit EngineString(std::string text) : text(std::move(text)) {}
    static EngineString* create(std::string text) { return makeAutoreleased<EngineString>(std::move(text)); }
    EngineString* clone() const override { return create(text); }

    const std::string& getString() const { return text; }
    const char* getCString() const { return text.c_str(); }
    std::size_t length() const { return text.size(); }
    bool isEqual(std::string_view other) const { return text == other; }

    /// The number that the text begins with, or 0.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// False for the empty text, "0" and "false".
    bool boolValue() const;

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    std::string text;
};

/// A number or a flag; used through the four names below.
template <class T>
class EngineBox final : public EngineRef, public EngineClonable {
public:
    EngineBox() = default;
    explicit EngineBox(T value) : value(value) {}
    static EngineBox* create(T value) { return makeAutoreleased<EngineBox>(value); }
    EngineBox* clone() const override { return create(value); }

    T getValue() const { return value; }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    T value{};
};

extern template class EngineBox<int>;
extern template class EngineBox<bool>;
extern template class EngineBox<float>;
extern template class EngineBox<double>;
using EngineInteger = EngineBox<int>;
using EngineBool = EngineBox<bool>;
using EngineFloat = EngineBox<float>;
using EngineDouble = EngineBox<double>;

/// A number from JSON or from the server, as an int and as a double.
class JsonNumber : public EngineRef, public EngineClonable {
public:
    /// The int is the whole part, held within 32 bits.
    explicit JsonNumber(double value);
    JsonNumber(int intValue, double doubleValue) : intValue(intValue), doubleValue(doubleValue) {}
    static JsonNumber* create(double value) { return makeAutoreleased<JsonNumber>(value); }
    static JsonNumber* create(int intValue, double doubleValue) {
        return makeAutoreleased<JsonNumber>(intValue, doubleValue);
    }
    JsonNumber* clone() const override { return create(intValue, doubleValue); }

    const int intValue;
    const double doubleValue;
};

/// JSON's null, where a container needs an object.
class JsonNull : public EngineRef, public EngineClonable {
public:
    static JsonNull* create() { return makeAutoreleased<JsonNull>(); }
    JsonNull* clone() const override { return create(); }
};

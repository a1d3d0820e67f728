#pragma once

#include <type_traits>

#include "platform/java/JavaMethod.h"

/// Calls static Java methods, from any thread, through whichever `JavaSide` is connected.
/// A missing class or method does nothing, and the result tells the caller so.
class EngineJniBridge {
public:
    /// The side must outlive every call made through it. With none connected, every method is missing.
    static void connect(JavaSide* side);
    /// Does nothing when another side has been connected since.
    static void disconnect(JavaSide* side);
    /// Null when there is none.
    static JavaSide* getConnected();

    /// Answers whether the method was found.
    template <class... Parameters>
    static bool call(const JavaMethod<void(Parameters...)>& method, std::type_identity_t<Parameters>... arguments) {
        return invoke(method, pack(std::move(arguments)...)).has_value();
    }

    /// Answers the method's result, or nothing when it is missing. A null text or array arrives as an empty one.
    template <class Result, class... Parameters>
    requires(!std::is_void_v<Result>) static std::optional<Result> call(const JavaMethod<Result(Parameters...)>& method,
                                                                        std::type_identity_t<Parameters>... arguments) {
        std::optional<JavaValue> answer = invoke(method, pack(std::move(arguments)...));
        if (!answer) return std::nullopt;
        return std::get<Result>(std::move(*answer));
    }

private:
    template <class... Values>
    static std::array<JavaValue, sizeof...(Values)> pack(Values... values) {
        return {JavaValue(std::move(values))...};
    }

    static std::optional<JavaValue> invoke(const JavaMethodId& method, std::span<const JavaValue> arguments);
};

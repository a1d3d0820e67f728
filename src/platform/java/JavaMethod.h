#pragma once

#include <array>
#include <string_view>

#include "platform/java/JavaSide.h"

/// The JNI spelling of each C++ type that may cross the bridge.
template <class T>
inline constexpr std::string_view javaTypeCode = T::cannotCrossTheBridge;
template <>
inline constexpr std::string_view javaTypeCode<void> = "V";
template <>
inline constexpr std::string_view javaTypeCode<bool> = "Z";
template <>
inline constexpr std::string_view javaTypeCode<int> = "I";
template <>
inline constexpr std::string_view javaTypeCode<float> = "F";
template <>
inline constexpr std::string_view javaTypeCode<double> = "D";
template <>
inline constexpr std::string_view javaTypeCode<std::string> = "Ljava/lang/String;";
template <>
inline constexpr std::string_view javaTypeCode<std::vector<std::string>> = "[Ljava/lang/String;";

template <class Signature>
class JavaMethod;

/// Declares a static Java method by class path, name and C++ type; its JNI signature follows from the type.
/// Callers and answers share one declaration, so the compiler holds both to the same arguments.
///
///     constexpr JavaMethod<bool(std::string)> createDirectory{"com/example/Files", "createDirectory"};
template <class Result, class... Parameters>
class JavaMethod<Result(Parameters...)> : public JavaMethodId {
public:
    constexpr JavaMethod(const char* className, const char* name)
        : JavaMethodId{className, name, signatureText.data()} {}

private:
    static constexpr auto signatureText = [] {
        constexpr size_t length = (javaTypeCode<Parameters>.size() + ... + javaTypeCode<Result>.size());
        std::array<char, length + sizeof("()")> text{};
        size_t end = 0;
        const auto append = [&](std::string_view piece) {
            for (const char letter : piece) text[end++] = letter;
        };
        append("(");
        (append(javaTypeCode<Parameters>), ...);
        append(")");
        append(javaTypeCode<Result>);
        return text;
    }();
};

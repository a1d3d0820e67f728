#pragma once

#include <array>
#include <string_view>

#include "platform/java/JavaSide.h"

/// The JNI spelling of each C++ type that may cross the bridge.
template <class T>
inline constexpr std::string_view kJavaTypeCode = T::cannotCrossTheBridge;
template <>
inline constexpr std::string_view kJavaTypeCode<void> = "V";
template <>
inline constexpr std::string_view kJavaTypeCode<bool> = "Z";
template <>
inline constexpr std::string_view kJavaTypeCode<int> = "I";
template <>
inline constexpr std::string_view kJavaTypeCode<float> = "F";
template <>
inline constexpr std::string_view kJavaTypeCode<double> = "D";
template <>
inline constexpr std::string_view kJavaTypeCode<std::string> = "Ljava/lang/String;";
template <>
inline constexpr std::string_view kJavaTypeCode<std::vector<std::string>> = "[Ljava/lang/String;";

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
        : JavaMethodId{className, name, kSignatureText.data()} {}

private:
    static constexpr auto kSignatureText = [] {
        constexpr size_t length = (kJavaTypeCode<Parameters>.size() + ... + kJavaTypeCode<Result>.size());
        std::array<char, length + sizeof("()")> text{};
        size_t end = 0;
        const auto append = [&](std::string_view piece) {
            for (const char letter : piece) text[end++] = letter;
        };
        append("(");
        (append(kJavaTypeCode<Parameters>), ...);
        append(")");
        append(kJavaTypeCode<Result>);
        return text;
    }();
};

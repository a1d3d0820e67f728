#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

/// An argument or a result of a Java method; `std::monostate` stands for void. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string, std::vector<std::string>>;

/// Names a static Java method the way JNI does. The texts have static storage.
struct JavaMethodId {
    const char* className;
    const char* name;
    const char* signature;
};

/// What stands behind `EngineJniBridge`: a real virtual machine, or a host program's answers in C++.
/// Called from any thread.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// Answers a value of the signature's result type, or nothing when the method is missing or threw.
    virtual std::optional<JavaValue> call(const JavaMethodId& method, std::span<const JavaValue> arguments) = 0;
};

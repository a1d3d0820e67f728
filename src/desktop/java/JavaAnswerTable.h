#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "platform/java/JavaMethod.h"

/// A Java side made of C++ functions, looked up by class, name and signature as a virtual machine would.
/// It remembers the latest calls of each method, in memory only. Any thread; an answer runs on its caller's.
class JavaAnswerTable : public JavaSide {
public:
    static constexpr size_t kCallsKeptPerMethod = 1000;

    /// Gives the method its answer, in place of any earlier one.
    template <class Result, class... Parameters, class Function>
    void answer(const JavaMethod<Result(Parameters...)>& method, Function function) {
        setAnswer(method, [function = std::move(function)](std::span<const JavaValue> arguments) -> JavaValue {
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, unpack<Parameters...>(arguments));
                return {};
            } else {
                return Result(std::apply(function, unpack<Parameters...>(arguments)));
            }
        });
    }

    /// Makes the methods exist, with no effect but that their calls are remembered.
    template <class... Methods>
    void accept(const Methods&... methods) {
        (answer(methods, [](const auto&...) {}), ...);
    }

    /// A missing method keeps its answer for the time when it is back.
    void setMissing(const JavaMethodId& method, bool missing = true);

    /// The arguments of the method's latest calls, oldest first.
    template <class Result, class... Parameters>
    std::vector<std::tuple<Parameters...>> calls(const JavaMethod<Result(Parameters...)>& method) const {
        std::vector<std::tuple<Parameters...>> typed;
        for (const Call& call : callsOf(method)) typed.push_back(unpack<Parameters...>(call.arguments));
        return typed;
    }

    /// Counts every call, also those that are no longer kept.
    size_t callCount(const JavaMethodId& method) const;
    /// The names of the methods of one class, in the order of their latest calls.
    std::vector<std::string> callOrder(std::string_view className) const;
    /// Forgets the calls made so far, and keeps the answers.
    void forgetCalls();

    std::optional<JavaValue> call(const JavaMethodId& method, std::span<const JavaValue> arguments) override;

private:
    using Answer = std::function<JavaValue(std::span<const JavaValue>)>;
    /// Class, name and signature.
    using Key = std::tuple<std::string_view, std::string_view, std::string_view>;

    struct Call {
        uint64_t serial = 0;
        std::vector<JavaValue> arguments;
    };

    struct Entry {
        Answer answer;
        bool missing = false;
        size_t callCount = 0;
        std::deque<Call> calls;
    };

    template <class... Parameters>
    static std::tuple<Parameters...> unpack([[maybe_unused]] std::span<const JavaValue> arguments) {
        return [&]<size_t... index>(std::index_sequence<index...>) {
            return std::tuple<Parameters...>(std::get<Parameters>(arguments[index])...);
        }
        (std::index_sequence_for<Parameters...>{});
    }

    static Key keyOf(const JavaMethodId& method) { return {method.className, method.name, method.signature}; }

    void setAnswer(const JavaMethodId& method, Answer answer);
    std::deque<Call> callsOf(const JavaMethodId& method) const;
    /// Answers an empty function for a missing method.
    Answer recordCall(const JavaMethodId& method, std::span<const JavaValue> arguments);

    mutable std::mutex mutex;
    std::map<Key, Entry> entries;
    uint64_t lastSerial = 0;
};

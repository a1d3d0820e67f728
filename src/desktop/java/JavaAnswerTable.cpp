/*
 * Looks up a method's entry under a mutex, notes the call there, and runs a copy of its answer
 * after the mutex is released. One serial counter runs across the methods, so calls kept in
 * separate entries can be merged back into one sequence. Queries hand out copies, never references
 * into the table.
 */
#include "desktop/java/JavaAnswerTable.h"

void JavaAnswerTable::setMissing(const JavaMethodId& method, bool missing) {
    const std::lock_guard lock(mutex);
    // Creates the entry if there is none. The key only views the method's texts, so they must
    // outlive the table's use of them.
    entries[keyOf(method)].missing = missing;
}

size_t JavaAnswerTable::callCount(const JavaMethodId& method) const {
    const std::lock_guard lock(mutex);
    const auto found = entries.find(keyOf(method));
    return found == entries.end() ? 0 : found->second.callCount;
}

// Sorting by serial merges the entries: calls a, b, a give "a", "b", "a", one name for each kept
// call.
std::vector<std::string> JavaAnswerTable::callOrder(std::string_view className) const {
    const std::lock_guard lock(mutex);
    std::map<uint64_t, std::string_view> namesBySerial;
    for (const auto& [key, entry] : entries) {
        const auto& [owner, name, signature] = key;
        if (owner != className) continue;
        for (const Call& call : entry.calls) namesBySerial[call.serial] = name;
    }

    std::vector<std::string> names;
    names.reserve(namesBySerial.size());
    for (const auto& [serial, name] : namesBySerial) names.emplace_back(name);
    return names;
}

// The serial counter runs on, and missing methods stay missing.
void JavaAnswerTable::forgetCalls() {
    const std::lock_guard lock(mutex);
    for (auto& [key, entry] : entries) {
        entry.callCount = 0;
        entry.calls.clear();
    }
}

std::optional<JavaValue> JavaAnswerTable::call(const JavaMethodId& method, std::span<const JavaValue> arguments) {
    // The answer runs unlocked: a worker's slow file operation must not hold up the GL thread's calls.
    const Answer answer = recordCall(method, arguments);
    // An empty optional means that there was no method to call. A void method returns a present
    // but empty JavaValue instead.
    if (!answer) return std::nullopt;
    return answer(arguments);
}

void JavaAnswerTable::setAnswer(const JavaMethodId& method, Answer answer) {
    const std::lock_guard lock(mutex);
    entries[keyOf(method)].answer = std::move(answer);
}

std::deque<JavaAnswerTable::Call> JavaAnswerTable::callsOf(const JavaMethodId& method) const {
    const std::lock_guard lock(mutex);
    const auto found = entries.find(keyOf(method));
    return found == entries.end() ? std::deque<Call>() : found->second.calls;
}

JavaAnswerTable::Answer JavaAnswerTable::recordCall(const JavaMethodId& method, std::span<const JavaValue> arguments) {
    const std::lock_guard lock(mutex);
    const auto found = entries.find(keyOf(method));
    // A call to a missing method is neither counted nor kept.
    if (found == entries.end() || found->second.missing) return {};

    Entry& entry = found->second;
    ++entry.callCount;
    entry.calls.push_back({++lastSerial, {arguments.begin(), arguments.end()}});
    // Call 1001 pushes out call 1, while callCount goes on to 1001.
    if (entry.calls.size() > kCallsKeptPerMethod) entry.calls.pop_front();
    return entry.answer;
}

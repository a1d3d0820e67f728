#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/codec/CoderBase.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

/// Writes an object graph as the JSON of a save (docs/save-format.md). Each `encodeData` pushes one value, and each
/// `addEncoded` pops one into the container below it; `add` does both. A short-lived local, on any thread.
class Encoder : public CoderBase {
public:
    Encoder() = default;
    ~Encoder();

    /// Writes one member, of any form that `encodeData` takes, containers of containers included.
    template <class T, class Key>
    void add(const T& value, const Key& key) {
        encodeData(value);
        addEncoded(key);
    }
    /// Appends to the open array.
    template <class T>
    void add(const T& value) {
        encodeData(value);
        addEncoded();
    }
    /// `Decoder` has the same operation, so that one template can list a class's members for both.
    template <class T>
    void member(const char* key, const T& value) {
        add(value, key);
    }

    void encodeData(const Serializable& object);
    /// Null pushes an empty place, which `addEncoded` drops; so does an empty optional.
    void encodeData(const Serializable* object);
    void encodeData(double number);
    void encodeData(const char* text);
    void encodeData(const std::string& text) { encodeData(text.c_str()); }
    void encodeData(const EngineVec2& point) { encodeVector(point.x, point.y); }
    void encodeData(const EngineSize& size) { encodeVector(size.width, size.height); }
    void encodeData(const EngineColor3B& color) { encodeVector(color.r, color.g, color.b); }
    void encodeData(const EngineColor4B& color) { encodeVector(color.r, color.g, color.b, color.a); }
    void encodeData(const EngineColor4F& color) { encodeVector(color.r, color.g, color.b, color.a); }
    // A template, so that a pointer to a class that is not saveable fails to compile and is not saved as "true".
    void encodeData(std::same_as<bool> auto flag) { encodeFlag(flag); }
    void encodeData(CodedNumber auto number) { encodeData(static_cast<double>(number)); }
    void encodeData(const CodedPointer auto& pointer) { encodeData(static_cast<const Serializable*>(pointer.get())); }
    void encodeData(const CodedMap auto& map) { encodeMap(map.begin(), map.end()); }
    void encodeData(const CodedList auto& list) {
        beginArray();
        for (const auto& element : list) add(element);
    }
    template <class T>
    void encodeData(const std::optional<T>& value) {
        value ? encodeData(*value) : stack.push_back(nullptr);
    }
    template <class First, class Second>
    void encodeData(const std::pair<First, Second>& pair) {
        encodeVector(pair.first, pair.second);
    }

    /// Pushes an array of the components.
    void encodeVector(const auto&... components) {
        beginArray();
        (add(components), ...);
    }
    template <class Iterator>
    void encodeMap(Iterator first, Iterator last) {
        beginMap();
        for (; first != last; ++first) add(first->second, first->first);
    }
    void beginMap();
    void beginArray();

    void addEncoded();
    void addEncoded(const char* key);
    void addEncoded(const std::string& key) { addEncoded(key.c_str()); }
    void addEncoded(CodedInteger auto key) { addEncoded(std::to_string(static_cast<std::int64_t>(key))); }

    /// The top value as text; nothing when there is none.
    std::optional<std::string> createString(bool pretty = false) const;
    /// The old file stays as it was when this fails.
    [[nodiscard]] bool saveToFile(const std::string& path, bool pretty = false) const;

private:
    void encodeFlag(bool flag);
    cJSON* pop();

    /// Each is the root of a tree that the encoder owns, or null.
    std::vector<cJSON*> stack;
};

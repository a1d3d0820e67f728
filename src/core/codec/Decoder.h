#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/codec/CoderBase.h"
#include "core/codec/VeskObjectFactory.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

/// Reads the JSON of a save back into objects (docs/save-format.md). Each successful `getEncoded` makes a value the
/// current one, and each `decodeData` reads the current value and leaves it; `get` does both. A value of the wrong
/// kind reads as 0, false or empty. A short-lived local, on any thread.
class Decoder : public CoderBase {
public:
    Decoder() = default;
    ~Decoder();

    /// A text that does not parse loads nothing. What follows the first value is ignored.
    void loadFromString(const char* text);
    void loadFromString(const std::string& text) { loadFromString(text.c_str()); }
    /// True when the file could be read, whether or not it parsed.
    bool loadFromFile(const std::string& path);
    bool isEmpty() const { return levels.empty(); }
    /// Whether the current value is a JSON object.
    bool isAtObject() const;

    /// Reads one member, of any form that `decodeData` takes. When it is missing the value stays as it was.
    template <class T>
    bool get(T& value, const char* name) {
        if (!getEncoded(name)) return false;
        decodeData(value);
        return true;
    }
    /// `Encoder` has the same operation, so that one template can list a class's members for both.
    template <class T>
    void member(const char* name, T& value) {
        get(value, name);
    }

    bool getEncoded(const char* name);
    /// Follows a path of member names.
    bool getEncoded(std::initializer_list<const char*> path);
    /// The current container's next child; false after the last.
    bool getEncoded();

    /// The current value's member name; as an integer, a name that is no number gives 0.
    bool getKey(std::string& key) const;
    template <CodedInteger Key>
    bool getKey(Key& key) const {
        key = static_cast<Key>(sizeof(Key) > sizeof(int) ? wideKey() : intKey());
        return true;
    }

    void decodeData(int& number);
    void decodeData(std::int64_t& number);
    void decodeData(float& number);
    void decodeData(double& number);
    void decodeData(bool& flag);
    void decodeData(std::string& text);
    void decodeData(EngineVec2& point) { decodeVector(point.x, point.y); }
    void decodeData(EngineSize& size) { decodeVector(size.width, size.height); }
    void decodeData(EngineColor3B& color) { decodeVector(color.r, color.g, color.b); }
    void decodeData(EngineColor4B& color) { decodeVector(color.r, color.g, color.b, color.a); }
    void decodeData(EngineColor4F& color) { decodeVector(color.r, color.g, color.b, color.a); }
    template <CodedInteger T>
    void decodeData(T& number) {
        number = static_cast<T>(take<std::int64_t>());
    }

    /// Reads into an existing object, whatever class the text names.
    void decodeData(Serializable& object);
    /// Makes the object that the text names; the caller owns it. Null when the name is unknown or is no `T`.
    template <std::derived_from<Serializable> T>
    void decodeData(T*& object) {
        object = VeskObjectFactory::create<T>(className());
        object ? decodeData(static_cast<Serializable&>(*object)) : popData();
    }
    template <class T>
    void decodeData(AutoManagedPtr<T>& object) {
        object = AutoManagedPtr<T>::adopt(take<T*>());
    }
    template <class T>
    void decodeData(std::unique_ptr<T>& object) {
        object.reset(take<T*>());
    }

    /// A map is emptied first. It keeps the key of an object that could not be made, with a null pointer.
    template <CodedMap Map>
    void decodeData(Map& map) {
        map.clear();
        forEachChild([&] {
            typename Map::key_type key{};
            getKey(key);
            map.insert_or_assign(map.end(), std::move(key), take<typename Map::mapped_type>());
        });
    }
    /// A list or a set is emptied first. It leaves out an object that could not be made.
    template <CodedList List>
    void decodeData(List& list) {
        list.clear();
        if constexpr (requires { list.reserve(0); }) list.reserve(childCount());
        forEachChild([&] {
            auto element = take<typename List::value_type>();
            if constexpr (CodedPointer<decltype(element)> || std::is_pointer_v<decltype(element)>) {
                if (!element) return;
            }
            list.insert(list.end(), std::move(element));
        });
    }
    template <class T>
    void decodeData(std::optional<T>& value) {
        decodeData(value.emplace());
    }
    template <class First, class Second>
    void decodeData(std::pair<First, Second>& pair) {
        decodeVector(pair.first, pair.second);
    }

    /// Reads the current value into a new `T`.
    template <class T>
    T take() {
        T value = T();
        decodeData(value);
        return value;
    }
    /// Makes each child of the current value current in turn, then leaves the value. `read` must leave the child.
    void forEachChild(const auto& read) {
        while (getEncoded()) read();
        popData();
    }

    /// Makes a node of a tree that somebody else owns the current value.
    void pushData(const cJSON* node);
    void popData();

private:
    struct Level {
        const cJSON* node;
        const cJSON* nextChild;
    };

    /// Components that the array lacks stay as they were.
    void decodeVector(auto&... components) {
        ((getEncoded() ? decodeData(components) : void()), ...);
        popData();
    }
    const cJSON& current() const;
    const cJSON& popCurrent();
    std::size_t childCount() const;
    std::string_view className() const;
    int intKey() const;
    std::int64_t wideKey() const;

    std::vector<Level> levels;
    /// The parsed trees, which the decoder owns.
    std::vector<cJSON*> roots;
};

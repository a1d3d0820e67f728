/*
 * Reads property lists into engine values or autoreleased containers by way of libplist's node
 * tree, and writes values back in the binary form. Bytes are parsed into a `Tree`, which owns
 * every node below its root, and a recursive walk then builds the result: `valueFrom` for values,
 * `fill` and `objectFrom` for containers. Value reads parse on each call, while container reads go
 * through the process-wide `ParsedFiles`, whose map is guarded by a mutex. A failed parse is a
 * null tree, which the walks treat as a node of no known type. `nodeFrom` goes the other way for
 * `serialize`.
 */
#include "platform/files/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"

namespace {

// The function to call is part of the type, so the pointer carries no deleter of its own.
// `unique_ptr` skips the call for null.
template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};
using Tree = std::unique_ptr<void, FreeWith<plist_free>>;
// For what libplist allocates and leaves to the caller to `free`: iterators and dictionary keys.
template <class T>
using Allocated = std::unique_ptr<T, FreeWith<free>>;

// libplist takes a 32-bit length, so a larger buffer is refused instead of being cut short by the
// conversion. Then, as after a failed parse, the root stays null.
Tree parseTree(std::string_view bytes) {
    plist_t root = nullptr;
    if (std::in_range<std::uint32_t>(bytes.size())) plist_from_memory(bytes.data(), bytes.size(), &root);
    return Tree(root);
}

Tree readTree(std::string_view fileName) {
    return parseTree(EngineFileUtils::get().getStringFromFile(fileName));
}

/// The layouts and places that containers are read from, kept in the compact binary form, which parses several times
/// faster than the text and needs no read of the file. An entry serves while its file's stamp is settled and the
/// same, so a file that is changed or put in front of it is read again. Any thread.
class ParsedFiles {
public:
    static ParsedFiles& get() {
        // Never destroyed: a worker may still read a layout while the process ends.
        static auto* const files = new ParsedFiles;
        return *files;
    }

    // The name is resolved on every call, so a file that now comes first in the search gives
    // another path and with it another entry.
    Tree read(std::string_view fileName) {
        const std::string path = EngineFileUtils::get().fullPathForFilename(fileName);
        const std::optional<FileStamp> stamp = stampOf(path);
        if (stamp) {
            if (std::optional<Tree> known = find(path, *stamp)) return std::move(*known);
        }
        // The stamp was taken before this read. If the file changes in between, the new bytes are
        // kept under the old stamp, which no longer matches, and the next call reads again. The
        // other order could tie old bytes to the new stamp for good.
        Tree tree = parseTree(readWholeFile(path).value_or(std::string()));
        // An unsettled stamp could stay the same through a further change, so it is not kept.
        // Neither is a failed parse, which is tried again next time.
        if (stamp && stamp->settled && tree) remember(path, *stamp, tree);
        return tree;
    }

private:
    /// Larger files are read each time; no layout comes near.
    static constexpr std::uint32_t kMostKeptBytes = 1 << 20;

    struct Entry {
        FileStamp stamp;
        std::string binary;
    };

    // Parses under the lock, because the bytes belong to the entry and another thread may replace
    // it. Each caller gets a tree of its own.
    std::optional<Tree> find(const std::string& path, const FileStamp& stamp) {
        const std::scoped_lock lock(mutex);
        const auto entry = byPath.find(path);
        if (entry == byPath.end() || !entry->second.stamp.sameFileAs(stamp)) return std::nullopt;
        plist_t root = nullptr;
        plist_from_bin(entry->second.binary.data(), static_cast<std::uint32_t>(entry->second.binary.size()), &root);
        return Tree(root);
    }

    // Converts before taking the lock, so other readers wait only for the insertion. A stale entry
    // of the same path is replaced.
    void remember(const std::string& path, const FileStamp& stamp, const Tree& tree) {
        char* bytes = nullptr;
        std::uint32_t length = 0;
        plist_to_bin(tree.get(), &bytes, &length);
        const std::unique_ptr<char, FreeWith<plist_to_bin_free>> ownedBytes(bytes);
        // The limit is on the binary form, not on the file: a text of 1.5 MB that shrinks to 600
        // KB is kept.
        if (!bytes || length > kMostKeptBytes) return;
        const std::scoped_lock lock(mutex);
        byPath.insert_or_assign(path, Entry{stamp, std::string(bytes, length)});
    }

    std::mutex mutex;
    std::unordered_map<std::string, Entry> byPath;
};

// The elements still belong to the array, so `visit` must not free them. A null element marks the
// end.
void forEachElement(plist_t array, const auto& visit) {
    plist_array_iter iterator = nullptr;
    plist_array_new_iter(array, &iterator);
    const Allocated<void> ownedIterator(iterator);
    while (true) {
        plist_t element = nullptr;
        plist_array_next_item(array, iterator, &element);
        if (!element) return;
        visit(element);
    }
}

void forEachMember(plist_t dictionary, const auto& visit) {
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(dictionary, &iterator);
    const Allocated<void> ownedIterator(iterator);
    while (true) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(dictionary, iterator, &key, &member);
        // Each step hands out a new copy of the key, owned here before the check so that the early
        // return frees it too. It dies after `visit`, which must copy what it keeps.
        const Allocated<char> ownedKey(key);
        if (!key || !member) return;
        visit(key, member);
    }
}

// Turns libplist's getters with an out parameter into a returned value, zero if the getter writes
// nothing.
template <class T>
T fetch(void (*getter)(plist_t, T*), plist_t node) {
    T value{};
    getter(node, &value);
    return value;
}

// Picks the first type that holds the number: 7 becomes an int, 3000000000 an unsigned, and
// 5000000000 or -3000000000 a double.
EngineValue integerValue(std::int64_t number) {
    if (std::in_range<int>(number)) return static_cast<int>(number);
    if (std::in_range<unsigned>(number)) return static_cast<unsigned>(number);
    return static_cast<double>(number);
}

/// Dates and raw data have no use in the game and read as null.
EngineValue valueFrom(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_BOOLEAN: return fetch(plist_get_bool_val, node) != 0;
        // The getter gives unsigned 64 bits; the cast brings back the sign of a negative number.
        case PLIST_UINT: return integerValue(static_cast<std::int64_t>(fetch(plist_get_uint_val, node)));
        case PLIST_REAL: return fetch(plist_get_real_val, node);
        case PLIST_ARRAY: {
            EngineValueVector vector;
            vector.reserve(plist_array_get_size(node));
            forEachElement(node, [&](plist_t element) { vector.push_back(valueFrom(element)); });
            return vector;
        }
        case PLIST_DICT: {
            EngineValueMap map;
            forEachMember(node, [&](const char* key, plist_t member) { map.insert_or_assign(key, valueFrom(member)); });
            return map;
        }
        // The null tree of a failed parse ends here too, which makes the result a null value.
        default: return {};
    }
}

// Declared ahead because `fill` and `objectFrom` call each other for nested containers.
AutoManagedPtr<EngineRef> objectFrom(plist_t node);

void fill(EngineArray& array, plist_t node) {
    forEachElement(node, [&](plist_t element) { array.addObject(objectFrom(element)); });
}

void fill(EngineDictionary& dictionary, plist_t node) {
    forEachMember(node, [&](const char* key, plist_t member) { dictionary.setObject(objectFrom(member), key); });
}

template <class Container>
AutoManagedPtr<EngineRef> containerFrom(plist_t node) {
    const auto container = makeManaged<Container>();
    fill(*container, node);
    return container;
}

// Emptiness is judged by the node's own size, before its members are converted: a dictionary whose
// only member is an empty text still gives a container, with nothing in it.
AutoManagedPtr<EngineRef> objectFrom(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_ARRAY: return plist_array_get_size(node) > 0 ? containerFrom<EngineArray>(node) : nullptr;
        case PLIST_DICT: return plist_dict_get_size(node) > 0 ? containerFrom<EngineDictionary>(node) : nullptr;
        default:
            std::string text = valueFrom(node).asString();
            if (text.empty()) return nullptr;
            return makeManaged<EngineString>(std::move(text));
    }
}

template <class Container>
Container* readContainer(std::string_view fileName, plist_type rootType) {
    const Tree tree = ParsedFiles::get().read(fileName);
    // A null tree has no matching type either, so this also covers a missing or damaged file. An
    // empty root of the right type gives an empty container, unlike a nested one, which becomes
    // null.
    if (plist_get_node_type(tree.get()) != rootType) return nullptr;
    Container* container = Container::create();
    fill(*container, tree.get());
    return container;
}

// The caller owns the returned node until it is put into an array or dictionary, which then frees
// it. So only the root needs a `Tree`.
plist_t nodeFrom(const EngineValue& value) {
    using enum EngineValue::Type;
    const auto addMember = [](plist_t dictionary, const std::string& key, const EngineValue& member) {
        if (!member.isNull()) plist_dict_set_item(dictionary, key.c_str(), nodeFrom(member));
    };
    switch (value.getType()) {
        case Byte:
        // A negative number goes in as its 64-bit pattern: -1 as 18446744073709551615, which
        // `valueFrom` casts back to -1.
        case Integer: return plist_new_uint(static_cast<std::int64_t>(value.asInt()));
        case Unsigned: return plist_new_uint(value.asUnsignedInt());
        case Float:
        case Double: return plist_new_real(value.asDouble());
        case Boolean: return plist_new_bool(value.asBool());
        case Vector: {
            plist_t array = plist_new_array();
            for (const EngineValue& element : value.asValueVector()) {
                if (!element.isNull()) plist_array_append_item(array, nodeFrom(element));
            }
            return array;
        }
        case Map:
        case IntKeyMap: {
            plist_t dictionary = plist_new_dict();
            for (const auto& [key, member] : value.asValueMap()) addMember(dictionary, key, member);
            // Keys in a property list are text, so 7 is written as "7" and comes back in a map
            // with text keys.
            for (const auto& [key, member] : value.asIntKeyMap()) addMember(dictionary, std::to_string(key), member);
            return dictionary;
        }
        default: return plist_new_string(value.asString().c_str());
    }
}

}  // namespace

// The temporary tree lives until the end of the full expression, so its nodes are valid throughout
// the walk.
EngineValue PropertyList::parse(std::string_view bytes) {
    return valueFrom(parseTree(bytes).get());
}
EngineValue PropertyList::readValue(std::string_view fileName) {
    return valueFrom(readTree(fileName).get());
}

// Moves the map out of the temporary value before that dies, which spares a deep copy.
EngineValueMap PropertyList::readValueMap(std::string_view fileName) {
    return std::move(readValue(fileName).editValueMap());
}

EngineValueVector PropertyList::readValueVector(std::string_view fileName) {
    return std::move(readValue(fileName).editValueVector());
}

EngineDictionary* PropertyList::readDictionary(std::string_view fileName) {
    return readContainer<EngineDictionary>(fileName, PLIST_DICT);
}

EngineArray* PropertyList::readArray(std::string_view fileName) {
    return readContainer<EngineArray>(fileName, PLIST_ARRAY);
}

std::string PropertyList::serialize(const EngineValue& root) {
    char* bytes = nullptr;
    std::uint32_t length = 0;
    // The tree is freed at the end of this statement; the bytes are a separate buffer. They may
    // contain zeros, so the string is built with the length.
    plist_to_bin(Tree(nodeFrom(root)).get(), &bytes, &length);
    const std::unique_ptr<char, FreeWith<plist_to_bin_free>> ownedBytes(bytes);
    return bytes ? std::string(bytes, length) : std::string();
}

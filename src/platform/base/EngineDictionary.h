#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/EngineArray.h"
#include "platform/base/EngineValue.h"
#include "platform/base/Geometry.h"

/// Engine objects by text keys or by integer keys, retained and kept in insertion order; it never holds null.
/// The typed readers give the default for a missing key or an object of the wrong class. One thread at a time.
class EngineDictionary : public EngineRef, public EngineClonable {
public:
    /// Set by the first insertion. The numbers are saved.
    enum class KeyKind { Unknown = 0, Text = 1, Integer = 2 };

    /// What the operations take as a key: a text or an int.
    struct Key {
        Key(const char* text) : text(text) {}
        Key(const std::string& text) : text(text) {}
        Key(std::string_view text) : text(text) {}
        Key(int number) : number(number), kind(KeyKind::Integer) {}
        bool operator==(const Key&) const = default;

        std::string_view text;
        int number = 0;
        KeyKind kind = KeyKind::Text;
    };

    struct Entry {
        std::string key;
        int intKey = 0;  ///< In place of `key` in a dictionary of integer keys.
        AutoManagedPtr<EngineRef> object;
    };

    static EngineDictionary* create() { return makeAutoreleased<EngineDictionary>(); }
    /// Values that cannot be cloned are left out.
    EngineDictionary* clone() const override;

    /// A value tree as containers: every scalar becomes an `EngineString`, and empty texts and containers are left
    /// out. Null for an empty root. The result is not autoreleased: keep the returned pointer.
    static AutoManagedPtr<EngineDictionary> visitDict(const EngineValueMap& map);
    static AutoManagedPtr<EngineArray> visitArray(const EngineValueVector& vector);

    /// Only an empty dictionary can change its kind.
    void setKeyKind(KeyKind kind);

    std::size_t count() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    /// The keys as `EngineString` or `EngineInteger`, and the values. Autoreleased; null for an empty dictionary.
    EngineArray* allKeys() const;
    EngineArray* allObjects() const;
    std::set<std::string> allKeysSet() const;

    /// Null for a missing key; the typed form also for an object of another class.
    EngineRef* objectForKey(Key key) const;
    template <class T>
    T* objectForKey(Key key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }

    /// Reads an `EngineString`.
    std::string stringForKey(Key key, std::string fallback = {}) const;
    /// Reads an `EngineString`, a `JsonNumber` or an `EngineInteger`.
    int intForKey(Key key, int fallback = 0) const;
    /// These two read an `EngineString` or a `JsonNumber`.
    float floatForKey(Key key, float fallback = 0) const;
    double doubleForKey(Key key, double fallback = 0) const;
    /// Reads an `EngineString` or an `EngineBool`.
    bool boolForKey(Key key, bool fallback = false) const;
    EngineArray* arrayForKey(Key key, EngineArray* fallback = nullptr) const;
    EngineDictionary* dictForKey(Key key, EngineDictionary* fallback = nullptr) const;
    /// These read a text of numbers with commas between them; components that it lacks keep the default's.
    EngineColor3B color3BForKey(std::string_view key, EngineColor3B fallback) const;
    EngineColor4F color4FForKey(std::string_view key, EngineColor4F fallback) const;
    EngineVec2 pointForKey(std::string_view key, EngineVec2 fallback = {}) const;
    EngineSize sizeForKey(std::string_view key, EngineSize fallback = {}) const;

    /// A key that is set again keeps its place. Null, and a key of the other kind, are ignored.
    void setObject(EngineRef* object, Key key);
    void setObjectSafe(EngineRef* object, Key key) { setObject(object, key); }
    /// These store the value's text as an `EngineString`.
    void setObject(std::string_view text, Key key);
    void setObject(int value, Key key);
    void setObject(double value, Key key);
    void setObject(EngineColor3B color, std::string_view key);
    void setObject(EngineColor4F color, std::string_view key);
    void setObject(EngineVec2 point, std::string_view key);
    void setObject(EngineSize size, std::string_view key);

    void removeObjectForKey(Key key);
    void removeAllObjects();

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    Key keyOf(const Entry& entry) const;
    /// The entry's position, or `count()`.
    std::size_t find(Key key) const;
    std::size_t slotFor(Key key) const;
    void rebuildSlots();

    std::vector<Entry> entries;
    /// Open-addressed table of positions in `entries`. A small dictionary has none and is searched in order.
    std::vector<std::uint32_t> slots;
    KeyKind keyKind = KeyKind::Unknown;
};

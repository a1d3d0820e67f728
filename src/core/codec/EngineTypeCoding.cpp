// The save forms of the engine's boxes and containers. They stand here because the engine does not know the codec.

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineSet.h"

namespace {

constexpr const char* kDataKey = "data";
constexpr const char* kKeyKindKey = "type";

// One name per type serves both registration and writing, so the two cannot drift apart. The names
// stand in saves: after a change, objects saved under the old name are no longer found.
template <class T>
constexpr const char* kTypeName = nullptr;
template <>
constexpr const char* kTypeName<EngineArray> = "QXArray";
template <>
constexpr const char* kTypeName<EngineDictionary> = "QXDictionary";
template <>
constexpr const char* kTypeName<EngineString> = "QXString";
template <>
constexpr const char* kTypeName<EngineBool> = "__Bool";
template <>
constexpr const char* kTypeName<EngineInteger> = "QXInteger";
template <>
constexpr const char* kTypeName<EngineFloat> = "__Float";
template <>
constexpr const char* kTypeName<EngineDouble> = "__Double";
template <>
constexpr const char* kTypeName<EngineSet> = "__Set";

// Inherits one `FactoryRegister` for each listed type, and the constructor hands each base the
// name of its own type. A new type needs a name above and a place in the list below.
template <class... Types>
struct Registrations : FactoryRegister<Types>... {
    Registrations() : FactoryRegister<Types>(kTypeName<Types>)... {}
};

const Registrations<EngineArray, EngineDictionary, EngineString, EngineBool, EngineInteger, EngineFloat, EngineDouble,
                    EngineSet>
    factoryReg;

}  // namespace

const char* EngineString::encodeType() const {
    return kTypeName<EngineString>;
}
void EngineString::encode(Encoder& encoder) const {
    encoder.add(text, kDataKey);
}
void EngineString::initWithDecoder(Decoder& decoder) {
    decoder.get(text, kDataKey);
}

template <class T>
const char* EngineBox<T>::encodeType() const {
    // Inside the template, `EngineBox` means `EngineBox<T>`, so each kind of box finds its own
    // name.
    return kTypeName<EngineBox>;
}

template <class T>
void EngineBox<T>::encode(Encoder& encoder) const {
    encoder.add(value, kDataKey);
}

template <class T>
void EngineBox<T>::initWithDecoder(Decoder& decoder) {
    decoder.get(value, kDataKey);
}

// The template bodies stand only in this source, so other sources can link just the kinds of box
// that are instantiated here.
template class EngineBox<int>;
template class EngineBox<bool>;
template class EngineBox<float>;
template class EngineBox<double>;

const char* EngineArray::encodeType() const {
    return kTypeName<EngineArray>;
}
void EngineArray::encode(Encoder& encoder) const {
    encoder.add(objects, kDataKey);
}

void EngineArray::initWithDecoder(Decoder& decoder) {
    // Emptied here as well, because `get` leaves the list untouched when the data is missing.
    removeAllObjects();
    // Objects that cannot be made are left out and later ones move up: with the second of three
    // unknown, the third ends at index 1.
    decoder.get(objects, kDataKey);
}

const char* EngineSet::encodeType() const {
    return kTypeName<EngineSet>;
}
void EngineSet::encode(Encoder& encoder) const {
    encoder.add(objects, kDataKey);
}

// Unlike an array, a set keeps the members it already has and adds the decoded ones after them.
void EngineSet::initWithDecoder(Decoder& decoder) {
    if (!decoder.getEncoded(kDataKey)) return;
    // A decoded object is new, so it cannot be a member already.
    const auto decoded = decoder.take<decltype(objects)>();
    objects.insert(objects.end(), decoded.begin(), decoded.end());
}

const char* EngineDictionary::encodeType() const {
    return kTypeName<EngineDictionary>;
}

void EngineDictionary::encode(Encoder& encoder) const {
    // JSON member names are text, so the kind is saved too: it tells whether "7" was the integer 7
    // or a string.
    encoder.add(keyKind, kKeyKindKey);
    // The inner map stays on top of the stack while the entries are added, and `addEncoded` below
    // then hangs it in the dictionary's own object.
    encoder.beginMap();
    for (const Entry& entry : entries) {
        keyKind == KeyKind::Integer ? encoder.add(entry.object, entry.intKey) : encoder.add(entry.object, entry.key);
    }
    encoder.addEncoded(kDataKey);
}

void EngineDictionary::initWithDecoder(Decoder& decoder) {
    // Stays `Unknown` when the save names no kind, and the keys are then read as text.
    KeyKind savedKind = KeyKind::Unknown;
    decoder.get(savedKind, kKeyKindKey);
    setKeyKind(savedKind);

    if (!decoder.getEncoded(kDataKey)) return;
    decoder.forEachChild([&] {
        Entry entry;
        // The key must be read before the object. `decodeData` leaves the child, and the current
        // name would then be "data", that of the container.
        savedKind == KeyKind::Integer ? decoder.getKey(entry.intKey) : decoder.getKey(entry.key);
        decoder.decodeData(entry.object);
        setObject(entry.object, savedKind == KeyKind::Integer ? Key(entry.intKey) : Key(entry.key));
    });
}

/*
 * Checks the codec that turns objects into JSON text and back. Small sample types send their
 * members through an Encoder or a Decoder, and the class name stored in the text picks the factory
 * that rebuilds an object. The helpers encoded and decoded wrap one full trip, so most cases
 * compare text with text or look at what a faulty text leaves behind. The fixture also counts
 * engine objects around every case, which turns a lost reference into a failure.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/codec/JsonNumberFormat.h"
#include "core/crypto/Cipher.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineSet.h"
#include "platform/files/FileAccess.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// The negative value shows that enum keys are written as signed numbers; it also puts Cross before
// Calm in a map.
enum class Mood { Calm = 1, Cross = -5 };

struct Guest : EngineRef {
    const char* encodeType() const override { return "TestGuest"; }
    void encode(Encoder& encoder) const override { encoder.add(name, "name"); }
    void initWithDecoder(Decoder& decoder) override { decoder.get(name, "name"); }

    std::string name = "nobody";
};

// Adds no members of its own, so its text consists of the class name alone.
struct Note : Serializable {
    const char* encodeType() const override { return "TestNote"; }
};

struct Villa : Serializable {
    const char* encodeType() const override { return "Villa"; }
    void encode(Encoder& encoder) const override { members(encoder, *this); }
    void initWithDecoder(Decoder& decoder) override { members(decoder, *this); }

    // One list serves both directions: self is const when encoding and mutable when decoding. Its
    // order is the order of the text, so moving a line changes the exact text expected below.
    static void members(auto& coder, auto& self) {
        coder.member("volume", self.volume);
        coder.member("millis", self.millis);
        coder.member("open", self.isOpen);
        coder.member("camera", self.camera);
        coder.member("tint", self.tint);
        coder.member("tags", self.tags);
        coder.member("picks", self.picks);
        coder.member("music", self.music);
        coder.member("trace", self.trace);
        coder.member("host", self.host);
        coder.member("rooms", self.rooms);
        coder.member("queue", self.queue);
        coder.member("notes", self.notes);
        coder.member("pinned", self.pinned);
    }

    float volume = 1;
    std::int64_t millis = 0;
    bool isOpen = false;
    EngineVec2 camera;
    EngineColor4B tint;
    std::set<std::string> tags;
    std::map<Mood, std::vector<int>> picks;
    std::optional<std::pair<std::string, float>> music;
    std::optional<std::vector<int>> trace;
    AutoManagedPtr<Guest> host;
    std::map<int, AutoManagedPtr<Guest>> rooms;
    std::vector<AutoManagedPtr<Guest>> queue;
    std::vector<Note> notes;
    std::unique_ptr<Note> pinned;
};

const FactoryRegister<Guest> guestRegistration("TestGuest");
const FactoryRegister<Note> noteRegistration("TestNote");
// Tries to claim a name that is already taken. Objects in one source file are initialised from top
// to bottom, so this comes last, and the first registration must win or guests would no longer
// load.
const FactoryRegister<Note> lateRival("TestGuest");

std::string encoded(const auto& value) {
    Encoder encoder;
    encoder.encodeData(value);
    // The optional is empty when nothing was encoded, and value() then throws instead of comparing
    // an empty text.
    return encoder.createString(false).value();
}

// The value passed in is the starting state, so members that the text lacks keep what it held. The
// decoder must have data before the walk and none after it, which catches a step into a value
// without the matching step out.
template <class T>
T decoded(const std::string& text, T value = T()) {
    Decoder decoder;
    decoder.loadFromString(text);
    EXPECT_FALSE(decoder.isEmpty()) << text;
    decoder.decodeData(value);
    EXPECT_TRUE(decoder.isEmpty()) << "the walk is not balanced";
    return value;
}

// Holds the awkward cases on purpose: host stays null, one room and one queue entry are null, and
// the tags need escaping.
Villa fullVilla() {
    Villa villa;
    villa.volume = 0.1f;
    villa.millis = 1'750'000'000'123;
    villa.isOpen = true;
    villa.camera = {1.5f, -2};
    villa.tint = {1, 2, 3, 255};
    villa.tags = {"é\"\n\x01", "a"};
    villa.picks = {{Mood::Calm, {}}, {Mood::Cross, {3, 4}}};
    villa.music = {"theme", 0.25f};
    // Present but empty, which must be written as [] and not be left out like an unset optional.
    villa.trace.emplace();
    villa.rooms = {{3, makeManaged<Guest>()}, {4, nullptr}};
    villa.queue = {nullptr, makeManaged<Guest>()};
    villa.queue.back()->name = "Imani";
    villa.notes.resize(1);
    villa.pinned = std::make_unique<Note>();
    return villa;
}

// Whole floats appear without decimals and others with six. The null host, room 4 and the null
// queue entry leave no trace, and the tags follow the set's order, with "a" before the accented
// letter.
constexpr const char* kFullVillaText =
    R"({"__class__":"Villa","volume":0.100000,"millis":1750000000123,"open":true,"camera":[1.500000,-2],)"
    R"("tint":[1,2,3,255],"tags":["a","é\"\n\u0001"],"picks":{"-5":[3,4],"1":[]},"music":["theme",0.250000],)"
    R"("trace":[],"rooms":{"3":{"__class__":"TestGuest","name":"nobody"}},)"
    R"("queue":[{"__class__":"TestGuest","name":"Imani"}],"notes":[{"__class__":"TestNote"}],)"
    R"("pinned":{"__class__":"TestNote"}})";

/// Every test also shows that the codec leaves no engine object behind.
class SaveCodec : public testing::Test {
protected:
    // Runs after the test body, when its locals are gone. Draining first frees the autoreleased
    // objects, which would otherwise be counted as left behind.
    ~SaveCodec() override {
        pool.drain();
        EXPECT_EQ(EngineRef::liveObjectCount(), objectsBefore);
    }

    AutoreleasePool pool;
    const std::size_t objectsBefore = EngineRef::liveObjectCount();
};

TEST_F(SaveCodec, WritesTheExactText) {
    EXPECT_EQ(encoded(fullVilla()), kFullVillaText);
}

TEST_F(SaveCodec, AGraphSurvivesTheCipherAndTheDisk) {
    const TemporaryFolder folder;
    const std::string path = folder.path("game_1.sav");
    ASSERT_TRUE(writeFileSafely(path, veskutils::encryption::encrypt(encoded(fullVilla()), "key")));

    const auto villa = decoded<Villa>(veskutils::encryption::decrypt(readWholeFile(path).value(), "key"));
    // Six decimals are enough here: 0.100000 reads back as exactly the same float.
    EXPECT_EQ(villa.volume, 0.1f);
    EXPECT_EQ(encoded(villa), kFullVillaText);
}

TEST_F(SaveCodec, NumbersArePrintedByTheirSize) {
    // Whole numbers keep all their digits, even 1e20. Fractions get six decimals, or an exponent
    // when they are very small or very large, and what JSON cannot express becomes null. Tiny
    // values differ by sign: 1e-17 is taken as 0, but -1e-17 is written out.
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},
        {-2147483648.0, "-2147483648"},
        {2147483648.0, "2147483648"},
        {1e20, "100000000000000000000"},
        {1e-17, "0"},
        {-0.5, "-0.500000"},
        {1e-6, "0.000001"},
        {9e-7, "9.000000e-07"},
        {-1e-17, "-1.000000e-17"},
        {1e15 + 0.5, "1.000000e+15"},
        {NAN, "null"},
        {INFINITY, "null"},
        {-INFINITY, "null"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(encoded(number), text);
    // No exponent for a whole number: 309 digits and the minus sign make 310.
    EXPECT_EQ(formatJsonNumber(-1.7e308).size(), 310u);
}

TEST_F(SaveCodec, OneBadFloatDoesNotSpoilTheSave) {
    Villa villa = fullVilla();
    villa.volume = NAN;
    const auto loaded = decoded<Villa>(encoded(villa));
    // NaN was written as null, and null reads as 0 rather than leaving the default of 1.
    EXPECT_EQ(loaded.volume, 0);
    EXPECT_TRUE(loaded.isOpen);
}

TEST_F(SaveCodec, AnOlderTextChangesOnlyTheMembersItHas) {
    // Names are case-sensitive, so "Volume" is ignored. The short camera array sets x and leaves y
    // at -2, tags are replaced rather than merged, the first "open" wins, and text after the
    // closing brace is ignored.
    const auto villa = decoded(R"( {"Volume":9,"camera":[7],"tags":["z"],"open":false,"open":true} junk)", fullVilla());
    EXPECT_EQ(villa.volume, 0.1f);
    EXPECT_EQ(villa.camera, EngineVec2(7, -2));
    EXPECT_THAT(villa.tags, ElementsAre("z"));
    EXPECT_FALSE(villa.isOpen);
    EXPECT_EQ(villa.picks.size(), 2u);
}

TEST_F(SaveCodec, AnUnknownOrForeignClassGivesNullAndItsNeighboursLoad) {
    // The class name comes second here, so its position in the object must not matter.
    const std::string guest = R"({"name":"Imani","__class__":"TestGuest"})";
    // Covers a name in the wrong case, known classes that are not guests, a class that is not
    // text, and values that are no such object at all.
    for (const std::string stranger : {R"({"__class__":"testguest"})", R"({"__class__":"QXString","data":"x"})",
                                       R"({"__class__":"TestNote"})", R"({"__class__":7})", "{}", "[1]", "null"}) {
        SCOPED_TRACE(stranger);
        const auto villa = decoded<Villa>(R"({"host":)" + stranger + R"(,"rooms":{"1":)" + stranger + R"(,"2":)" +
                                          guest + R"(},"queue":[)" + stranger + ',' + guest + "]}");
        EXPECT_EQ(villa.host, nullptr);
        // A map keeps the key with a null value, while the queue below drops the entry and closes
        // the gap.
        EXPECT_EQ(villa.rooms.at(1), nullptr);
        EXPECT_EQ(villa.rooms.at(2)->name, "Imani");
        ASSERT_EQ(villa.queue.size(), 1u);
        // The queue must be the sole owner; a higher count would mean that loading kept a
        // reference.
        EXPECT_EQ(villa.queue.front()->getReferenceCount(), 1);
    }
}

TEST_F(SaveCodec, ValuesOfAnotherKindReadSafely) {
    const std::string values = R"([1, 2.7, true, 0, 0.5, false, null, "1", {}, 1e300])";
    EXPECT_THAT(decoded<std::vector<bool>>(values), ElementsAre(1, 1, 1, 0, 0, 0, 0, 0, 0, 1));
    // Fractions are cut off, 1e300 is clamped to the largest int, and text does not count as a
    // number, so "1" gives 0.
    EXPECT_THAT(decoded<std::vector<int>>(values), ElementsAre(1, 2, 1, 0, 0, 0, 0, 0, 0, INT_MAX));
    EXPECT_THAT(decoded<std::vector<std::string>>("[1, null]"), ElementsAre("", ""));
    // Narrow types wrap instead of clamping: 300 - 256 = 44.
    EXPECT_EQ(decoded<unsigned char>("300"), 44);

    using Counts = std::map<int, int>;
    // A key that is not a number becomes 0, and for a repeated key the last value wins, unlike the
    // repeated member above.
    EXPECT_THAT(decoded<Counts>(R"({"x":1,"-5":2,"-5":3})"), ElementsAre(Pair(-5, 3), Pair(0, 1)));
    // Array elements have no key, so the entry lands under 0.
    EXPECT_THAT(decoded<Counts>("[4]"), ElementsAre(Pair(0, 4)));
}

TEST_F(SaveCodec, PathsAndLookupsDoNotDisturbIteration) {
    Decoder decoder;
    decoder.loadFromString(R"({"a":1,"b":{"c":{"d":2}}})");
    ASSERT_TRUE(decoder.getEncoded());
    EXPECT_EQ(decoder.take<int>(), 1);

    // "b" is entered before "missing" fails, so the lookup has to step back out for the next one
    // to start at the root.
    EXPECT_FALSE(decoder.getEncoded({"b", "missing", "d"}));
    EXPECT_FALSE(decoder.getEncoded(std::initializer_list<const char*>()));
    ASSERT_TRUE(decoder.getEncoded({"b", "c", "d"}));
    EXPECT_EQ(decoder.take<int>(), 2);

    std::string key;
    // The path above went through "b", yet the iteration still stands just behind "a" and delivers
    // "b" next.
    EXPECT_TRUE(decoder.getEncoded() && decoder.getKey(key));
    EXPECT_EQ(key, "b");
}

TEST_F(SaveCodec, ACutOffOrBottomlessTextLoadsNothing) {
    const std::string whole = kFullVillaText;
    Decoder decoder;
    for (std::size_t length = 0; length < whole.size(); ++length) decoder.loadFromString(whole.substr(0, length));
    // The brackets balance, so it is the depth and not the syntax that keeps this text from
    // loading.
    decoder.loadFromString(std::string(100'000, '[') + std::string(100'000, ']'));
    EXPECT_TRUE(decoder.isEmpty());
    EXPECT_FALSE(decoder.getEncoded("volume") || decoder.getEncoded());
}

TEST_F(SaveCodec, FilesReportWhetherTheyWereWrittenAndRead) {
    const TemporaryFolder folder;
    const std::string path = folder.write("a.json", "not JSON");
    Encoder encoder;
    EXPECT_EQ(encoder.createString(), std::nullopt);
    EXPECT_FALSE(encoder.saveToFile(path));

    Decoder decoder;
    EXPECT_FALSE(decoder.loadFromFile(folder.path("missing.json")));
    // True means that the file could be read. Whether its text was usable shows in isEmpty.
    EXPECT_TRUE(decoder.loadFromFile(path));
    EXPECT_TRUE(decoder.isEmpty());

    encoder.encodeData(Note());
    EXPECT_FALSE(encoder.saveToFile(folder.path("missing/a.json")));
    // The second argument asks for the indented form, with tabs and line breaks.
    EXPECT_TRUE(encoder.saveToFile(path, true));
    EXPECT_EQ(folder.read("a.json"), "{\n\t\"__class__\":\t\"TestNote\"\n}");
    EXPECT_TRUE(decoder.loadFromFile(path) && !decoder.isEmpty());
}

TEST_F(SaveCodec, TheInfoDictionaryLastsAsLongAsItsCoder) {
    Decoder decoder;
    decoder.getInfoDict()->setObject("local", "source");
    // The dictionary was not stored anywhere here, so it outlives the drain because the decoder
    // holds it.
    pool.drain();
    EXPECT_EQ(decoder.getInfoDict()->stringForKey("source"), "local");
    decoder.setInfoDict(nullptr);
    // After the reset the next request yields a fresh, empty dictionary instead of null.
    EXPECT_TRUE(decoder.getInfoDict()->empty());
}

TEST_F(SaveCodec, EngineTypesKeepTheirFormsAndOrder) {
    EngineSet* set = EngineSet::create();
    set->addObject(EngineDouble::create(2));
    EngineDictionary* dictionary = EngineDictionary::create();
    dictionary->setObject(EngineArray::create({EngineString::create("x"), EngineInteger::create(3)}), 7);
    dictionary->setObject(EngineArray::create({EngineBool::create(true), EngineFloat::create(1.5f), set}), -2);
    dictionary->setObject(EngineDictionary::create(), 0);

    const std::string text =
        R"({"__class__":"QXDictionary","type":2,"data":{"7":{"__class__":"QXArray","data":[)"
        R"({"__class__":"QXString","data":"x"},{"__class__":"QXInteger","data":3}]},)"
        R"("-2":{"__class__":"QXArray","data":[{"__class__":"__Bool","data":true},)"
        R"({"__class__":"__Float","data":1.500000},{"__class__":"__Set","data":[{"__class__":"__Double","data":2}]}]},)"
        R"("0":{"__class__":"QXDictionary","type":0,"data":{}}}})";
    EXPECT_EQ(encoded(dictionary), text);
    // Decoding to the base class leaves the choice of type to the names in the text, so equal text
    // shows that each type came back.
    EXPECT_EQ(encoded(decoded<AutoManagedPtr<EngineRef>>(text)), text);
}

TEST_F(SaveCodec, EngineContainersDropWhatTheyCannotHold) {
    // "gone" has an unknown class, and "uncounted" is a Note, which is no EngineRef, so neither
    // can be held.
    const auto dictionary = decoded<AutoManagedPtr<EngineDictionary>>(R"({"__class__":"QXDictionary","data":{
        "gone":{"__class__":"Retired"}, "uncounted":{"__class__":"TestNote"},
        "7":{"__class__":"QXArray","data":[{}, {"__class__":"__Bool","data":3}]}, "bare":{"__class__":"QXArray"}}})");
    EXPECT_THAT(dictionary->allKeysSet(), ElementsAre("7", "bare"));
    // The empty object in front was dropped, which moves the bool to index 0; its 3 counts as
    // true.
    EXPECT_TRUE(dictionary->arrayForKey("7")->objectAtIndex<EngineBool>(0)->getValue());
    // An array without data is kept as an empty one.
    EXPECT_TRUE(dictionary->arrayForKey("bare")->empty());
}

}  // namespace

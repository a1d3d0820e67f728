/*
 * Pins down the bytes that MessagePack values are written as, and what reading gives back for
 * sound, broken and hostile input. Most tests go through pack and unpack, which wrap the
 * serializer in string streams, with bytes spelled in hex by bytesOf. Further tests exchange data
 * with a Python peer, and follow a server message from an engine dictionary through JSON to bytes,
 * and from bytes back to engine containers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/json/Nesting.h"
#include "core/json/RefJsonConverter.h"
#include "core/wire/EngineDictExtension.h"
#include "core/wire/MessagePack.h"
#include "core/wire/VariantJson.h"
#include "platform/base/EngineDictionary.h"
#include "support/TemporaryFolder.h"

using veskwire::variant;

namespace {

std::string bytesOf(const std::string& hex) {
    std::istringstream in(hex);
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

std::string pack(const variant& value) {
    std::ostringstream out;
    EXPECT_TRUE(veskwire::msgpack::serialize(value, out));
    return out.str();
}

std::pair<bool, variant> unpack(const std::string& bytes) {
    std::istringstream in(bytes);
    // The starting value shows whether a failed read touched its target: cases that expect
    // "before" demand that it did not.
    variant value = "before";
    const bool sound = veskwire::msgpack::deserialize(in, value);
    return {sound, std::move(value)};
}

std::size_t countElements(const variant& value) {
    // Capacity is counted rather than size, so memory that was reserved but never filled shows up
    // too.
    std::size_t count = value.get<variant::array>().capacity();
    for (const variant& element : value.get<variant::array>()) count += countElements(element);
    return count;
}

variant objectOfSize(int size) {
    variant object = veskwire::variant_type::object;
    for (int i = 0; i < size; ++i) object[std::to_string(i)] = nullptr;
    return object;
}

}  // namespace

TEST(MessagePack, EachValueHasOneFixedForm) {
    // The kind of a number decides its form, not its value alone: unsigned 5 would be the single
    // byte 05, but signed 5 is D0 05. A real takes four bytes if a float holds it exactly, as with
    // 1.5, and eight otherwise, as with 0.1. Object keys are written in order, so "a" precedes
    // "b".
    const std::pair<variant, const char*> cases[] = {
        {nullptr, "C0"},
        {variant::array{false, true}, "92 C2 C3"},
        {0u, "00"},
        {127u, "7F"},
        {128u, "CC 80"},
        {256u, "CD 01 00"},
        {65536u, "CE 00 01 00 00"},
        {4294967296u, "CF 00 00 00 01 00 00 00 00"},
        {5, "D0 05"},
        {-1, "FF"},
        {-31, "E1"},
        {-32, "D0 E0"},
        {200, "D1 00 C8"},
        {-129, "D1 FF 7F"},
        {40000, "D2 00 00 9C 40"},
        {INT64_MIN, "D3 80 00 00 00 00 00 00 00"},
        {1.5, "CA 3F C0 00 00"},
        {HUGE_VAL, "CA 7F 80 00 00"},
        {0.1, "CB 3F B9 99 99 99 99 99 9A"},
        {"", "A0"},
        {variant::binary{}, "C4 00"},
        {variant::object{{"b", 2u}, {"a", 1u}}, "82 A1 61 01 A1 62 02"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(pack(value), bytesOf(hex)) << hex;
        EXPECT_EQ(unpack(bytesOf(hex)), std::pair(true, value)) << hex;
    }
    // The one-byte form of -32 is read, although writing gives D0 E0.
    EXPECT_EQ(unpack(bytesOf("E0")).second, variant(-32));
    // Only the marker is compared, which leaves the sign and payload bits of the NaN open.
    EXPECT_TRUE(pack(std::nan("")).starts_with(bytesOf("CB")));
}

TEST(MessagePack, LongerValuesTakeWiderHeaders) {
    const std::pair<variant, const char*> cases[] = {
        {std::string(31, 'x'), "BF"},
        {std::string(32, 'x'), "D9 20"},
        {std::string(256, 'x'), "DA 01 00"},
        {std::string(65536, 'x'), "DB 00 01 00 00"},
        {variant::binary(256), "C5 01 00"},
        {variant::binary(65536), "C6 00 01 00 00"},
        {variant::array(15), "9F"},
        {variant::array(16), "DC 00 10"},
        {variant::array(65536), "DD 00 01 00 00"},
        {objectOfSize(16), "DE 00 10"},
        {objectOfSize(65536), "DF 00 01 00 00"},
    };
    for (const auto& [value, header] : cases) {
        const std::string bytes = pack(value);
        EXPECT_TRUE(bytes.starts_with(bytesOf(header))) << header;
        EXPECT_TRUE(unpack(bytes) == std::pair(true, value)) << header;
    }
}

TEST(MessagePack, AnyFailedPartFailsTheWhole) {
    // Under the short headers, 9x and 8x, a bad element becomes null and reading goes on, so 92 C1
    // 01 still yields its 1. Under the 16-bit headers, DC and DE, reading stops at the first bad
    // element: the 02 after C1 is not taken up, and the key "b" never appears. A key that is not a
    // string stores nothing.
    const std::pair<const char*, variant> cases[] = {
        {"C1", "before"},
        {"C7 01 01 00", "before"},
        {"D4 01 00", "before"},
        {"D9 05 61 62 63", "before"},
        {"92 01 C1", variant::array{1u, nullptr}},
        {"92 C1 01", variant::array{nullptr, 1u}},
        {"DC 00 03 01 C1 02", variant::array{1u, nullptr, nullptr}},
        {"81 01 02", variant::object{}},
        {"82 A1 61 C1 A1 62 02", variant::object{{"a", nullptr}, {"b", 2u}}},
        {"DE 00 02 A1 61 C1 A1 62 02", variant::object{{"a", nullptr}}},
    };
    for (const auto& [hex, value] : cases) EXPECT_EQ(unpack(bytesOf(hex)), std::pair(false, value)) << hex;

    const std::string whole = pack(variant::object{{"list", variant::array(17, 0.1)}, {"text", std::string(40, 'x')}});
    // Each proper prefix has to fail, the empty one included, wherever the cut falls: in a header,
    // a key, a number or a text.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(unpack(whole.substr(0, size)).first) << size;
}

TEST(MessagePack, DeclaredSizesBuyNoMemory) {
    for (const char* marker : {"C6", "DB", "DD", "DF"}) {
        const auto [sound, value] = unpack(bytesOf(marker) + bytesOf("FF FF FF FF"));
        EXPECT_FALSE(sound) << marker;
        EXPECT_LT(countElements(value), 8u) << marker;
    }

    // Each of these arrays alone would fit the input.
    const std::string nested = repeated(bytesOf("DC FF FF"), 900) + std::string(70000, '\xC1');
    // Each of the 900 headers declares 65535 elements, fewer than the 70000 bytes that follow, so
    // a check of each array by itself would pass them all and make room for some 59 million
    // elements. The bound below is about 145,000, twice the input's length.
    const auto [sound, value] = unpack(nested);
    EXPECT_FALSE(sound);
    EXPECT_LT(countElements(value), 2 * nested.size());
}

TEST(MessagePack, RefusesEndlessNesting) {
    EXPECT_TRUE(unpack(repeated(bytesOf("91"), kMaxNestingDepth) + bytesOf("01")).first);
    EXPECT_FALSE(unpack(repeated(bytesOf("91"), kMaxNestingDepth + 1) + bytesOf("01")).first);
    // These inputs are cut short and would fail anyway. What counts is that 100,000 levels end in
    // a plain false instead of exhausting the stack, whether they nest through the values of maps,
    // as here, or through their keys, as with 8F.
    EXPECT_FALSE(unpack(repeated(bytesOf("81 A1 61"), 100'000)).first);
    EXPECT_FALSE(unpack(repeated(bytesOf("8F"), 100'000)).first);
}

TEST(MessagePack, ReadsOneValueAtATimeAndReportsABrokenStream) {
    std::stringstream stream(bytesOf("A1 61 02"));
    variant first, second;
    EXPECT_TRUE(veskwire::msgpack::deserialize(stream, first) && veskwire::msgpack::deserialize(stream, second));
    EXPECT_EQ(second, variant(2u));

    stream.setstate(std::ios::badbit);
    EXPECT_FALSE(veskwire::msgpack::serialize(first, stream));
}

TEST(MessagePack, AgreesWithAnIndependentLibrary) {
    const TemporaryFolder folder;
    // This has to match the expected dictionary in the script below, entry for entry, as both
    // sides are compared with it.
    variant message = variant::object{
        {"unsigned", variant::array{0u, 200u, 70000u, UINT64_MAX}},
        {"negative", variant::array{-1, -31, -32, -33, -200, -70000, INT64_MIN}},
        {"real", variant::array{1.5, 0.1, 1e300}},
        {"text", variant::array{"é", std::string(40, 'x'), std::string(70000, 'y')}},
        {"rest", variant::array{nullptr, true, variant::binary{0, 255}, variant::array(20), objectOfSize(20)}},
    };
    const std::string script = folder.write("peer.py", R"(
import msgpack, sys
expected = {
    "unsigned": [0, 200, 70000, 2**64 - 1],
    "negative": [-1, -31, -32, -33, -200, -70000, -2**63],
    "real": [1.5, 0.1, 1e300],
    "text": ["é", "x" * 40, "y" * 70000],
    "rest": [None, True, b"\x00\xff", [None] * 20, {str(i): None for i in range(20)}],
}
assert msgpack.unpackb(sys.stdin.buffer.read()) == expected
sys.stdout.buffer.write(msgpack.packb(expected))
)");
    const std::string command = std::string(MARVANE_PYTHON) + " '" + script + "' < '" +
                                folder.write("ours", pack(message)) + "' > '" + folder.path("theirs") + "'";
    // A zero status means that the peer's own assert held, so our bytes were understood. Only then
    // is its output worth reading.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(unpack(folder.read("theirs")) == std::pair(true, message));
}

TEST(ServerMessage, ARequestTravelsFromADictionaryToItsBytes) {
    EngineDictionary* request = EngineDictionary::create();
    request->setObject(EngineInteger::create(1), "a");

    std::istringstream text(RefJsonConverter::sharedConverter()->strFrom(request, true));
    variant value;
    ASSERT_TRUE(veskwire::json::deserialize(text, value));
    // JSON digits without a sign are read as unsigned, hence the single byte 01 and not D0 01.
    EXPECT_EQ(pack(value), bytesOf("81 A1 61 01"));
}

TEST(ServerMessage, AnAnswerBecomesEngineContainers) {
    variant answer = unpack(bytesOf("81 A1 74 CE B2 D0 5E 00")).second;
    answer["data"] = nullptr;
    // On the way to engine containers null becomes an empty dictionary and binary data becomes a
    // string.
    answer["list"] = variant::array{-2.75, true, variant::binary{'a', 'b'}, "text", variant::array{}};

    auto* dictionary = dynamic_cast<EngineDictionary*>(veskwire::engineDictExtension::deserialize(answer));
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(RefJsonConverter::strFrom(dictionary, false),
              R"({"data":{},"list":[-2.750000,true,"ab","text",[]],"t":3000000000})");
    // The bytes CE B2 D0 5E 00 hold 3000000000, which is beyond an int and is clamped, while -2.75
    // is cut towards zero.
    EXPECT_EQ(dictionary->intForKey("t"), INT32_MAX);
    EXPECT_EQ(dictionary->arrayForKey("list")->objectAtIndex<JsonNumber>(0)->intValue, -2);
}

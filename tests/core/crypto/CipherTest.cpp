/*
 * Checks the Base64 coder and the key-driven cipher through known encodings, round trips and one
 * fixed ciphertext that has to stay readable.
 */
#include <gtest/gtest.h>

#include "core/crypto/Base64.h"
#include "core/crypto/Cipher.h"

using namespace veskutils::encryption;

TEST(Base64, IsTheStandardEncoding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"Many", "TWFueQ=="}, {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, DecodingStopsAtTheFirstForeignCharacter) {
    EXPECT_EQ(base64Decode("TWFu\nTWFu"), "Man");
    EXPECT_EQ(base64Decode("TW\xC3uTWFu"), "M");
    // A partial group still yields the whole bytes it holds: "TQ" carries 12 bits, enough for "M",
    // while the lone "T" below carries 6 and gives nothing.
    EXPECT_EQ(base64Decode("TQ"), "M");
    EXPECT_EQ(base64Decode("T"), "");
}

TEST(Cipher, AnyBytesComeBackUnderAnyKey) {
    for (const char* key : {"k", "Player 7", "é-ü", ""}) {
        std::string bytes;
        for (int length = 0; length < 300; ++length) {
            ASSERT_EQ(decrypt(encrypt(bytes, key), key), bytes) << key << ", " << length;
            // Growing by one byte a round covers the three padding cases, and length * 7 cut to a
            // char runs through all 256 byte values.
            bytes += static_cast<char>(length * 7);
        }
    }
}

TEST(Cipher, TheKeyRepeatsAndForeignCharactersPass) {
    EXPECT_EQ(encrypt("Many", "--"), "TWFueQ==");
    EXPECT_EQ(convertMessage("+/=", "key", true), "+/=");
    const char shifted = convertChar('a', 'k', true);
    EXPECT_NE(shifted, 'a');
    // The key repeats after three characters, so 'k' shifts positions 0 and 3 and '-' leaves the
    // others as they are.
    EXPECT_EQ(convertMessage("aaaaa", "k--", true), (std::string{shifted, 'a', 'a', shifted, 'a'}));
}

TEST(Cipher, SavesAlreadyWrittenStayReadable) {
    // The ciphertext is fixed data, not output of encrypt, so a change made alike to both
    // directions still fails here.
    EXPECT_EQ(decrypt("vYVt8bHYPBxuNZJND7iAcLDKeKUoVDJKTSbUcPFSRGZtMhuQZdVu", "MossyRiverpebbles"),
              R"({"__class__":"GameState","launches":12})");
}

#include "CredentialScrambler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bytes(std::initializer_list<int> list)
{
    std::vector<unsigned char> v;
    for (int b : list) v.push_back(static_cast<unsigned char>(b));
    return v;
}

std::string encode(const std::string& data)
{
    std::vector<char> out(data.size() * 2 + 8, '#');
    int size = static_cast<int>(out.size());
    EXPECT_EQ(0, base64Encode(data.data(), static_cast<int>(data.size()), out.data(), size));
    EXPECT_EQ('\0', out[size]);
    return std::string(out.data(), static_cast<std::size_t>(size));
}

// Decodes with a roomy buffer; returns the result code, the bytes in `decoded`.
int decode(const std::string& text, std::string& decoded)
{
    std::vector<char> out(text.size() + 8, '#');
    int size = static_cast<int>(out.size());
    const int rc = base64Decode(text.data(), static_cast<int>(text.size()), out.data(), size);
    decoded.assign(out.data(), rc == 0 ? static_cast<std::size_t>(size) : 0);
    return rc;
}

// Restores the standard key after a test that changes it.
struct KeyGuard
{
    ~KeyGuard() { setCredentialKey(defaultCredentialKey()); }
};

} // namespace

// Published RC4 test vectors.
TEST(Rc4, PublishedVectors)
{
    struct Case
    {
        const char* key;
        const char* plain;
        std::vector<unsigned char> cipher;
    };
    const Case cases[] = {
        {"Key", "Plaintext", bytes({0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3})},
        {"Wiki", "pedia", bytes({0x10, 0x21, 0xBF, 0x04, 0x20})},
        {"Secret", "Attack at dawn",
         bytes({0x45, 0xA0, 0x1F, 0x64, 0x5F, 0xC3, 0x5B, 0x38, 0x35, 0x52, 0x54, 0x4B, 0x9B, 0xF5})},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> out(std::strlen(c.plain));
        ASSERT_TRUE(rc4Transform(c.key, static_cast<int>(std::strlen(c.key)), c.plain, out.data(), out.size()));
        EXPECT_EQ(c.cipher, out) << c.key;
        // Enciphering again with the same key gives the plain text back, in place.
        ASSERT_TRUE(rc4Transform(c.key, static_cast<int>(std::strlen(c.key)), out.data(), out.data(), out.size()));
        EXPECT_EQ(std::string(c.plain), std::string(out.begin(), out.end()));
    }
}

TEST(Rc4, RejectsNullPointersAndEmptyKey)
{
    unsigned char buf[4] = {1, 2, 3, 4};
    EXPECT_FALSE(rc4Transform(nullptr, 3, buf, buf, 4));
    EXPECT_FALSE(rc4Transform("Key", 0, buf, buf, 4));
    EXPECT_FALSE(rc4Transform("Key", 3, nullptr, buf, 4));
    EXPECT_FALSE(rc4Transform("Key", 3, buf, nullptr, 4));
    EXPECT_EQ(bytes({1, 2, 3, 4}), std::vector<unsigned char>(buf, buf + 4));
}

// RFC 4648 section 10.
TEST(Base64, Rfc4648Vectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},  {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(text, encode(plain));
        std::string decoded;
        EXPECT_EQ(0, decode(text, decoded)) << text;
        EXPECT_EQ(plain, decoded);
    }
}

TEST(Base64, AllByteValuesAndHighAlphabet)
{
    EXPECT_EQ("+/8=", encode(std::string("\xFB\xFF", 2)));
    EXPECT_EQ("AAEC", encode(std::string("\x00\x01\x02", 3)));
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    std::string decoded;
    ASSERT_EQ(0, decode(encode(all), decoded));
    EXPECT_EQ(all, decoded);
}

TEST(Base64, EncodeBufferSizes)
{
    const unsigned char one = 0x66;
    char out[8];
    std::memset(out, '#', sizeof out);

    int size = 4;
    EXPECT_EQ(-16, base64Encode(&one, 1, out, size));
    EXPECT_EQ(5, size);
    EXPECT_EQ('#', out[0]);  // nothing written

    size = 5;
    EXPECT_EQ(0, base64Encode(&one, 1, out, size));
    EXPECT_EQ(4, size);
    EXPECT_STREQ("Zg==", out);
}

TEST(Base64, NullPointersAndEmptyInput)
{
    char out[8] = "#######";
    unsigned char bin[8] = {};
    int size = 8;
    EXPECT_EQ(-4, base64Encode(nullptr, 3, out, size));
    EXPECT_EQ(-4, base64Encode("abc", 3, nullptr, size));
    EXPECT_EQ(-4, base64Decode(nullptr, 4, bin, size));
    EXPECT_EQ(-4, base64Decode("Zm9v", 4, nullptr, size));
    EXPECT_EQ(8, size);

    size = 3;
    EXPECT_EQ(0, base64Encode("abc", 0, out, size));
    EXPECT_EQ(3, size);
    EXPECT_EQ('#', out[0]);
    EXPECT_EQ(0, base64Decode("Zm9v", 0, bin, size));
    EXPECT_EQ(3, size);
    // Nothing but line breaks counts as empty.
    EXPECT_EQ(0, base64Decode("\r\n\n", 3, bin, size));
    EXPECT_EQ(3, size);
}

TEST(Base64, DecodeSkipsLineFeedsAndCrLfPairs)
{
    std::string decoded;
    EXPECT_EQ(0, decode("Zm9v\r\nYmFy", decoded));
    EXPECT_EQ("foobar", decoded);
    EXPECT_EQ(0, decode("Zm\n9vY\r\nmE=\n", decoded));
    EXPECT_EQ("fooba", decoded);
}

TEST(Base64, DecodeRejectsBadCharacters)
{
    const char* bad[] = {
        "Zm9v YmFy",  // blank
        "Zm9v\rYmFy", // lone CR
        "Zm9v\tYmFy", // tab
        "Zm9v\r",     // CR at the very end has no LF after it
        "Zg===",      // a third '='
        "Zg==Zg==",   // alphabet character after '='
        "Zm9-",       // URL-safe alphabet is not accepted
        "Zm9\xC3\xA9",
    };
    for (const char* text : bad) {
        std::string decoded;
        EXPECT_EQ(-18, decode(text, decoded)) << text;
    }
}

TEST(Base64, DecodeBufferSizeEstimateCountsPadding)
{
    unsigned char out[8];
    std::memset(out, 0xAA, sizeof out);
    // 8 characters: (6 * 8 + 7) / 8 = 6 bytes needed, although "Zm9vYg==" is 4.
    int size = 5;
    EXPECT_EQ(-16, base64Decode("Zm9vYg==", 8, out, size));
    EXPECT_EQ(6, size);
    EXPECT_EQ(0xAA, out[0]);

    size = 6;
    EXPECT_EQ(0, base64Decode("Zm9vYg==", 8, out, size));
    EXPECT_EQ(4, size);
    EXPECT_EQ(0, std::memcmp(out, "foob", 4));
    EXPECT_EQ(0xAA, out[4]);  // no terminating zero
}

TEST(Base64, DecodeIncompleteLastGroupGivesNothing)
{
    unsigned char out[8];
    std::memset(out, 0xAA, sizeof out);
    int size = 2;
    EXPECT_EQ(0, base64Decode("Zm", 2, out, size));
    EXPECT_EQ(0, size);
    EXPECT_EQ(0xAA, out[0]);

    size = 8;
    EXPECT_EQ(0, base64Decode("Zm9vZm", 6, out, size));
    EXPECT_EQ(3, size);
    EXPECT_EQ(0, std::memcmp(out, "foo", 3));
}

// Expected texts were worked out independently of this code base (RC4 with the
// 36-character key and its zero byte, over the text and its zero byte).
TEST(Scrambler, KnownCredentials)
{
    const std::pair<std::string, std::string> cases[] = {
        {"admin", "2yvCIbyu"},       // 5 characters -> 6 bytes -> 8 characters
        {"ab", "2y2v"},              // 2 characters -> 3 bytes -> no '='
        {"abc", "2y3MSA=="},         // 3 characters -> 4 bytes -> "=="
        {"a", "208="},
        {"123456", "i32cfOeYcw=="},
        {"\xE4\xB8\xAD\xE6\x96\x87pw", "XvcCrkQpA6MH"},  // bytes, whatever the code page
        {std::string(40, 'x'), "wjfXMKrWC6x/R0RiiiYkPqKvojURBjJ2FghRUqcav28Sk4IixgMa/lQ="},
    };
    for (const auto& [plain, scrambled] : cases) {
        std::string out = "old";
        ASSERT_TRUE(scrambleCredential(plain, out)) << plain;
        EXPECT_EQ(scrambled, out) << plain;
        // The same text always scrambles to the same output.
        std::string again;
        ASSERT_TRUE(scrambleCredential(plain, again));
        EXPECT_EQ(out, again);
    }
}

TEST(Scrambler, EmptyCredentialLeavesOutputUntouched)
{
    std::string out = "previous";
    EXPECT_TRUE(scrambleCredential("", out));
    EXPECT_EQ("previous", out);
}

TEST(Scrambler, ScrambledTextDecodesToCipherOfTextAndZero)
{
    std::string out;
    ASSERT_TRUE(scrambleCredential("secret", out));
    std::string cipher;
    ASSERT_EQ(0, decode(out, cipher));
    ASSERT_EQ(7u, cipher.size());
    const std::string key = std::string(defaultCredentialKey()) + '\0';
    std::string plain(cipher.size(), '\0');
    ASSERT_TRUE(rc4Transform(key.data(), static_cast<int>(key.size()), cipher.data(), plain.data(), plain.size()));
    EXPECT_EQ(std::string("secret", 7), plain);
}

TEST(Scrambler, ScrambleBytesEdges)
{
    char out[16];
    int count = -1;
    EXPECT_FALSE(scrambleBytes(nullptr, 3, out, sizeof out, count));
    EXPECT_FALSE(scrambleBytes("abc", 3, nullptr, 16, count));
    EXPECT_TRUE(scrambleBytes("abc", 0, out, sizeof out, count));
    EXPECT_EQ(0, count);
    // 4 bytes need 8 characters and a zero.
    EXPECT_FALSE(scrambleBytes("abc", 4, out, 8, count));
    EXPECT_TRUE(scrambleBytes("abc", 4, out, 9, count));
    EXPECT_EQ(8, count);
    EXPECT_STREQ("2y3MSA==", out);
}

TEST(Scrambler, KeyIsASetting)
{
    KeyGuard restore;
    EXPECT_EQ(std::string("qwpzmn!%+=[]?<>:;~mNbVcXzQwErTyU##PP"), getCredentialKey());
    EXPECT_EQ(36u, getCredentialKey().size());

    setCredentialKey("Key");
    // RC4 under "Key\0" of "ab\0", worked out independently.
    std::string out;
    ASSERT_TRUE(scrambleCredential("ab", out));
    EXPECT_EQ("AH5V", out);

    setCredentialKey(defaultCredentialKey());
    ASSERT_TRUE(scrambleCredential("ab", out));
    EXPECT_EQ("2y2v", out);
}

// The size estimate counts every base64 character, '=' included, so a
// caller's capacity check is exact for texts without padding and errs on the
// safe side for padded ones.
TEST(Base64, DecodeEstimateAgainstACallersCapacity)
{
    struct Case
    {
        int characters;
        int padding;
        int result;
        int size;
    };
    const Case cases[] = {
        {1376, 0, 0, 1032},   // (6 * 1376 + 7) / 8 = 1032 <= 1034
        {1380, 0, -16, 1035},
        {1380, 2, -16, 1035}, // would decode to 1033 bytes, but the estimate is 1035
        {1372, 2, 0, 1027},
    };
    std::vector<unsigned char> out(1034);
    for (const Case& c : cases) {
        std::string text(static_cast<std::size_t>(c.characters - c.padding), 'A');
        text.append(static_cast<std::size_t>(c.padding), '=');
        int size = static_cast<int>(out.size());
        EXPECT_EQ(c.result, base64Decode(text.data(), static_cast<int>(text.size()), out.data(), size))
            << c.characters;
        EXPECT_EQ(c.size, size) << c.characters;
    }
}

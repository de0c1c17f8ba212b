/*
 * Checks AES and the text cipher built on it, from single blocks up to whole strings. AesContext
 * is tested alone against known block values, then encryptText and decryptText, which change their
 * argument in place and turn text into Base64 and back. Those functions share one current key that
 * loadCipherKey replaces and resetCipherKey sets back to the built-in one. A test that loads a key
 * therefore affects later calls until a reset, and the fixture resets before and after each test.
 */
#include "foundation/qelCipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/qelEncoding.h"

namespace {

std::vector<uint8_t> fromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    // Stopping at i + 1 < size drops an odd last digit instead of reading half a pair. "2b7e"
    // gives the two bytes 0x2b and 0x7e.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string toHex(const uint8_t* data, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < n; ++i) {
        // The high four bits come first, so 0x69 becomes "69", the order fromHex reads.
        hex.push_back(digits[data[i] >> 4]);
        hex.push_back(digits[data[i] & 15]);
    }
    return hex;
}

class qelCipherTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        // mkdtemp writes the real name over the X characters, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/qelCipherTest.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        resetCipherKey();
    }
    void TearDown() override {
        resetCipherKey();
        std::filesystem::remove_all(folder);
    }
    qelString writeKeyFile(const std::string& content) {
        const std::filesystem::path path = folder / "qelCipher.key";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned. Each call truncates and reuses the same file.
        std::ofstream(path, std::ios::binary) << content;
        return utf8ToString(path.string());
    }
};

TEST_F(qelCipherTest, AesMatchesTheStandardVectors) {
    struct Case {
        std::string key;
        const char* expected;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    const std::vector<uint8_t> plain = fromHex("00112233445566778899aabbccddeeff");
    for (const Case& c : cases) {
        const std::vector<uint8_t> key = fromHex(c.key);
        AesContext context;
        // The key size is passed in bits: 16 bytes give 128. A result of 0 means accepted, and the
        // 64-bit key at the end of this test gives 1.
        ASSERT_EQ(context.setKey(key.data(), static_cast<int>(key.size() * 8)), 0);
        uint8_t block[16];
        context.encryptBlock(plain.data(), block);
        EXPECT_EQ(toHex(block, 16), c.expected);
        context.decryptBlock(block, block);  // in place
        EXPECT_EQ(toHex(block, 16), toHex(plain.data(), 16));
    }
    AesContext context;
    EXPECT_EQ(context.setKey(plain.data(), 64), 1);
}

TEST_F(qelCipherTest, CipherTextLengthsFollowTheBlocks) {
    // Text is filled up to whole 16-byte blocks and then Base64 encoded. 17 bytes become 32, which
    // take 44 characters with one "=". Exactly 16 bytes stay one block of 24 characters, so a full
    // block gets no extra padding block.
    struct Case {
        int bytes;
        int length;
        int padding;
    } cases[] = {{1, 24, 2}, {16, 24, 2}, {17, 44, 1}, {32, 44, 1}, {33, 64, 0}, {48, 64, 0}};
    for (const Case& c : cases) {
        qelString text = qelString().fill(u'p', c.bytes);
        encryptText(text);
        EXPECT_EQ(text.length(), c.length);
        const int padding = text.endsWith(u"==") ? 2 : (text.endsWith(u"=") ? 1 : 0);
        EXPECT_EQ(padding, c.padding);
    }
    qelString empty;
    EXPECT_EQ(encryptText(empty).length(), 0);
    EXPECT_EQ(decryptText(empty).length(), 0);
}

TEST_F(qelCipherTest, RoundTripsAndIsDeterministic) {
    for (const char16_t* plain : {u"secret", u"P\u00e4ssw\u00f6rd \u20ac \U0001F511", u"exactly16bytes!!", u"a much longer credential text of more than three blocks"}) {
        qelString text(plain);
        // encryptText both changes its argument and returns the same cipher text.
        const qelString returned = encryptText(text);
        EXPECT_EQ(returned.toUtf8(), text.toUtf8());
        EXPECT_NE(text.toUtf8(), qelString(plain).toUtf8());
        qelString again(plain);
        encryptText(again);
        EXPECT_EQ(again.toUtf8(), text.toUtf8());
        EXPECT_EQ(decryptText(text).toUtf8(), qelString(plain).toUtf8());
    }
    // Both texts are 17 bytes and differ in the last one, which falls into the second block. The
    // first 20 Base64 characters hold 15 bytes, all from the first block, so they must agree.
    qelString a(u"0123456789abcdefX");
    qelString b(u"0123456789abcdefY");
    encryptText(a);
    encryptText(b);
    EXPECT_EQ(a.left(20).toUtf8(), b.left(20).toUtf8());  // first block alike
    EXPECT_NE(a.toUtf8(), b.toUtf8());
}

TEST_F(qelCipherTest, ForeignTextDecryptsToSomethingHarmless) {
    for (const char16_t* foreign : {u"not cipher text", u"YWJj", u"====", u"\u00e9\u00e9", u"QUJD!garbage"}) {
        qelString text(foreign);
        decryptText(text);
        EXPECT_LE(text.length(), 16);
    }
}

TEST_F(qelCipherTest, FirstBlockIsPlainAesUnderTheKeyFileKey) {
    const std::string keyHex = "2b7e151628aed2a6abf7158809cf4f3c";
    ASSERT_EQ(loadCipherKey(writeKeyFile(keyHex + "\n")), 1);
    // The accented letter takes two bytes in UTF-8, so this text is 13 bytes and fits one block
    // with three left over.
    qelString text(u"caf\u00e9 au lait");
    encryptText(text);
    const std::vector<uint8_t> cipher = decodeBase64(text);
    ASSERT_EQ(cipher.size(), 16u);

    // The same block through the system's own AES.
    const std::string bytes = qelStringToUtf8(qelString(u"caf\u00e9 au lait"));
    // The unused bytes stay zero, the same filling encryptText must use for the two results to
    // match.
    std::string block(16, '\0');
    block.replace(0, bytes.size(), bytes);
    const std::filesystem::path input = folder / "block.bin";
    std::ofstream(input, std::ios::binary) << block;
    if (!std::filesystem::exists("/usr/bin/openssl")) GTEST_SKIP() << "no openssl";
    // The input is already one full block, so -nopad keeps openssl from adding a second. For a
    // single block, ECB is plain AES.
    const std::string command = "/usr/bin/openssl enc -aes-128-ecb -nopad -K " + keyHex + " -in " + input.string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    uint8_t expected[16] = {};
    const size_t n = fread(expected, 1, 16, pipe);
    pclose(pipe);
    ASSERT_EQ(n, 16u);
    EXPECT_EQ(toHex(cipher.data(), 16), toHex(expected, 16));
}

TEST_F(qelCipherTest, KeyFileChangesTheKeyOnlyWhenValid) {
    qelString reference(u"stored password");
    encryptText(reference);

    // The result is 0 when there is no key to read (missing, empty or blank file), -1 when the
    // content is malformed, and 1 when a key was taken over.
    EXPECT_EQ(loadCipherKey(utf8ToString((folder / "missing.key").string())), 0);
    EXPECT_EQ(loadCipherKey(writeKeyFile("")), 0);
    EXPECT_EQ(loadCipherKey(writeKeyFile("  \n")), 0);
    EXPECT_EQ(loadCipherKey(writeKeyFile("1234")), -1);
    EXPECT_EQ(loadCipherKey(writeKeyFile("zz7e151628aed2a6abf7158809cf4f3c")), -1);
    qelString text(u"stored password");
    encryptText(text);
    EXPECT_EQ(text.toUtf8(), reference.toUtf8());  // the built-in key stayed

    // Upper case digits and spaces between groups are accepted.
    ASSERT_EQ(loadCipherKey(writeKeyFile("2B7E1516 28AED2A6 ABF71588 09CF4F3C")), 1);
    qelString other(u"stored password");
    encryptText(other);
    EXPECT_NE(other.toUtf8(), reference.toUtf8());
    // decryptText overwrites its argument, so a copy is used and the reference stays intact for
    // the check after the reset.
    qelString old(reference);
    EXPECT_NE(decryptText(old).toUtf8(), "stored password");

    resetCipherKey();
    EXPECT_EQ(decryptText(reference).toUtf8(), "stored password");
    EXPECT_EQ(cipherKeyFileName().toUtf8(), "qelCipher.key");
}

TEST_F(qelCipherTest, StringCipherCore) {
    std::string cipher;
    // Three bytes fill one block, hence 24 Base64 characters.
    StringCipher().encrypt(cipher, u"abc");
    EXPECT_EQ(cipher.size(), 24u);
    std::u16string plain;
    StringCipher().decrypt(plain, cipher);
    EXPECT_EQ(plain, u"abc");
}

}  // namespace

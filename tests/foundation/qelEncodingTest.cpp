/*
 * Checks Base64 in both directions, UTF-8 conversion, and the building of an HTML image tag from a
 * file on disk. The conversion tests run on literals alone. The image tests share a fixture that
 * makes a fresh folder for each test, writes small files into it and removes it afterwards.
 */
#include "foundation/qelEncoding.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(qelEncodingTest, EncodeBase64) {
    EXPECT_EQ(base64Alphabet.size(), 64u);
    // The four-byte case is built with an explicit length because its last byte is NUL. FF FE FD
    // gives "//79", and the remaining 00 gives "AA==".
    struct Case {
        std::string plain;
        const char* encoded;
    } cases[] = {{"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""}, {std::string("\xFF\xFE\xFD\x00", 4), "//79AA=="}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = bytesOf(c.plain);
        EXPECT_EQ(encodeBase64(bytes.data(), static_cast<int>(bytes.size())).toUtf8(), c.encoded);
    }
    EXPECT_EQ(encodeBase64(nullptr, 5).length(), 0);
    std::string out;
    const std::vector<uint8_t> abc = bytesOf("abc");
    encodeBytesToText(out, abc.data(), 3);
    EXPECT_EQ(out, "YWJj");
}

TEST(qelEncodingTest, DecodeBase64StopsAtPaddingOrForeignCharacters) {
    // Padding is optional. "YW" carries 12 bits, enough for one byte, while "Y" carries 6 and
    // yields nothing. U+0159 has the low byte 0x59, which is 'Y', so that text reads as "YWJj".
    struct Case {
        const char16_t* text;
        std::string expected;
    } cases[] = {
        {u"YWI=", "ab"}, {u"YWJj YWJj", "abc"}, {u"YW", "a"}, {u"Y", ""}, {u"YWJjZA", "abcd"},
        {u"//79AA==", std::string("\xFF\xFE\xFD\x00", 4)}, {u"", ""}, {u"\u0159WJj", "abc"}  /* judged on the low byte */,
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the length is written even when the result is empty.
        int length = -1;
        const std::vector<uint8_t> bytes = decodeBase64(qelString(c.text), &length);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected);
        EXPECT_EQ(length, static_cast<int>(c.expected.size()));
    }
    int length = 0;
    EXPECT_EQ(decodeTextToBytes("YWJj", &length).size(), 3u);
    EXPECT_EQ(length, 3);
}

TEST(qelEncodingTest, Utf8Helpers) {
    const qelString text(u"\u00c5ngstr\u00f6m");
    EXPECT_EQ(qelStringToUtf8(text), "\xC3\x85ngstr\xC3\xB6m");
    EXPECT_EQ(utf8ToQelString(std::string("ab\0cd", 5)).toUtf8(), std::string("ab\0cd", 5));
    EXPECT_EQ(utf8ToQelString(qelStringToUtf8(text)).toUtf8(), text.toUtf8());
}

class InlineImageTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/qelEncodingTest.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // Removal needs write and search rights on the folder, so these are restored first.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::string write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = folder / name;
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
};

TEST_F(InlineImageTest, FileToBase64) {
    qelString out(u"unchanged");
    EXPECT_EQ(readFileAsBase64(write("logo.png", "abc").c_str(), out), 1);
    EXPECT_EQ(out.toUtf8(), "YWJj");
    out = u"unchanged";
    EXPECT_EQ(readFileAsBase64(write("empty.png", "").c_str(), out), 0);
    EXPECT_EQ(readFileAsBase64((folder / "missing.png").c_str(), out), 0);
    EXPECT_EQ(readFileAsBase64(nullptr, out), 0);
    EXPECT_EQ(out.toUtf8(), "unchanged");
}

TEST_F(InlineImageTest, ImageTagCarriesTheFileAsDataUri) {
    qelString out;
    EXPECT_EQ(makeInlineImageTag(write("logo.png", "ab").c_str(), out), 1);
    EXPECT_EQ(out.toUtf8(), "<img src=\"data:image/png;base64,YWI=\" alt=\"Image\" />");
    // The extension goes into the media type in the case it was written: "JPG" stays "image/JPG".
    EXPECT_EQ(makeInlineImageTag(write("Logo.JPG", "a").c_str(), out), 1);
    EXPECT_EQ(out.toUtf8(), "<img src=\"data:image/JPG;base64,YQ==\" alt=\"Image\" />");
}

TEST_F(InlineImageTest, ReadOnlyPicturesAreStillRead) {
    const std::string path = write("readonly.gif", "GIF89a");
    // With owner read as the only right, an open that also asks for writing would fail for an
    // ordinary user.
    chmod(path.c_str(), 0400);
    qelString out;
    EXPECT_EQ(makeInlineImageTag(path.c_str(), out), 1);
    EXPECT_TRUE(out.contains(u"data:image/gif;base64,R0lGODlh"));
}

TEST_F(InlineImageTest, RefusedPaths) {
    qelString out(u"unchanged");
    EXPECT_EQ(makeInlineImageTag(write("noextension", "abc").c_str(), out), 0);
    EXPECT_EQ(makeInlineImageTag((folder / "missing.png").c_str(), out), 0);
    // an extension that would break out of the HTML attribute
    EXPECT_EQ(makeInlineImageTag(write("x.png\" onerror=\"alert(1)", "abc").c_str(), out), 0);
    EXPECT_EQ(out.toUtf8(), "unchanged");
}

}  // namespace

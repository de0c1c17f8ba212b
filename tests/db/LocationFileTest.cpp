// The business location record file read from real files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "DbTestSupport.h"
#include "db/qelLocationFile.h"
#include "foundation/qelCipher.h"

using dbtest::ascii;
using dbtest::q;

namespace {

// Enciphers the text and lays it out as 16-bit units, low byte first, from offset on. The loop
// stops one unit short of the slot's end: with size 200 the last i is 98, which fills bytes 196
// and 197 and leaves 198 and 199 zero. Longer texts are cut there.
void putSlot(std::string& bytes, int offset, int size, const std::string& plain) {
    qelString text = q(plain);
    encryptText(text);
    for (int i = 0; i < text.length() && 2 * i + 1 < size - 1; ++i) {
        bytes[static_cast<size_t>(offset + 2 * i)] = static_cast<char>(text.charAt(i) & 0xff);
        bytes[static_cast<size_t>(offset + 2 * i + 1)] = static_cast<char>(text.charAt(i) >> 8);
    }
}

// The nine slots follow one another without a gap, the last running from 2710 to 2910, the whole
// length. Both markers are parameters so that a test can spoil one and keep the rest valid.
std::string locationBytes(const std::string& start, const std::string& end) {
    std::string bytes(2910, '\0');
    putSlot(bytes, 0, 200, start);
    putSlot(bytes, 200, 100, "2");
    putSlot(bytes, 300, 510, "Acme Stores");
    putSlot(bytes, 810, 400, "12 Elm St");
    putSlot(bytes, 1210, 400, "Suite 4");
    putSlot(bytes, 1610, 100, "(555) 000-1111");
    putSlot(bytes, 1710, 100, "");
    putSlot(bytes, 1810, 900, "store2@example.com");
    putSlot(bytes, 2710, 200, end);
    return bytes;
}

class LocationFileTest : public ::testing::Test {
protected:
    int readBytes(const std::string& bytes, BusinessLocation& l) {
        std::string path = folder.file("store.lfd");
        { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
        // The stream above was a temporary that ended with its statement, so the bytes are flushed
        // and the file is closed before the read opens it.
        qelString error;
        int ok = qelLocationFile::read(q(path), l, error);
        lastError = ascii(error);
        return ok;
    }

    dbtest::TempFolder folder;
    std::string lastError;
};

TEST_F(LocationFileTest, LocationTextsAreDeciphered) {
    for (const char* start : {"QXLRDST", "qxlrdst"}) {
        BusinessLocation l;
        ASSERT_TRUE(readBytes(locationBytes(start, "QXLRDEN") + "trailing bytes are ignored", l)) << lastError;
        EXPECT_EQ(ascii(l.locationNumber), "2");
        EXPECT_EQ(ascii(l.name), "Acme Stores");
        EXPECT_EQ(ascii(l.address), "12 Elm St");
        EXPECT_EQ(ascii(l.address2), "Suite 4");
        EXPECT_EQ(ascii(l.telephone), "(555) 000-1111");
        EXPECT_EQ(ascii(l.fax), "");
        EXPECT_EQ(ascii(l.email), "store2@example.com");
    }
}

TEST_F(LocationFileTest, FilesThatAreNoLocationFilesAreRefused) {
    BusinessLocation l;
    l.name = q("unchanged");
    EXPECT_FALSE(readBytes(locationBytes("QXLRDST", "WRONG"), l));
    // The cut leaves 10 of the 200 bytes of the end slot, so the file is refused for its length.
    EXPECT_FALSE(readBytes(locationBytes("QXLRDST", "QXLRDEN").substr(0, 2720), l));
    EXPECT_FALSE(readBytes(std::string(2910, '\xff'), l));
    EXPECT_FALSE(readBytes("", l));
    EXPECT_EQ(lastError, "The file is not a business location file");
    EXPECT_EQ(ascii(l.name), "unchanged");
    qelString error;
    EXPECT_FALSE(qelLocationFile::read(q(folder.file("missing.lfd")), l, error));
    EXPECT_FALSE(qelLocationFile::read(q(folder.path), l, error));
    std::string fifo = folder.file("pipe.lfd");
    // Opening a FIFO that has no writer normally waits for one, so a reader that opened it like a
    // plain file would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(qelLocationFile::read(q(fifo), l, error));
    EXPECT_EQ(ascii(error), "The location file could not be read");
}

}  // namespace

// Report page files: records appended and read back through real files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "DbTestSupport.h"
#include "db/qelFileDB.h"

using dbtest::ascii;
using dbtest::q;

namespace {

// Gives -1 when stat fails, so a missing file can be told from an empty one, whose size is 0.
long long sizeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

class PageFileTest : public ::testing::Test {
protected:
    std::string base(const std::string& name) const { return folder.file(name); }
    std::string header(const std::string& name) const { return base(name) + "_hdr2001.drn"; }
    std::string detail(const std::string& name) const { return base(name) + "_dtl2001.drn"; }

    // A refused read becomes "<false>", which none of the stored records holds, so one comparison
    // checks both success and text.
    std::string read(qelFileDB& db, const std::string& name, int64_t index) {
        qelString text;
        if (!db.ReadRecord(q(base(name)), index, text)) return "<false>";
        return ascii(text);
    }

    dbtest::TempFolder folder;
};

TEST_F(PageFileTest, RecordsReadBackAsAppended) {
    qelFileDB db;
    qelString name = q(base("report"));
    ASSERT_TRUE(db.AddEntry(name));
    qelString longLine;
    longLine.fill(u'x', 1000);
    // Four units stand before the terminating 0: two plain characters and the surrogate pair
    // 0xd83d 0xde00, which has to come back whole.
    const char16_t unicode[] = {u'\u00e9', u'\u20ac', 0xd83d, 0xde00, 0};
    ASSERT_TRUE(db.AppendRecord(name, q("<ROW><AMOUNT>12.50</AMOUNT></ROW>")));
    ASSERT_TRUE(db.AppendRecord(name, longLine));
    ASSERT_TRUE(db.AppendRecord(name, qelString(unicode)));
    EXPECT_EQ(db.GetRecordCount(name), 3);
    // The header file takes 16 bytes a record, so three make 48. The detail file holds the texts
    // alone at two bytes a unit, (33 + 1000 + 4) * 2 = 2074, with no terminators between them.
    EXPECT_EQ(sizeOf(header("report")), 48);
    EXPECT_EQ(sizeOf(detail("report")), (33 + 1000 + 4) * 2);
    EXPECT_EQ(read(db, "report", 0), "<ROW><AMOUNT>12.50</AMOUNT></ROW>");
    qelString text;
    ASSERT_TRUE(db.ReadRecord(name, 1, text));
    EXPECT_TRUE(text == longLine);
    ASSERT_TRUE(db.ReadRecord(name, 2, text));
    EXPECT_TRUE(text == qelString(unicode));
    // Adding the entry again keeps it and its records.
    ASSERT_TRUE(db.AddEntry(name));
    EXPECT_EQ(db.GetRecordCount(name), 3);
    EXPECT_EQ(read(db, "report", 0), "<ROW><AMOUNT>12.50</AMOUNT></ROW>");
}

TEST_F(PageFileTest, RefusedAppendsAndReads) {
    qelFileDB db;
    ASSERT_TRUE(db.AddEntry(q(base("r"))));
    // An empty text is refused rather than stored as a record of length 0, so the count stays at
    // 0.
    EXPECT_FALSE(db.AppendRecord(q(base("r")), qelString()));
    EXPECT_FALSE(db.AppendRecord(q(base("unknown")), q("x")));
    EXPECT_EQ(db.GetRecordCount(q(base("r"))), 0);
    EXPECT_EQ(db.GetRecordCount(q(base("unknown"))), 0);
    ASSERT_TRUE(db.AppendRecord(q(base("r")), q("one")));
    EXPECT_EQ(read(db, "r", 1), "<false>");
    EXPECT_EQ(read(db, "r", -1), "<false>");
    EXPECT_EQ(read(db, "unknown", 0), "<false>");
    // Names are compared exactly.
    EXPECT_EQ(db.GetRecordCount(q(base("R"))), 0);
}

TEST_F(PageFileTest, ResetStartsTheEntryOverAndEmptiesItsFiles) {
    qelFileDB db;
    qelString name = q(base("r"));
    ASSERT_TRUE(db.AddEntry(name));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(db.AppendRecord(name, q("line " + std::to_string(i))));
    ASSERT_TRUE(db.ResetEntry(name));
    // Resetting a name that was not added counts as success, unlike an append to one.
    EXPECT_TRUE(db.ResetEntry(q(base("unknown"))));
    EXPECT_EQ(db.GetRecordCount(name), 0);
    EXPECT_EQ(sizeOf(detail("r")), 0);
    ASSERT_TRUE(db.AppendRecord(name, q("fresh")));
    EXPECT_EQ(read(db, "r", 0), "fresh");
    // Five characters at two bytes each: the new text starts at the beginning of the emptied file
    // and not behind the ten old lines.
    EXPECT_EQ(sizeOf(detail("r")), 10);
}

TEST_F(PageFileTest, DestroyingTheStoreDeletesEveryFile) {
    {
        // The inner block ends the store's life before the files are looked for, since its
        // destructor is what removes them.
        qelFileDB db;
        ASSERT_TRUE(db.AddEntry(q(base("a"))));
        ASSERT_TRUE(db.AddEntry(q(base("b"))));
        ASSERT_TRUE(db.AppendRecord(q(base("b")), q("x")));
        EXPECT_GE(sizeOf(header("a")), 0);
        EXPECT_GE(sizeOf(detail("b")), 0);
    }
    for (const char* n : {"a", "b"}) {
        EXPECT_EQ(sizeOf(header(n)), -1) << n;
        EXPECT_EQ(sizeOf(detail(n)), -1) << n;
    }
}

TEST_F(PageFileTest, EntryWhoseFilesCannotBeMadeFailsEveryAppend) {
    qelFileDB db;
    // A link in the place of a page file is not followed.
    ASSERT_EQ(::symlink(base("elsewhere").c_str(), header("linked").c_str()), 0);
    // Adding the entry succeeds even though its files cannot be made; the failure shows at the
    // append.
    ASSERT_TRUE(db.AddEntry(q(base("linked"))));
    EXPECT_FALSE(db.AppendRecord(q(base("linked")), q("x")));
    // The path asked for is the link's target, which would exist by now if the link had been
    // followed.
    EXPECT_EQ(sizeOf(base("elsewhere")), -1);
    ASSERT_TRUE(db.AddEntry(q(base("no/such/folder/r"))));
    EXPECT_FALSE(db.AppendRecord(q(base("no/such/folder/r")), q("x")));
}

TEST_F(PageFileTest, DamagedIndexRecordsAreRefused) {
    qelFileDB db;
    qelString name = q(base("r"));
    ASSERT_TRUE(db.AddEntry(name));
    ASSERT_TRUE(db.AppendRecord(name, q("abcd")));
    ASSERT_TRUE(db.AppendRecord(name, q("efgh")));
    // Record 1 now claims a huge text far past the end of the detail file.
    const unsigned char damaged[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f};
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(header("r").c_str(), "r+b"), std::fclose);
    ASSERT_TRUE(f);
    // Records are 16 bytes long, so offset 16 is where record 1 starts, and record 0 stays as it
    // was.
    std::fseek(f.get(), 16, SEEK_SET);
    std::fwrite(damaged, 1, sizeof damaged, f.get());
    // Closing flushes the buffered bytes; before that the file could still hold the old record.
    f.reset();
    EXPECT_EQ(read(db, "r", 0), "abcd");
    EXPECT_EQ(read(db, "r", 1), "<false>");
}

TEST(PageFileTagTest, TagValuesOfALine) {
    struct Case {
        const char* line;
        const char* tag;
        const char* value;
    } cases[] = {
        {"<ROW><AMOUNT>12.50</AMOUNT></ROW>", "AMOUNT", "12.50"},
        {"<ROW><AMOUNT>12.50</AMOUNT></ROW>", "OUNT", "12.50"},
        {"<row><amount>7</amount></row>", "AMOUNT", "7"},
        {"<ROW><AMOUNT>12.50</ROW>", "AMOUNT", ""},
        {"<ROW><AMOUNT></AMOUNT></ROW>", "AMOUNT", ""},
        {"<ROW><NAME>A</NAME></ROW>", "AMOUNT", ""},
        {"", "AMOUNT", ""},
        {"AMOUNT>5</AMOUNT>", "AMOUNT", "5"},
    };
    // Names match in either letter case and need not be the whole tag: "OUNT" finds the end of
    // "<AMOUNT>" and gives 12.50. A missing closing tag, an absent tag and an empty element give
    // the same empty text, so the result does not tell them apart.
    for (const Case& c : cases) EXPECT_EQ(ascii(getTagValue(q(c.line), q(c.tag))), c.value) << c.line << " " << c.tag;
}

}  // namespace

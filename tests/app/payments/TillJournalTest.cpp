// The till's journal: what is put in it is read back after the file is
// opened again, a change leaves no file of a fresh till behind, and a
// journal that cannot be read whole is kept aside byte for byte and said.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/TillJournal.h"
#include "tests/app/payments/PaymentsTestSupport.h"

namespace {

using dbtest::ascii;
using paymentstest::Folders;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TillJournalTest : public ::testing::Test {
protected:
    std::filesystem::path journal() const { return std::filesystem::path(folders.file("TillJournal.txt")); }
    std::vector<std::filesystem::path> keptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folders.folder.path))
            if (e.path().filename().string().rfind("TillJournal.txt.unreadable-", 0) == 0) kept.push_back(e.path());
        return kept;
    }
    Folders folders;
};

TEST_F(TillJournalTest, EntriesAreKeptWholeAndAnEmptyJournalLeavesNoFile) {
    EXPECT_FALSE(std::filesystem::exists(journal())) << "a fresh till starts with none";
    EXPECT_TRUE(TillJournal::entries(u"given back").empty());
    EXPECT_FALSE(std::filesystem::exists(folders.file("TillJournal.txt.lock"))) << "a look makes no file";
    qelString message;
    const qelString odd = u"tab\there, line\nthere, back\\slash, \u00e9";
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K1", odd}}, message)) << ascii(message);
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K2"}}, message));
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"card charge", {u"K1", u"x"}}, message));
    // Put again under its key: in place of the first.
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{u"given back", {u"K1", odd + u"!"}}, message));
    EXPECT_EQ((std::filesystem::status(journal()).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::vector<TillJournalEntry> given = TillJournal::entries(u"given back");
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].fields, (std::vector<qelString>{u"K1", odd + u"!"}));
    EXPECT_EQ(given[1].fields, std::vector<qelString>{u"K2"});
    EXPECT_EQ(TillJournal::entries(u"card charge").size(), 1u);

    for (const char16_t* kind : {u"given back", u"card charge"})
        for (const qelString& key : {qelString(u"K1"), qelString(u"K2")})
            EXPECT_TRUE(TillJournal::take(kind, key, message));
    EXPECT_FALSE(std::filesystem::exists(journal()));
    EXPECT_EQ(ascii(TillJournal::takeProblems()), "");
}

TEST_F(TillJournalTest, AJournalThatCannotBeReadWholeIsKeptAsideAndSaid) {
    const std::string good = "QoPOS till journal 1\ngiven back\tK1\nend 1\n";
    const char* const broken[] = {
        "QoPOS till journal 1\ngiven back\tK1\n",           // cut short before its end
        "QoPOS till journal 1\ngiven back\tK1\nend 1",      // its last line cut
        "QoPOS till journal 1\ngiven back\tK1\nend 2\n",    // an entry missing
        "QoPOS till journal 1\ngiven back\tK\\q1\nend 1\n", // an escape it never writes
        "QoPOS till journal 1\ngiven back\nend 1\n",        // an entry without its key
        "QoPOS till journal 9\ngiven back\tK1\nend 1\n",    // another version
    };
    {
        std::ofstream(journal(), std::ios::binary) << good;
        EXPECT_EQ(TillJournal::entries(u"given back").size(), 1u);
        EXPECT_EQ(ascii(TillJournal::takeProblems()), "");
    }
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        for (const auto& old : keptAside()) std::filesystem::remove(old);
        std::ofstream(journal(), std::ios::binary | std::ios::trunc) << text;

        const std::string said = ascii(TillJournal::takeProblems());

        const std::vector<std::filesystem::path> kept = keptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(contents(kept[0]), text) << "kept as it was";
        EXPECT_NE(said.find("could not be read whole; it was kept as " + kept[0].string()), std::string::npos)
            << said;
        EXPECT_FALSE(std::filesystem::exists(journal()));
        EXPECT_TRUE(TillJournal::entries(u"given back").empty());
    }
}

}  // namespace

// The company header from the stored profile, and the default one on first use.

#include "app/shell/CompanyHeader.h"
#include "db/BusinessProfile.h"
#include "foundation/App_Software.h"
#include "foundation/qelCipher.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

// Saves and loads the company header on a scratch database of each backend and compares what comes
// back with what was put in. EnsureCompanyTables has to run before the first load or save, as it
// readies the BusinessProfile table that both use. The tests also query that table directly, to
// see how many rows there are and that the name is not stored as plain text.
class CompanyHeaderTest : public ::testing::TestWithParam<dbtest::Backend> {};

TEST_P(CompanyHeaderTest, FirstLoadStoresTheDefaultProfileAndLaterLoadsReadItEnciphered) {
    dbtest::Scratch s(GetParam());
    OPEN_SCRATCH(s);
    s.db.EnsureCompanyTables();
    CompanyHeader header;
    // The table is still empty, so this load has to make the default profile and store it; the
    // count of 1 below comes from the load alone.
    ASSERT_EQ(loadCompanyHeader(s.db, header), 1);
    EXPECT_TRUE(header.companyName == App_Software::getInstance().getCompanyName());
    EXPECT_TRUE(header.telephone == u"(999) 999-9999");
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM BusinessProfile"), "1");
    const std::string stored = dbtest::scalar(s.db, "SELECT companyname FROM BusinessProfile");
    EXPECT_NE(stored, ascii(header.companyName)) << "the stored name is enciphered";

    // A name of 120 characters is longer than the slot and comes back cut to NameLength.
    header.companyName = qelString::fromUtf8(std::string(120, 'N'));
    // The quote and the backslash would upset a statement that did not escape them. The text has
    // 13 characters, two blanks before and one behind; it is stored trimmed, as the 10 characters
    // of "O'Fallon \".
    header.city = u"  O'Fallon \\ ";
    ASSERT_TRUE(saveCompanyHeader(s.db, header)) << s.lastError();
    EXPECT_EQ(header.city.length(), 13) << "the caller's header stays as it was";
    CompanyHeader again;
    loadCompanyHeader(s.db, again);
    EXPECT_EQ(again.companyName.length(), CompanyHeader::NameLength);
    EXPECT_EQ(ascii(again.city), "O'Fallon \\");
    // The second save replaced the default profile's row instead of adding one.
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM BusinessProfile"), "1");
}

TEST_P(CompanyHeaderTest, AHeaderWithoutANameIsNotSaved) {
    dbtest::Scratch s(GetParam());
    OPEN_SCRATCH(s);
    s.db.EnsureCompanyTables();
    CompanyHeader header;
    // A name of blanks only counts as no name, even with another slot filled.
    header.companyName = u"   ";
    header.city = u"Nowhere";
    EXPECT_FALSE(saveCompanyHeaderIfNamed(s.db, header));
    // The rows are counted directly, because loadCompanyHeader would store the default profile in
    // the empty table and hide the result.
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM BusinessProfile"), "0");
}

// Each slot filled to its longest text of three-byte characters, with the
// plain 33-character city and 17-character telephone number of a real shop.
TEST_P(CompanyHeaderTest, EverySlotAtItsLongestIsStoredWhole) {
    dbtest::Scratch s(GetParam());
    OPEN_SCRATCH(s);
    // Only MariaDB needs this step: SQLite does not enforce the length of a varchar column.
    if (GetParam() == dbtest::Backend::MariaDB) {
        // The columns as an older build made them; the build widens them.
        ASSERT_TRUE(s.db.ExecuteSql(u"DROP TABLE BusinessProfile"));
        ASSERT_TRUE(s.db.CreateTable(u"BusinessProfile"));
        ASSERT_TRUE(s.db.AddColumn(u"BusinessProfile", u"companycity", u"varchar", 0, 60, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(
            s.db.AddColumn(u"BusinessProfile", u"companytelephone", u"varchar", 0, 30, 0, 0, 0, 0, 0, qelString()));
    }
    // This has to come after the narrow columns of 60 and 30 are in place, so that it meets an
    // existing table it must widen and not a new one.
    s.db.EnsureCompanyTables();
    auto longest = [](int n) {
        qelString t;
        // The euro sign is one UTF-16 unit but three bytes in UTF-8, so a slot of n characters
        // needs 3n bytes; a column measured in bytes would cut it.
        for (int i = 0; i < n; ++i) t.appendChar(u'\u20ac');
        return t;
    };
    // Both passes save to the same table, so the second also shows that longer values replace the
    // shorter ones of the first.
    for (bool plainShop : {true, false}) {
        SCOPED_TRACE(plainShop ? "33-character city" : "longest slots");
        CompanyHeader header;
        header.companyName = plainShop ? qelString(u"Corner Shop") : longest(CompanyHeader::NameLength);
        header.address = longest(CompanyHeader::AddressLength);
        header.address2 = longest(CompanyHeader::AddressLength);
        header.city = plainShop ? qelString(u"Llanfair Pwllgwyngyll Gogerychwyr") : longest(CompanyHeader::CityLength);
        header.state = longest(CompanyHeader::StateLength);
        header.zipCode = longest(CompanyHeader::ZipCodeLength);
        header.telephone = plainShop ? qelString(u"+44 1248 71 30 01") : longest(CompanyHeader::TelephoneLength);
        header.fax = longest(CompanyHeader::FaxLength);
        header.email = longest(CompanyHeader::EmailLength);
        header.webSite = longest(CompanyHeader::WebSiteLength);
        ASSERT_TRUE(saveCompanyHeader(s.db, header)) << s.lastError();
        CompanyHeader again;
        loadCompanyHeader(s.db, again);
        // The slots are listed by hand as member pointers; a slot added to CompanyHeader is
        // checked only once it is added here and filled above.
        for (auto slot : {&CompanyHeader::companyName, &CompanyHeader::address, &CompanyHeader::address2,
                          &CompanyHeader::city, &CompanyHeader::state, &CompanyHeader::zipCode,
                          &CompanyHeader::telephone, &CompanyHeader::fax, &CompanyHeader::email,
                          &CompanyHeader::webSite})
            EXPECT_TRUE(again.*slot == header.*slot) << ascii(again.*slot);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyHeaderTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace

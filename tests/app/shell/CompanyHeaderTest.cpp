// The company header from the stored profile, and the default one on first use.

#include "app/shell/CompanyHeader.h"
#include "db/BusinessProfile.h"
#include "foundation/App_Software.h"
#include "foundation/qelCipher.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

class CompanyHeaderTest : public ::testing::TestWithParam<dbtest::Backend> {};

TEST_P(CompanyHeaderTest, FirstLoadStoresTheDefaultProfileAndLaterLoadsReadItEnciphered) {
    dbtest::Scratch s(GetParam());
    OPEN_SCRATCH(s);
    s.db.EnsureCompanyTables();
    CompanyHeader header;
    ASSERT_EQ(loadCompanyHeader(s.db, header), 1);
    EXPECT_TRUE(header.companyName == App_Software::getInstance().getCompanyName());
    EXPECT_TRUE(header.telephone == u"(999) 999-9999");
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM BusinessProfile"), "1");
    const std::string stored = dbtest::scalar(s.db, "SELECT companyname FROM BusinessProfile");
    EXPECT_NE(stored, ascii(header.companyName)) << "the stored name is enciphered";

    header.companyName = qelString::fromUtf8(std::string(120, 'N'));
    header.city = u"  O'Fallon \\ ";
    ASSERT_TRUE(saveCompanyHeader(s.db, header)) << s.lastError();
    EXPECT_EQ(header.city.length(), 13) << "the caller's header stays as it was";
    CompanyHeader again;
    loadCompanyHeader(s.db, again);
    EXPECT_EQ(again.companyName.length(), CompanyHeader::NameLength);
    EXPECT_EQ(ascii(again.city), "O'Fallon \\");
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM BusinessProfile"), "1");
}

TEST_P(CompanyHeaderTest, AHeaderWithoutANameIsNotSaved) {
    dbtest::Scratch s(GetParam());
    OPEN_SCRATCH(s);
    s.db.EnsureCompanyTables();
    CompanyHeader header;
    header.companyName = u"   ";
    header.city = u"Nowhere";
    EXPECT_FALSE(saveCompanyHeaderIfNamed(s.db, header));
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM BusinessProfile"), "0");
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyHeaderTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace

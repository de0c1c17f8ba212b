// The company profile and business location tables, on SQLite and MariaDB.

#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "foundation/qelCipher.h"

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;
using dbtest::scalar;

namespace {

qelString cipher(const std::string& plain) {
    qelString t = q(plain);
    return encryptText(t);
}

std::string plain(const qelString& enciphered) {
    qelString t = enciphered;
    return ascii(decryptText(t));
}

class CompanyProfileTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { OPEN_SCRATCH(s); }

    // A profile as the profile screens hand it over: every text enciphered.
    BusinessProfile profile(const std::string& name, const std::string& address2) {
        BusinessProfile p;
        p.companyName = cipher(name);
        p.address = cipher("1 Main St");
        p.address2 = address2.empty() ? qelString() : cipher(address2);
        p.city = cipher("Springfield");
        p.state = cipher("IL");
        p.zipCode = cipher("62701");
        p.telephone = cipher("(555) 123-4567");
        p.fax = cipher("(555) 123-4568");
        p.email = cipher("shop@example.com");
        p.webSite = cipher("www.example.com");
        return p;
    }

    BusinessLocation location(const std::string& number, const std::string& address,
                              const std::string& address2 = "Suite 2") {
        BusinessLocation l;
        l.locationNumber = q(number);
        l.name = q("Acme Stores");
        l.address = q(address);
        l.address2 = q(address2);
        l.telephone = q("(555) 000-0000");
        l.fax = q("");
        l.email = q("store@example.com");
        return l;
    }

    dbtest::Scratch s{GetParam()};
};

TEST_P(CompanyProfileTest, NewDatabaseLoadsAnEmptyProfile) {
    BusinessProfile p;
    p.companyName = q("left over");
    p.city = q("left over");
    EXPECT_TRUE(s.db.LoadCompanyProfile(p));
    for (const qelString* field : {&p.companyName, &p.address, &p.address2, &p.city, &p.state, &p.zipCode,
                                   &p.telephone, &p.fax, &p.email, &p.webSite, &p.locationNumber, &p.nativeId})
        EXPECT_EQ(field->length(), 0);
}

TEST_P(CompanyProfileTest, ProfileIsOneRowWhateverLocationIsCurrent) {
    ASSERT_TRUE(s.db.SaveCompanyProfile(profile("Acme O'Brien & Sons", "Building B"))) << s.lastError();
    // Another store sees and changes the same profile.
    s.db.useLocation(q("2"));
    BusinessProfile loaded;
    ASSERT_TRUE(s.db.LoadCompanyProfile(loaded));
    EXPECT_EQ(plain(loaded.companyName), "Acme O'Brien & Sons");
    EXPECT_EQ(plain(loaded.address2), "Building B");
    EXPECT_EQ(plain(loaded.webSite), "www.example.com");
    EXPECT_EQ(ascii(loaded.locationNumber), "2");
    EXPECT_GT(loaded.nativeId.toInt(), 0);
    ASSERT_TRUE(s.db.SaveCompanyProfile(profile("Acme Renamed", "Building B")));
    EXPECT_EQ(scalar(s.db, "SELECT count(*) FROM BusinessProfile"), "1");
    s.db.useLocation(q("1"));
    ASSERT_TRUE(s.db.LoadCompanyProfile(loaded));
    EXPECT_EQ(plain(loaded.companyName), "Acme Renamed");
}

TEST_P(CompanyProfileTest, EmptySecondAddressLineIsComposedFromCityStateAndZip) {
    ASSERT_TRUE(s.db.SaveCompanyProfile(profile("Acme", "")));
    qelString stored = q(scalar(s.db, "SELECT companyaddress2 FROM BusinessProfile"));
    EXPECT_EQ(plain(stored), "Springfield, IL 62701");
    // A row whose line is empty is loaded with the same line.
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE BusinessProfile SET companyaddress2 = ?"), {qelSqlValue(u"")}));
    BusinessProfile loaded;
    ASSERT_TRUE(s.db.LoadCompanyProfile(loaded));
    EXPECT_EQ(plain(loaded.address2), "Springfield, IL 62701");
}

TEST_P(CompanyProfileTest, LocationWithBlankRequiredTextsIsRefused) {
    struct Case {
        const char* number;
        const char* company;
        const char* address;
        const char* address2;
    } cases[] = {{"", "Acme", "1 Elm", "Suite"}, {"2", "  ", "1 Elm", "Suite"}, {"2", "Acme", "", "Suite"},
                 {"2", "Acme", "1 Elm", "   "}};
    for (const Case& c : cases) {
        BusinessLocation l = location(c.number, c.address, c.address2);
        l.name = q(c.company);
        EXPECT_FALSE(s.db.SaveBusinessLocation(l)) << c.number << "/" << c.company << "/" << c.address;
        EXPECT_EQ(s.lastError(), "locationnumber, companyname, and address cannot be blank");
    }
    EXPECT_EQ(scalar(s.db, "SELECT count(*) FROM BusinessLocation"), "0");
}

TEST_P(CompanyProfileTest, ImportedLocationsAreListedAfterTheMainLocation) {
    ASSERT_TRUE(s.db.SaveCompanyProfile(profile("Acme", "Building B")));
    std::vector<BusinessLocation> list;
    ASSERT_TRUE(s.db.ListBusinessLocations(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(ascii(list[0].locationNumber), "1");
    EXPECT_EQ(ascii(list[0].name), "Main Location");
    EXPECT_EQ(ascii(list[0].address), "1 Main St");
    EXPECT_EQ(ascii(list[0].address2), "Building B");

    ASSERT_TRUE(s.db.SaveBusinessLocation(location(" 2 ", "12 O'Hara Rd\\"))) << s.lastError();
    ASSERT_TRUE(s.db.SaveBusinessLocation(location("3", "7 Pine Ave")));
    ASSERT_TRUE(s.db.SaveBusinessLocation(location("1", "Ignored Rd")));
    // Importing location 2 again changes its row.
    ASSERT_TRUE(s.db.SaveBusinessLocation(location("2", "14 O'Hara Rd\\")));
    EXPECT_EQ(scalar(s.db, "SELECT count(*) FROM BusinessLocation"), "3");
    // Stored texts are enciphered.
    EXPECT_EQ(scalar(s.db, "SELECT count(*) FROM BusinessLocation WHERE address LIKE '%Pine%'"), "0");

    s.db.useLocation(q("3"));
    ASSERT_TRUE(s.db.ListBusinessLocations(list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(ascii(list[1].locationNumber), "2");
    EXPECT_EQ(ascii(list[1].name), "14 O'Hara Rd\\");
    EXPECT_EQ(ascii(list[1].address2), "Suite 2");
    EXPECT_EQ(ascii(list[1].email), "store@example.com");
    EXPECT_EQ(ascii(list[2].locationNumber), "3");
    EXPECT_EQ(ascii(list[2].address), "7 Pine Ave");
}

TEST_P(CompanyProfileTest, RowsWhoseCodeDoesNotDecipherAreLeftOut) {
    ASSERT_TRUE(s.db.SaveBusinessLocation(location("4", "4 Oak St")));
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE BusinessLocation SET code = ?"), {qelSqlValue(cipher("no separator"))}));
    std::vector<BusinessLocation> list;
    ASSERT_TRUE(s.db.ListBusinessLocations(list));
    EXPECT_EQ(list.size(), 1u);
}

TEST_P(CompanyProfileTest, CurrentLocationMustBeListed) {
    ASSERT_TRUE(s.db.SaveBusinessLocation(location("2", "12 Elm St")));
    EXPECT_TRUE(s.db.SetCurrentLocation(q("2")));
    EXPECT_EQ(ascii(s.db.GetLocationId()), "2");
    EXPECT_FALSE(s.db.SetCurrentLocation(q("9")));
    EXPECT_EQ(ascii(s.db.GetLocationId()), "1");
    EXPECT_TRUE(s.db.SetCurrentLocation(q("2")));
    EXPECT_TRUE(s.db.SetCurrentLocation(q("1")));
    EXPECT_EQ(ascii(s.db.GetLocationId()), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyProfileTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

}  // namespace

/*
 * Checks how App_Software answers for its product name, edition name and option flags, and how the
 * edition tests and display name follow from the edition name. All but the last test work on a
 * FreshIdentity of their own, so nothing they set reaches another test. The last one changes the
 * shared instance and has to put its product name back.
 */
#include <gtest/gtest.h>

#include "foundation/App_Software.h"
#include "tests/foundation/AppTestSupport.h"

namespace {

// A fresh identity, as the first getInstance() call makes it.
class FreshIdentity : public App_Software {
public:
    // Sets the inherited name directly, so a test can try any spelling, even one that is no
    // edition.
    void setEdition(const char16_t* name) { editionName = name; }
};

// Names the same eight tests as the list in EditionTestsIgnoreCase; an edition added to one
// belongs in the other.
bool anyEditionTest(const App_Software& identity) {
    return identity.isCellular() || identity.isGasStation() || identity.isRetail() || identity.isJewelry() ||
           identity.isRestaurant() || identity.isSalon() || identity.isRental() || identity.isWholesale();
}

TEST(AppSoftwareTest, BeforeStartUpNoEditionIsSet) {
    FreshIdentity identity;
    EXPECT_EQ(utf8(identity.getProductName()), "QoPointOfSale");
    EXPECT_EQ(utf8(identity.getEditionName()), "");
    EXPECT_FALSE(anyEditionTest(identity));
    EXPECT_EQ(utf8(identity.getEditionDisplayName()), utf8(identity.getCompanyName()));
    // Without this, two empty names would satisfy the comparison above.
    EXPECT_GT(identity.getCompanyName().length(), 0);
    EXPECT_EQ(identity.isFulfillmentEnabled(), 0);
    EXPECT_EQ(identity.isOptionEnabled(), 1);
}

TEST(AppSoftwareTest, RentalEditionOfThisBuild) {
    FreshIdentity identity;
    identity.setProductName(u"QoPointOfSale");
    identity.setRentalEdition();
    identity.setFulfillmentEnabled(0);
    EXPECT_EQ(utf8(identity.getEditionName()), "QoRental");
    EXPECT_TRUE(identity.isRental());
    EXPECT_FALSE(identity.isRetail());
    EXPECT_EQ(utf8(identity.getEditionDisplayName()), "QoRental");
    // Still 1 although fulfillment was set to 0: the two flags are separate.
    EXPECT_EQ(identity.isOptionEnabled(), 1);
    identity.setFulfillmentEnabled(1);
    EXPECT_EQ(identity.isFulfillmentEnabled(), 1);
}

TEST(AppSoftwareTest, EditionTestsIgnoreCase) {
    using Test = bool (App_Software::*)() const;
    struct Case {
        const char16_t* name;
        Test test;
        const char* display;
    };
    // The display name has one fixed spelling, whatever case was set: QORETAIL shows as QoRetail.
    const Case cases[] = {
        {u"qorental", &App_Software::isRental, "QoRental"},
        {u"QORETAIL", &App_Software::isRetail, "QoRetail"},
        {u"QoWholesale", &App_Software::isWholesale, "QoWholesale"},
        {u"qosalon", &App_Software::isSalon, "QoSalon"},
        {u"QoRestaurant", &App_Software::isRestaurant, "QoRestaurant"},
        {u"qogasstation", &App_Software::isGasStation, "QoGasStation"},
        {u"QoJewelry", &App_Software::isJewelry, "QoJewelry"},
        {u"QOCELLULAR", &App_Software::isCellular, "QoCellular"},
    };
    const Test all[] = {&App_Software::isRental,     &App_Software::isRetail,     &App_Software::isWholesale,
                        &App_Software::isSalon,      &App_Software::isRestaurant, &App_Software::isGasStation,
                        &App_Software::isJewelry,    &App_Software::isCellular};
    for (const Case& c : cases) {
        FreshIdentity identity;
        identity.setEdition(c.name);
        // Each name must pass its own test and fail the other seven: "qosalon" is true for isSalon
        // alone.
        for (Test test : all) EXPECT_EQ((identity.*test)(), test == c.test) << utf8(qelString(c.name));
        EXPECT_EQ(utf8(identity.getEditionDisplayName()), c.display);
    }
    FreshIdentity unknown;
    // One letter longer than a known edition: the whole name has to match, not just its beginning.
    unknown.setEdition(u"QoRentals");
    EXPECT_FALSE(anyEditionTest(unknown));
    EXPECT_EQ(utf8(unknown.getEditionDisplayName()), utf8(unknown.getCompanyName()));
}

TEST(AppSoftwareTest, OneInstanceForTheRun) {
    App_Software& first = App_Software::getInstance();
    EXPECT_EQ(&first, &App_Software::getInstance());
    first.setProductName(u"Renamed");
    EXPECT_EQ(utf8(App_Software::getInstance().getProductName()), "Renamed");
    // The instance outlives this test, so later ones in the same process would see "Renamed".
    first.setProductName(u"QoPointOfSale");
}

}  // namespace

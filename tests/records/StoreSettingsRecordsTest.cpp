// Business settings, lookup lists, currency, carriers, restaurant type,
// payment methods and the gateway.

#include "foundation/qelCipher.h"
#include "records/BusinessSettings.h"
#include "records/GenericType.h"
#include "records/PaymentMethod.h"
#include "records/SMSCarrier.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Checks the store-wide settings records against a scratch database, mostly by writing through a
// record and then reading the raw column with SQL, so a fault in the record's own loading can't
// hide one in its saving. SetUp builds the seven tables the tests share. The tests then follow one
// pattern: save or load, damage or remove the row, and load again to see what is repaired, refused
// or made anew. Two of them switch the scratch database to location 2 to show that rows belong to
// one location.
class StoreSettingsRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the tables would be built on a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        build({&BusinessSettings::schema(), &GenericType::schema(), &CurrencyDenominations::schema(),
               &SMSCarrier::schema(), &RestaurantType::schema(), &PaymentMethod::schema(), &PaymentGateway::schema()});
    }
};

TEST_P(StoreSettingsRecordsTest, BusinessSettingsRowIsMadeOnceAndRepaired) {
    BusinessSettings s;
    ASSERT_TRUE(s.load());
    EXPECT_EQ(one("SELECT COUNT(*) FROM BusinessSettings"), "1");
    EXPECT_EQ(one("SELECT TelephoneMask FROM BusinessSettings"), "(###) ###-####");
    EXPECT_EQ(one("SELECT IsWaitingListEnabled FROM BusinessSettings"), "N");
    ASSERT_TRUE(s.load());
    EXPECT_EQ(one("SELECT COUNT(*) FROM BusinessSettings"), "1");
    // Each column gets a different kind of damage: blank, padded, half a date format, empty, lower
    // case. Only FridayEndHour is a valid change that must survive the load.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE BusinessSettings SET WeightUnit='   ', SizeUnit=' cm ', "
                                  "DateFormatPartOne='YEAR', DateFormatPartTwo='', TelephoneMask='', CurrencySymbol='', "
                                  "IsWaitingListEnabled='y', FridayEndHour='21'")));
    ASSERT_TRUE(s.load());
    EXPECT_EQ(ascii(s.WeightUnit), "LB");
    EXPECT_EQ(ascii(s.SizeUnit), "cm");
    // One empty part resets all three together. Filling only the gap would have kept YEAR in first
    // place.
    EXPECT_EQ(ascii(s.DateFormatPartOne) + ascii(s.DateFormatPartTwo) + ascii(s.DateFormatPartThree), "MONTHDAYYEAR");
    EXPECT_EQ(ascii(s.TelephoneMask), "(###) ###-####");
    // An empty currency symbol is a legal value and stays empty, unlike the empty telephone mask
    // above.
    EXPECT_EQ(ascii(s.CurrencySymbol), "");
    EXPECT_EQ(s.IsWaitingListEnabled, 1);
    // Days count from 1 for Sunday, so 6 is Friday, and index 2 is the end hour.
    EXPECT_EQ(ascii(s.hoursOfDay(6)[2]), "21");
    EXPECT_EQ(ascii(s.hoursOfDay(1)[0]), "10");
    qelString message;
    ASSERT_TRUE(s.save(message)) << ascii(message);
    EXPECT_EQ(one("SELECT IsWaitingListEnabled FROM BusinessSettings"), "Y");
    // Another location gets its own row.
    scratch.db.useLocation(u"2");
    // The same object is loaded again, so the 21 it held for Friday must give way to the new row's
    // default of 18.
    ASSERT_TRUE(s.load());
    EXPECT_EQ(ascii(s.hoursOfDay(6)[2]), "18");
    EXPECT_EQ(one("SELECT COUNT(*) FROM BusinessSettings"), "2");
}

TEST_P(StoreSettingsRecordsTest, LookupListsAndDenominations) {
    GenericType g;
    EXPECT_EQ(save(g), "TypeName cannot be null");
    g.TypeName = u"JobTitleType";
    ASSERT_EQ(save(g), "ok");
    EXPECT_TRUE(GenericType::remove(g.getUid()));
    // The removed row is really deleted here, as the count of 0 shows; carriers are only marked
    // inactive.
    EXPECT_FALSE(GenericType().loadByUid(g.getUid()));
    EXPECT_EQ(one("SELECT COUNT(*) FROM GenericType"), "0");

    CurrencyDenominations d;
    // Without a row, load fails but leaves the defaults usable, and it inserts nothing, unlike
    // BusinessSettings.
    EXPECT_FALSE(d.load());
    EXPECT_EQ(ascii(d.denomination(10)), "20.0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CurrencyDenominations"), "0");
    // The accessor returns a reference to the numbered field, counted from 1, so this sets
    // Denomination12.
    d.denomination(12) = u"200.00";
    ASSERT_EQ(save(d), "ok");
    // The second save must update the row the first one made, not add another.
    ASSERT_EQ(save(d), "ok");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CurrencyDenominations"), "1");
    CurrencyDenominations back;
    ASSERT_TRUE(back.load());
    EXPECT_EQ(ascii(back.Denomination12), "200.00");
    EXPECT_EQ(ascii(back.Denomination1), "0.01");
}

TEST_P(StoreSettingsRecordsTest, CarriersBuildSafeAddresses) {
    // Blank text counts as not set. A comma in the domain could add a second recipient and a line
    // break could start a new mail header, so both are refused, as is a comma in the prefix.
    struct Case {
        const char16_t *name, *prefix, *domain;
        std::string result;
    } cases[] = {
        {u"  Tel  ", u"", u"   ", "Domain name not set"},
        {u"   ", u"", u"sms.example.com", "Carrier name is not set"},
        {u"Tel", u"", u"sms.example.com,evil.example", "The e-mail domain is not a valid host name"},
        {u"Tel", u"", u"sms.example.com\r\nBcc: x@y", "The e-mail domain is not a valid host name"},
        {u"Tel", u"a,b", u"sms.example.com", "The prefix may hold only letters, digits and . - _ +"},
        {u"Tel", u"1", u"sms.example.com", "ok"},
    };
    SMSCarrier kept;
    for (const Case& c : cases) {
        SMSCarrier s;
        s.CarrierName = c.name;
        s.Prefix = c.prefix;
        s.EmailDomain = c.domain;
        EXPECT_EQ(save(s), c.result) << ascii(qelString(c.domain));
        // Only the last case is stored, so the isactive query at the end reads a single row.
        if (c.result == "ok") kept = s;
    }
    EXPECT_EQ(ascii(kept.CarrierName), "Tel");
    // Only the digits of the number are kept: 5551234567 after the prefix 1 gives 15551234567.
    // With no digits the address is empty, not a bare prefix at the domain.
    EXPECT_EQ(ascii(kept.textMessageAddress(u"(555) 123-4567, x@evil\r\n")), "15551234567@sms.example.com");
    EXPECT_EQ(ascii(kept.textMessageAddress(u"none")), "");
    EXPECT_TRUE(SMSCarrier::remove(kept.getUid()));
    EXPECT_FALSE(SMSCarrier().loadByUid(kept.getUid()));
    EXPECT_EQ(one("SELECT isactive FROM SMSCarrier"), "N");
}

TEST_P(StoreSettingsRecordsTest, RestaurantTypeKeepsOneMode) {
    {
        RestaurantType r;
        // There is no load call: constructing the record makes the row, and the next construction
        // finds it again.
        EXPECT_EQ(r.DinerAndDelivery, 1);
    }
    RestaurantType again;
    EXPECT_EQ(one("SELECT COUNT(*) FROM RestaurantType"), "1");
    EXPECT_EQ(one("SELECT DeliveryOnly FROM RestaurantType") + one("SELECT DinerOnly FROM RestaurantType") +
                  one("SELECT DinerAndDelivery FROM RestaurantType"),
              "NNY");
    // The later setter wins and clears the earlier mode, so only DinerOnly is stored as Y.
    again.setDeliveryOnly();
    again.setDinerOnly();
    ASSERT_EQ(save(again), "ok");
    EXPECT_EQ(one("SELECT DinerOnly FROM RestaurantType"), "Y");
    EXPECT_EQ(one("SELECT DeliveryOnly FROM RestaurantType"), "N");
    struct Case {
        const char *delivery, *diner, *both;
        // Only a row with no mode set falls back to diner and delivery. Two flags set at once are
        // read as they stand, as in the last case.
        int isDelivery, isDiner, isBoth;
    } cases[] = {{"N", "N", "N", 0, 0, 1}, {"", "", "", 0, 0, 1}, {"N", "y", "N", 0, 1, 0}, {"Y", "Y", "N", 1, 1, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(db().ExecuteSql(q("UPDATE RestaurantType SET DeliveryOnly=?, DinerOnly=?, DinerAndDelivery=?"),
                                    {qelSqlValue(q(c.delivery)), qelSqlValue(q(c.diner)), qelSqlValue(q(c.both))}));
        RestaurantType r;
        EXPECT_EQ(r.isDeliveryOnly(), c.isDelivery);
        EXPECT_EQ(r.isDinerOnly(), c.isDiner);
        EXPECT_EQ(r.DinerAndDelivery, c.isBoth);
    }
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE RestaurantType SET isactive='N'")));
    // An inactive row is not taken up again; a second one is made beside it.
    RestaurantType fresh;
    EXPECT_EQ(one("SELECT COUNT(*) FROM RestaurantType"), "2");
}

TEST_P(StoreSettingsRecordsTest, PaymentMethodsOnePerTypeExceptCards) {
    // The list must be emptied before it is filled, or the stale entry would make seven.
    std::vector<qelString> types = {u"stale"};
    ASSERT_TRUE(PaymentMethod::listPaymentTypes(types));
    ASSERT_EQ(types.size(), 6u);
    EXPECT_EQ(ascii(types.front()), "Cash");
    EXPECT_EQ(ascii(types.back()), "Other");
    EXPECT_EQ(ascii(PaymentMethod::nameForType(u"creditcard")), "Credit Card");
    // Cash has no name until a cash method is stored, while the card name is there without any
    // row. Once Petty Cash is saved, the same call returns that.
    EXPECT_EQ(ascii(PaymentMethod::nameForType(u"Cash")), "");
    PaymentMethod cash;
    EXPECT_EQ(save(cash), "Payment method name is not set");
    cash.Name = u"Petty Cash";
    EXPECT_EQ(save(cash), "Payment type must be set");
    cash.PaymentType = u"Cash";
    ASSERT_EQ(save(cash), "ok");
    // Saving derives the code from the name, in lower case and without the space.
    EXPECT_EQ(ascii(cash.Code), "pettycash");
    // The check for one method per type must not count the record itself, or no stored method
    // could be saved again.
    ASSERT_EQ(save(cash), "ok");
    PaymentMethod second;
    second.Name = u"More Cash";
    second.PaymentType = u"CASH";
    EXPECT_EQ(save(second), "A payment method for the selected payment type already exists");
    for (const char16_t* name : {u"Visa", u"Amex"}) {
        PaymentMethod card;
        card.Name = name;
        card.PaymentType = u"CreditCard";
        ASSERT_EQ(save(card), "ok");
    }
    PaymentMethod found;
    // Looking up the card type gives the general Credit Card entry, not Visa or Amex;
    // loadByPaymentType below reads a stored row instead.
    ASSERT_TRUE(PaymentMethod::findByType(u"creditcard", found));
    EXPECT_EQ(ascii(found.Name), "Credit Card");
    PaymentMethod stored;
    ASSERT_TRUE(stored.loadByPaymentType(u"CreditCard"));
    EXPECT_EQ(ascii(stored.Name), "Amex");
    EXPECT_TRUE(PaymentMethod::findCash(found));
    EXPECT_EQ(ascii(PaymentMethod::nameForType(u"Cash")), "Petty Cash");
    EXPECT_FALSE(PaymentMethod::remove(qelString()));
    EXPECT_TRUE(PaymentMethod::remove(cash.getUid()));
    EXPECT_FALSE(PaymentMethod::findCash(found));
    EXPECT_FALSE(PaymentMethod().loadByUid(cash.getUid()));
    // Removing Petty Cash frees its type, so the record refused earlier now saves.
    EXPECT_EQ(save(second), "ok");
    PaymentMethod blank;
    blank.Name = u"   ";
    blank.PaymentType = u"Other";
    ASSERT_EQ(save(blank), "ok");
    EXPECT_EQ(ascii(blank.Code), "");
}

TEST_P(StoreSettingsRecordsTest, TheLookupOfAPaymentMethodByTypeHasItsIndex) {
    // Each backend has its own catalogue. SQLite is searched by the text of the index's SQL;
    // MariaDB lists one row per indexed column, so 1 means a single index covers PaymentType.
    const std::string indexes =
        GetParam() == Backend::SQLite
            ? one("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'PaymentMethod' AND sql "
                  "LIKE '%PaymentType%'")
            : one("SELECT count(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND "
                  "TABLE_NAME = 'PaymentMethod' AND COLUMN_NAME = 'PaymentType'");
    EXPECT_EQ(indexes, "1");
}

TEST_P(StoreSettingsRecordsTest, GatewayCredentialsStayUnderTheCipher) {
    PaymentGateway g;
    EXPECT_FALSE(g.load());
    g.AccessTokenId = u"login-id";
    EXPECT_EQ(save(g), "Payment gateway code is not set");
    g.Code = u"Authorize.Net";
    g.AccessPassword = u"tx-key";
    g.IsTestAccount = 1;
    ASSERT_EQ(save(g), "ok");
    // Saving twice shows that the record keeps its plain text in memory: if the first save had
    // left the encrypted text there, this one would encrypt it again and a single decryption below
    // would not give login-id.
    ASSERT_EQ(save(g), "ok");
    EXPECT_EQ(ascii(g.AccessTokenId), "login-id");
    qelString stored = q(one("SELECT AccessTokenId FROM PaymentGateway"));
    EXPECT_NE(ascii(stored), "login-id");
    EXPECT_EQ(ascii(decryptText(stored)), "login-id");
    PaymentGateway back;
    ASSERT_TRUE(back.load());
    EXPECT_EQ(ascii(back.AccessPassword), "tx-key");
    EXPECT_EQ(back.IsTestAccount, 1);
    // A location without its own row has no gateway, never another's.
    scratch.db.useLocation(u"2");
    // The object still holds the first location's credentials, so a failed load has to clear them
    // as well as return false.
    EXPECT_FALSE(back.load());
    EXPECT_TRUE(back.Code.isEmpty());
    EXPECT_TRUE(back.AccessTokenId.isEmpty());
}

RECORDS_TEST_BACKENDS(StoreSettingsRecordsTest);

}  // namespace

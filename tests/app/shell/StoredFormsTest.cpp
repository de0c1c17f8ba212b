// The older sensitive rows the schema build turns into today's stored forms:
// card numbers, expiry and holder on file, full certificate numbers and
// reversible passwords.

#include "app/shell/SchemaBuild.h"
#include "foundation/qelCipher.h"
#include "records/AdminLogin.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "records/Employee.h"
#include "records/GiftCertificate.h"
#include "records/OrderHeader.h"
#include "records/SaleLookups.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

class StoredFormsTest : public BuiltDatabaseTest {
protected:
    // The stored bytes of a value of the row whose key is key ("?" for key itself).
    std::string hexOf(const char* column, const char* table, const char16_t* key) {
        const std::string where = std::string(table) == "DUAL" ? "" : " WHERE qeluid = ?";
        return dbtest::scalar(database.db(), "SELECT HEX(" + std::string(column) + ") FROM " + table + where,
                              {qelSqlValue(qelString(key))});
    }
};

// Rows as older builds stored them: full card numbers, expiry and holder on
// file, a full certificate number, and reversible passwords.
TEST_P(StoredFormsTest, TheBuildTurnsOlderSensitiveRowsIntoTodaysStoredForms) {
    ASSERT_TRUE(build());
    auto cipher = [](const char16_t* plain) {
        qelString text(plain);
        return encryptText(text);
    };
    const qelString rows[][2] = {
        {u"INSERT INTO Customer (qeluid, locationid, isactive, FirstName, CreditCardNumber, CreditCardExpiration, "
         u"CreditCardOwnerName) VALUES ('c1', '1', 'Y', 'Ann', '4111-1111-1111-1234', '09/31', 'ANN LEE')",
         {}},
        {u"INSERT INTO OrderPayment (qeluid, locationid, isactive, PaymentType, PaymentAmount, PaymentReferenceNo) "
         u"VALUES ('p1', '1', 'Y', 'CreditCard', 10, ?)",
         cipher(u"5500 0000 0000 0004")},
        {u"INSERT INTO OrderPayment (qeluid, locationid, isactive, PaymentType, PaymentAmount, PaymentReferenceNo) "
         u"VALUES ('p2', '1', 'Y', ?, 5, ?)",
         SaleLookups::giftCardType()},
        {u"INSERT INTO GiftCertificate (qeluid, locationid, isactive, CertificateNumber, PurchaseValue, Value) "
         u"VALUES ('g1', '1', 'Y', '7000111122', 20, 20)",
         {}},
        {u"INSERT INTO Employee (qeluid, locationid, isactive, FirstName, LastName, UserName, Password) "
         u"VALUES ('e1', '1', 'Y', 'Old', 'Timer', 'oldtimer', ?)",
         cipher(u"Old-Pass-9")},
        {u"INSERT INTO AdminLogin (qeluid, locationid, isactive, UserName, Password) VALUES ('a1', '1', 'Y', 'ADMIN', ?)",
         cipher(u"Adm-Old-3")},
    };
    for (const auto& r : rows) {
        qelSqlParams params;
        if (!r[1].isEmpty()) params.emplace_back(r[1]);
        if (r[0].contains(u"'p2'")) params.emplace_back(cipher(u"7000111122"));
        ASSERT_TRUE(database.db().ExecuteSql(r[0], params)) << ascii(r[0]) << ": " << database.lastError();
    }
    ASSERT_TRUE(build());

    EXPECT_EQ(raw("SELECT CreditCardNumber FROM Customer"), "1234");
    EXPECT_EQ(raw("SELECT CreditCardExpiration FROM Customer"), "");
    EXPECT_EQ(raw("SELECT CreditCardOwnerName FROM Customer"), "");
    auto reference = [this](const char* key) {
        qelString text = q(raw(std::string("SELECT PaymentReferenceNo FROM OrderPayment WHERE qeluid = '") + key + "'"));
        return ascii(decryptText(text));
    };
    EXPECT_EQ(reference("p1"), "0004");
    EXPECT_EQ(raw("SELECT CardBrand FROM OrderPayment WHERE qeluid = 'p1'"), "MasterCard");
    EXPECT_EQ(reference("p2"), "1122");
    EXPECT_EQ(raw("SELECT CertificateNumber FROM GiftCertificate"), "1122");
    GiftCertificate certificate;
    ASSERT_TRUE(certificate.loadByCertificateNumber(u"7000111122"));
    double used = 0;
    ASSERT_TRUE(certificate.getAmountUsed(used));
    EXPECT_EQ(used, 5.0) << "the payment still finds its certificate";
    for (const char* table : {"Employee", "AdminLogin"}) {
        EXPECT_EQ(raw(std::string("SELECT Password FROM ") + table), "") << table;
        EXPECT_EQ(raw(std::string("SELECT PasswordHash FROM ") + table).rfind("$argon2id$", 0), 0u) << table;
    }
    EXPECT_TRUE(Employee::verifyPassword(u"oldtimer", u"OLD-PASS-9"));
    bool usingDefault = true;
    EXPECT_TRUE(AdminLogin::verifyPassword(u"adm-old-3", usingDefault));
    EXPECT_FALSE(usingDefault);
}

// Names that the MariaDB driver stored with a NUL added for each character
// such as Ú or Ø, as older builds bound them: the next start takes the NULs
// off and says so in the log.
TEST_P(StoredFormsTest, AStartMendsTextsStoredWithNulsAtTheirEnd) {
    if (GetParam() != dbtest::Backend::MariaDB) GTEST_SKIP() << "only that driver added them";
    ASSERT_TRUE(build());
    const std::pair<const char16_t*, int> cut[] = {{u"Úrsula", 1}, {u"Søren Ørsted", 1}, {u"Ûlle Ùna", 2}};
    for (const auto& [name, nuls] : cut) {
        qelString end;
        for (int i = 0; i < nuls; ++i) end += u", CHAR(0 USING utf8mb4)";
        ASSERT_TRUE(database.db().ExecuteSql(u"INSERT INTO Customer (qeluid, locationid, isactive, FirstName, LastName) "
                                             u"VALUES (?, '1', 'Y', CONCAT(?" + end + u"), 'Öst')",
                                             {qelString(name), qelString(name)}))
            << database.lastError();
    }
    ASSERT_TRUE(database.db().ExecuteSql(u"INSERT INTO Supplier (qeluid, locationid, isactive, Name) VALUES "
                                         u"('s1', '1', 'Y', CONCAT('Ø Gems', CHAR(0 USING utf8mb4)))"));
    ASSERT_TRUE(database.db().ExecuteSql(u"INSERT INTO Supplier (qeluid, locationid, isactive, Name) VALUES "
                                         u"('s2', '1', 'Y', 'Plain')"));
    mendStoredTexts(database.db());
    for (const auto& [name, nuls] : cut) {
        Customer c;
        ASSERT_TRUE(c.loadByUid(name));
        EXPECT_EQ(c.FirstName.view(), std::u16string_view(name));
        EXPECT_EQ(hexOf("FirstName", "Customer", name), hexOf("?", "DUAL", name));
    }
    EXPECT_EQ(raw("SELECT HEX(Name) FROM Supplier WHERE qeluid = 's1'"), "C3982047656D73");
    EXPECT_EQ(raw("SELECT Name FROM Supplier WHERE qeluid = 's2'"), "Plain");
    const std::string log = readFile(getApplication().getLogFilePath().toUtf8());
    for (const char* said : {"Texts stored with NUL characters at their end were mended (table: rows): ",
                             "Customer: 3", "Supplier: 1"})
        EXPECT_NE(log.find(said), std::string::npos) << said << " in " << log;
    // Nothing is left to mend at the start after.
    mendStoredTexts(database.db());
    EXPECT_EQ(readFile(getApplication().getLogFilePath().toUtf8()), log);
}

// Only the NULs at a text's end are the driver's: one inside a text is the
// text's own and stays (the hex is what the server holds after the mend).
TEST_P(StoredFormsTest, TheMendTakesOffOnlyTheNulsAtTheEndOfAText) {
    if (GetParam() != dbtest::Backend::MariaDB) GTEST_SKIP() << "only that driver added them";
    ASSERT_TRUE(build());
    const std::string nul = "CHAR(0 USING utf8mb4)";
    const struct {
        std::string key, parts, mended;
    } cases[] = {
        {"s1", "'Ab', " + nul + ", 'c', " + nul, "41620063"},
        {"s2", "'Ab', " + nul + ", " + nul, "4162"},
        {"s3", nul + ", 'Ab', " + nul, "004162"},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(database.db().ExecuteSql(dbtest::q("INSERT INTO Supplier (qeluid, locationid, isactive, Name) "
                                                       "VALUES ('" + c.key + "', '1', 'Y', CONCAT(" + c.parts + "))")))
            << database.lastError();
    mendStoredTexts(database.db());
    for (const auto& c : cases)
        EXPECT_EQ(raw("SELECT HEX(Name) FROM Supplier WHERE qeluid = '" + c.key + "'"), c.mended) << c.parts;
}

// The mend is an upgrade step: once it ran it is recorded, and the starts
// after it scan nothing (a NUL-ended text written since stays as it is). A
// database of an older build, without the record's table, gets the table
// with the mend.
TEST_P(StoredFormsTest, TheMendRunsOnceAndIsRecordedAsRan) {
    if (GetParam() != dbtest::Backend::MariaDB) GTEST_SKIP() << "only that driver added them";
    ASSERT_TRUE(build());
    auto storeEndedByNul = [&](const std::string& key) {
        return database.db().ExecuteSql(dbtest::q("INSERT INTO Supplier (qeluid, locationid, isactive, Name) VALUES ('" +
                                                  key + "', '1', 'Y', CONCAT('A', CHAR(0 USING utf8mb4)))"));
    };
    auto stored = [&](const std::string& key) { return raw("SELECT HEX(Name) FROM Supplier WHERE qeluid = '" + key + "'"); };
    const std::string ran = "SELECT COUNT(*) FROM UpgradeStep WHERE StepName = 'TextsEndedByNulsMended'";
    ASSERT_TRUE(storeEndedByNul("before"));
    mendStoredTexts(database.db());
    EXPECT_EQ(stored("before"), "41");
    EXPECT_EQ(raw(ran), "1");
    ASSERT_TRUE(storeEndedByNul("after"));
    mendStoredTexts(database.db());
    EXPECT_EQ(stored("after"), "4100") << "the step ran again";
    EXPECT_EQ(raw(ran), "1");

    ASSERT_TRUE(database.db().ExecuteSql(u"DROP TABLE UpgradeStep"));
    mendStoredTexts(database.db());
    EXPECT_EQ(stored("after"), "41");
    EXPECT_EQ(raw(ran), "1");
}

// A file of an older build has no columns for an order's table and guests:
// the start adds them, once, and its orders read as they did (no table
// kept); a table and guests stored since stay at the next start. A new
// database, not built yet, gets no table from it: it stays empty for the
// first start's build.
TEST_P(StoredFormsTest, AnOlderFilesOrdersReadAsTheyDidOnceTheStartAddsTheirTableColumns) {
    addNewColumns(database.db());
    for (const char16_t* table : {u"OrderHeader", u"UpgradeStep"})
        EXPECT_TRUE(database.db().ListColumns(table).empty()) << ascii(qelString(table));
    ASSERT_TRUE(build());
    for (const char16_t* column : {u"TableID", u"TableName", u"GuestCount"})
        ASSERT_TRUE(database.db().ExecuteSql(qelString(u"ALTER TABLE OrderHeader DROP COLUMN ") + column))
            << database.lastError();
    ASSERT_TRUE(database.db().ExecuteSql(u"INSERT INTO OrderHeader (qeluid, locationid, isactive, OrderDate, CustomerID, "
                                         u"OrderType, OrderStatus, OrderTotal) VALUES ('o1', '1', 'Y', '20261230', 'c1', 'DineIn', "
                                         u"'Settled', 25.92)"))
        << database.lastError();
    addNewColumns(database.db());
    OrderHeader old;
    ASSERT_TRUE(old.loadByUid(u"o1"));
    EXPECT_EQ(old.CustomerID.toUtf8() + " " + old.OrderType.toUtf8() + " " + old.OrderStatus.toUtf8(),
              "c1 DineIn Settled");
    EXPECT_DOUBLE_EQ(old.OrderTotal, 25.92);
    EXPECT_EQ(old.TableName.toUtf8() + "|" + std::to_string(old.GuestCount), "|0");
    EXPECT_EQ(raw("SELECT COUNT(*) FROM UpgradeStep WHERE StepName = 'OrderHeaderTableColumns'"), "1");
    ASSERT_TRUE(database.db().ExecuteSql(u"UPDATE OrderHeader SET TableName = '7', GuestCount = 2 WHERE qeluid = 'o1'"))
        << database.lastError();
    addNewColumns(database.db());
    OrderHeader again;
    ASSERT_TRUE(again.loadByUid(u"o1"));
    EXPECT_EQ(again.TableName.toUtf8() + "|" + std::to_string(again.GuestCount), "7|2");
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredFormsTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace

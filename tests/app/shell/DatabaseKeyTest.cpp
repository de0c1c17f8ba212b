// The database's cipher key: a key of its own in qelCipher.key when it is
// first built, the check that keeps a terminal with another key out, and the
// move of a database under the built-in key to a key of its own.

#include <filesystem>
#include <fstream>

#include "app/shell/CompanyHeader.h"
#include "app/shell/DatabaseKey.h"
#include "app/shell/SchemaBuild.h"
#include "db/qelLocationFile.h"
#include "foundation/qelServices.h"
#include "foundation/qelCipher.h"
#include "records/GiftCertificate.h"
#include "records/KeyedLookupHash.h"
#include "records/PaymentMethod.h"
#include "records/StoredDataUpgrade.h"
#include "records/qelTableSchema.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

class DatabaseKeyTest : public BuiltDatabaseTest {
protected:
    static qelString underBuiltIn(const qelString& plain) {
        return StringCipher(qelCipherKey::builtIn()).encrypted(plain);
    }
    std::string keyFile() const { return folders.file("qelCipher.key"); }
    // Another terminal: the same application folder read afresh.
    void restartTerminal() {
        getApplication().setFolders(q(folders.folder.path), q(folders.file("images")), q(folders.file("QoRental.ini")));
    }
};

TEST_P(DatabaseKeyTest, ANewDatabaseGetsAKeyOfItsOwnAndATerminalWithAnotherKeyIsRefused) {
    ASSERT_TRUE(build());
    ASSERT_TRUE(std::filesystem::exists(keyFile()));
    EXPECT_EQ(std::filesystem::status(keyFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readFile(keyFile()).size(), 33u) << "32 hexadecimal digits and a line end";
    EXPECT_FALSE(cipherKeyIsBuiltIn());
    PaymentGateway gateway;
    gateway.Code = u"gw";
    gateway.AccessPassword = u"Gw-Secret-1";
    qelString message;
    ASSERT_TRUE(gateway.save(message)) << ascii(message);
    EXPECT_NE(raw("SELECT AccessPassword FROM PaymentGateway"), ascii(underBuiltIn(u"Gw-Secret-1")))
        << "the built-in key opens nothing";
    qelString problem;
    EXPECT_TRUE(checkDatabaseKey(database.db(), problem)) << ascii(problem);

    const std::string key = readFile(keyFile());
    struct Case {
        const char* file;  // null: no key file
        const char* says;
    } cases[] = {{nullptr, "is missing"}, {"00112233445566778899aabbccddeeff\n", "holds another cipher key"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::filesystem::remove(keyFile());
        if (c.file) writeFile(keyFile(), c.file);
        restartTerminal();
        EXPECT_FALSE(checkDatabaseKey(database.db(), problem));
        EXPECT_NE(ascii(problem).find(c.says), std::string::npos) << ascii(problem);
        EXPECT_NE(ascii(problem).find("Copy the file qelCipher.key from the application folder of the first terminal"),
                  std::string::npos);
        qelString error;
        EXPECT_FALSE(buildSchema(database.db(), error)) << "nor does a rebuild go on with another key";
    }
    writeFile(keyFile(), key);
    restartTerminal();
    EXPECT_TRUE(checkDatabaseKey(database.db(), problem));
    PaymentGateway again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(ascii(again.AccessPassword), "Gw-Secret-1");
}

// A database built while the built-in key was in use (no application
// folder) keeps its values under that key; its next build moves every one
// of them, and the certificates' hashes, to a key of its own.
TEST_P(DatabaseKeyTest, ADatabaseUnderTheBuiltInKeyIsMovedToAKeyOfItsOwnAtItsNextBuild) {
    getApplication().setFolders(qelString(), qelString(), qelString());
    ASSERT_TRUE(build());
    ASSERT_TRUE(cipherKeyIsBuiltIn());
    qelString message;
    PaymentGateway gateway;
    gateway.Code = u"gw";
    gateway.AccessTokenId = u"Gw-Login-7";
    ASSERT_TRUE(gateway.save(message)) << ascii(message);
    GiftCertificate certificate;
    certificate.CertificateNumber = u"4000123456";
    certificate.CustomerID = u"c1";
    certificate.IssuedToName = u"Zoë";
    certificate.PurchaseValue = 25;
    ASSERT_TRUE(certificate.save(message)) << ascii(message);
    const qelString builtInHash = KeyedLookupHash::of(u"4000123456");
    CompanyHeader header;
    header.companyName = u"Corner Shop";
    header.city = u"Springfield";
    ASSERT_TRUE(saveCompanyHeader(database.db(), header));
    ASSERT_EQ(raw("SELECT AccessTokenId FROM PaymentGateway"), ascii(underBuiltIn(u"Gw-Login-7")));

    restartTerminal();
    ASSERT_TRUE(build());
    EXPECT_TRUE(std::filesystem::exists(keyFile()));
    EXPECT_FALSE(cipherKeyIsBuiltIn());
    EXPECT_NE(raw("SELECT AccessTokenId FROM PaymentGateway"), ascii(underBuiltIn(u"Gw-Login-7")));
    EXPECT_NE(raw("SELECT companyname FROM BusinessProfile"), ascii(underBuiltIn(u"Corner Shop")));
    EXPECT_NE(raw("SELECT CertificateNumberHash FROM GiftCertificate"), ascii(builtInHash))
        << "the number can no longer be found by trying numbers under the built-in key";

    // Another start on the same folder reads all of it.
    restartTerminal();
    qelString problem;
    ASSERT_TRUE(checkDatabaseKey(database.db(), problem)) << ascii(problem);
    PaymentGateway loaded;
    ASSERT_TRUE(loaded.load());
    EXPECT_EQ(ascii(loaded.AccessTokenId), "Gw-Login-7");
    GiftCertificate found;
    EXPECT_TRUE(found.loadByCertificateNumber(u"4000123456"));
    EXPECT_EQ(ascii(found.CertificateNumber), "3456");
    CompanyHeader again;
    loadCompanyHeader(database.db(), again);
    EXPECT_EQ(ascii(again.companyName), "Corner Shop");
    EXPECT_EQ(ascii(again.city), "Springfield");
}

// A location file is written under the built-in key wherever it was made:
// a database with a key of its own takes it all the same, and stores it under
// its own key; a refused location is shown with the database's reason.
TEST_P(DatabaseKeyTest, ALocationFileImportsIntoADatabaseWithAKeyOfItsOwn) {
    ASSERT_TRUE(build());
    ASSERT_FALSE(cipherKeyIsBuiltIn());
    auto locationFile = [this](const std::string& name, const std::string& address) {
        std::string bytes(qelLocationFile::FileSize, '\0');
        auto put = [&bytes](int offset, const std::string& plain) {
            const qelString text = underBuiltIn(qelString::fromUtf8(plain));
            for (int i = 0; i < text.length(); ++i) {
                bytes[static_cast<size_t>(offset + 2 * i)] = static_cast<char>(text.charAt(i) & 0xff);
                bytes[static_cast<size_t>(offset + 2 * i + 1)] = static_cast<char>(text.charAt(i) >> 8);
            }
        };
        const std::pair<int, std::string> slots[] = {{0, "QXLRDST"},  {200, "2"},        {300, "Corner Shop"},
                                                     {810, address}, {1210, "Suite 4"}, {1610, "(555) 010-2000"},
                                                     {1810, "two@example.com"}, {2710, "qxlrden"}};
        for (const auto& slot : slots) put(slot.first, slot.second);
        writeFile(folders.file(name), bytes);
        return q(folders.file(name));
    };
    std::vector<std::string> shown;
    messageServices().messageBox = [&](qelComponent*, const qelString& text, const qelString& title, int) {
        shown.push_back(ascii(title) + ": " + ascii(text));
        return 3;
    };
    EXPECT_TRUE(importLocationFile(database.db(), locationFile("store.lfd", "12 Elm St")));
    EXPECT_FALSE(importLocationFile(database.db(), locationFile("blank.lfd", "")));
    EXPECT_FALSE(importLocationFile(database.db(), q(folders.file("missing.lfd"))));
    messageServices() = qelMessageServices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Error importing selected file: locationnumber, companyname, and address cannot be blank");
    std::vector<BusinessLocation> locations;
    database.db().ListBusinessLocations(locations);
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(ascii(locations[1].locationNumber), "2");
    EXPECT_EQ(ascii(locations[1].address), "12 Elm St");
    EXPECT_NE(raw("SELECT address FROM BusinessLocation"), ascii(underBuiltIn(u"12 Elm St")));
}

// The move to a new key reaches every table the build makes: none is left
// with values under the old key.
TEST_P(DatabaseKeyTest, TheMoveToANewKeyKnowsEveryTableOfTheBuild) {
    ASSERT_TRUE(build());
    std::vector<std::string> known;
    for (const qelTableSchema* t : StoredDataUpgrade::recordTables()) known.push_back(ascii(t->name()));
    for (const qelString& table : database.db().ListTables()) {
        if (table.startsWith(u"sqlite_", false) || qelDatabase::IsCompanyTable(table)) continue;
        bool found = false;
        for (const std::string& k : known) found = found || table.equalsNoCase(q(k));
        EXPECT_TRUE(found) << ascii(table);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseKeyTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace

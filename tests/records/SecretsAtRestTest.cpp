// After employees, the administrator, customers and the gateway are saved
// and logins tried, no password, full card number or gateway credential
// stands in clear text in the database's files or the log.

#include <fstream>
#include <iterator>

#include "foundation/qelApplication.h"
#include "records/AdminLogin.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/PaymentMethod.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Saves one record of each kind holding a secret into a scratch SQLite database, then searches the
// raw bytes of the scratch folder for those secrets. everyFile joins the files into one string,
// and encodings gives the forms in which a text could stand there. The data folder lies inside the
// scratch folder, so what is written under it is searched too.
std::string everyFile(const std::string& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // Stream-buffer iterators on a binary stream keep zero bytes and white space, which a
        // formatted read would drop.
        all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
}

// The text as UTF-8 and as UTF-16 in both byte orders.
std::vector<std::string> encodings(const std::string& text) {
    std::string little, big;
    // Pairing each char with a zero byte gives UTF-16 for ASCII text only: "A" becomes 41 00 and
    // 00 41.
    for (char c : text) {
        little += c;
        little += '\0';
        big += '\0';
        big += c;
    }
    return {text, little, big};
}

TEST(SecretsAtRest, NothingSecretInTheDatabaseFilesOrTheLog) {
    dbtest::Scratch scratch(Backend::SQLite);
    OPEN_SCRATCH(scratch);
    qelRecordStore::useDatabase(&scratch.db);
    qelSecuritySettings::setHashCost(1, 64 * 1024);
    std::string data = scratch.folder.path + "/data";
    getApplication().setFolders(q(data), q(data + "/images"), q(data + "/settings.ini"));
    qelString report;
    ASSERT_TRUE(createSettingsAndPeopleSchema(&scratch.db, report)) << ascii(report);

    // The card number is saved with its spaces; the form without them is searched for as well, in
    // case it is stored as bare digits. The seventh entry is the default employee password, which
    // the employee saved without a password brings in.
    const std::vector<std::string> secrets = {"Pw-Employee-7731", "Pw-Admin-5512", "4111111111111234",
                                              "4111 1111 1111 1234", "Gw-Login-8841", "Gw-Key-2093",
                                              "quimbrel", "09/31"};
    qelString message;
    Employee e;
    e.FirstName = u"Sec";
    e.LastName = u"Ret";
    e.LocationNumber = u"1";
    e.UserName = u"secret";
    e.Password = q(secrets[0]);
    ASSERT_TRUE(e.save(message)) << ascii(message);
    Employee withDefault;
    withDefault.FirstName = u"Def";
    withDefault.LastName = u"Ault";
    withDefault.LocationNumber = u"1";
    ASSERT_TRUE(withDefault.save(message)) << ascii(message);
    AdminLogin admin;
    admin.Password = q(secrets[1]);
    ASSERT_TRUE(admin.save(message)) << ascii(message);
    Customer c;
    c.FirstName = u"Card";
    c.LastName = u"Owner";
    c.CreditCardNumber = q(secrets[3]);
    c.CreditCardExpiration = q(secrets[7]);
    ASSERT_TRUE(c.save(message)) << ascii(message);
    PaymentGateway g;
    g.Code = u"Authorize.Net";
    g.AccessTokenId = q(secrets[4]);
    g.AccessPassword = q(secrets[5]);
    ASSERT_TRUE(g.save(message)) << ascii(message);
    EXPECT_TRUE(Employee::verifyPassword(u"secret", q(secrets[0])));
    EXPECT_FALSE(Employee::verifyPassword(u"secret", q(secrets[1])));
    bool usingDefault = false;
    EXPECT_TRUE(AdminLogin::verifyPassword(q(secrets[1]), usingDefault));
    // Copies what it can of the write-ahead log into the main database file without waiting for
    // readers.
    ASSERT_TRUE(scratch.db.ExecuteSql(q("PRAGMA wal_checkpoint(PASSIVE)")));

    std::string files = everyFile(scratch.folder.path);
    // Without this check an empty or unread folder would pass the search below.
    bool read = false;  // the files were read: a stored value is there
    for (const std::string& form : encodings("Authorize.Net")) read = read || files.find(form) != std::string::npos;
    ASSERT_TRUE(read);
    for (const std::string& secret : secrets)
        for (const std::string& form : encodings(secret))
            EXPECT_EQ(files.find(form), std::string::npos) << secret;
    // The store holds a pointer to a database that ends with this test.
    qelRecordStore::useDatabase(nullptr);
    qelSecuritySettings::reset();
}

}  // namespace

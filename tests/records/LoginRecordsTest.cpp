// Employees, their rights and the administrator login on both databases.

#include "foundation/qelApplication.h"
#include "foundation/qelCipher.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/qelSecuritySettings.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Checks the employee, rights and administrator login records through their own save, load and
// verify calls, then reads the columns with plain SQL to see what was really stored. SetUp builds
// the three tables in a scratch database, and employee() makes an unsaved record that each test
// alters. Several tests change state outside the tables: the location of scratch.db, the
// application's current user, the rights held by CurrentUserRights, and the hash cost setting.
// Where the user or the cost is changed, the test puts it back at its end. The rights are read
// anew after each change of user only because forget() is called first.
class LoginRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so control
        // still arrives here; without this test the tables would be built on a database that may
        // not have been opened.
        if (IsSkipped() || HasFatalFailure()) return;
        build({&Employee::schema(), &EmployeePermissions::schema(), &AdminLogin::schema()});
    }
    // The record is not saved yet and has no password. With the default empty user name a save
    // makes one up from the first and last name.
    Employee employee(const char16_t* first, const char16_t* last, const char16_t* user = u"") {
        Employee e;
        e.FirstName = first;
        e.LastName = last;
        e.LocationNumber = u"1";
        e.UserName = user;
        return e;
    }
};

// The rows run in the order of the checks: each gets one field further than the one before. A
// single space counts as a first name, while the location number is trimmed before its check, so
// three spaces are refused and " 7 " is stored as "7". The trimmed text is left in the record even
// when the save fails.
TEST_P(LoginRecordsTest, EmployeeChecksInOrder) {
    struct Case {
        const char16_t *first, *last, *location;
        std::string result, locationAfter;
    } cases[] = {
        {u"", u"", u"1", "First name is not set", "1"},
        {u" ", u"", u"1", "Last name is not set", "1"},
        {u"A", u"B", u"   ", "Location number is not set", ""},
        {u"A", u"B", u" 7 ", "ok", "7"},
    };
    for (const Case& c : cases) {
        Employee e = employee(c.first, c.last);
        e.LocationNumber = c.location;
        EXPECT_EQ(save(e), c.result);
        EXPECT_EQ(ascii(e.LocationNumber), c.locationAfter);
    }
    // Of the four cases only the last was accepted, so a refused save has left no row.
    EXPECT_EQ(one("SELECT COUNT(*) FROM Employee"), "1");
}

TEST_P(LoginRecordsTest, HostileTextsAreStoredAsGiven) {
    const char16_t* names[] = {u"O'Brien", u"back\\", u"x' OR '1'='1", u"\"quoted\""};
    for (const char16_t* name : names) {
        // The same text serves as first, last and user name, so it travels through the insert and
        // through the lookup by user name. A quote spliced into the SQL would break one of them or
        // match another row.
        Employee e = employee(name, name, name);
        ASSERT_EQ(save(e), "ok");
        Employee back;
        ASSERT_TRUE(back.loadByUserName(qelString(name)));
        EXPECT_EQ(back.LastName, qelString(name));
    }
    // 500 characters against a column of 40: the save refuses the text and names the column
    // instead of cutting it short.
    Employee longName = employee(std::u16string(500, u'n').c_str(), u"x");
    EXPECT_EQ(save(longName), "FirstName is too long: at most 40 characters");
}

TEST_P(LoginRecordsTest, DuplicatesAndUserNames) {
    Employee a = employee(u"John", u"Smith", u"jsmith");
    a.AddressLine1 = u"1 Main St";
    ASSERT_EQ(save(a), "ok");
    // The user name differs from the first employee's, so the refusal can only come from the equal
    // name and address. Clearing checkForDuplicates lets the very same record through.
    Employee same = employee(u"John", u"Smith", u"other");
    same.AddressLine1 = u"1 Main St";
    EXPECT_EQ(save(same), "Record Already Exists");
    same.checkForDuplicates = 0;
    EXPECT_EQ(save(same), "ok");
    // User names are compared without regard to case: "JSMITH" collides with the stored "jsmith",
    // although the first name and so the person differ.
    Employee taken = employee(u"Jane", u"Smith", u"JSMITH");
    EXPECT_EQ(save(taken), "This user name is already taken by another employee");
    Employee admin = employee(u"Al", u"Admin", u"admin");
    EXPECT_EQ(save(admin), "The user name ADMIN is reserved");
    // Saving an employee again keeps its own name; an empty name is made
    // from the names.
    EXPECT_EQ(save(a), "ok");
    // The made-up user name is the first letter of the first name followed by the last name: Mary
    // Jones gives MJones.
    Employee unnamed = employee(u"Mary", u"Jones");
    EXPECT_EQ(save(unnamed), "ok");
    EXPECT_EQ(ascii(unnamed.UserName), "MJones");
    // The database refuses a second name too.
    EXPECT_FALSE(db().ExecuteSql(q("UPDATE Employee SET UserName='MJONES' WHERE UserName='other'")));
}

TEST_P(LoginRecordsTest, PasswordsAreHashedAndVerified) {
    Employee e = employee(u"Ann", u"Lee", u"alee");
    e.Password = u"Secret9";
    ASSERT_EQ(save(e), "ok");
    // The save empties the typed password in the record once it is hashed, so the plain text does
    // not stay in memory with the employee or reach the Password column.
    EXPECT_TRUE(e.Password.isEmpty());
    std::string stored = one("SELECT PasswordHash FROM Employee");
    // rfind with position 0 matches only at the start of the text, so this asks whether the stored
    // value begins with the Argon2id prefix.
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;
    EXPECT_EQ(one("SELECT Password FROM Employee"), "");
    Employee loaded;
    // Both the user name and the password are matched in any case: the password was set as
    // "Secret9" and "sECRET9" opens it. The optional third argument receives the employee who
    // logged in.
    EXPECT_TRUE(Employee::verifyPassword(u"ALEE", u"sECRET9", &loaded));
    EXPECT_EQ(ascii(loaded.FirstName), "Ann");
    EXPECT_TRUE(loaded.Password.isEmpty());
    // A leading part of the password, an unknown user and a pair of empty texts are each refused.
    EXPECT_FALSE(Employee::verifyPassword(u"alee", u"Secret"));
    EXPECT_FALSE(Employee::verifyPassword(u"nobody", u"Secret9"));
    EXPECT_FALSE(Employee::verifyPassword(u"", u""));
    // A save without a new password keeps the old one.
    loaded.Telephone = u"555";
    // The loaded record has an empty Password, which the save takes as "unchanged" and not as a
    // new empty password.
    ASSERT_EQ(save(loaded), "ok");
    EXPECT_TRUE(Employee::verifyPassword(u"alee", u"secret9"));
    loaded.Password = u"Other1";
    ASSERT_EQ(save(loaded), "ok");
    EXPECT_FALSE(Employee::verifyPassword(u"alee", u"secret9"));
    EXPECT_TRUE(Employee::verifyPassword(u"alee", u"other1"));
    // A new employee without a password gets the default one.
    Employee fresh = employee(u"Bo", u"Ng", u"bng");
    ASSERT_EQ(save(fresh), "ok");
    EXPECT_TRUE(Employee::verifyPassword(u"bng", u"QUIMBREL"));
}

// A login whose stored hash was made at another cost than the current one
// stores it anew at the current cost; a failed one changes nothing.
TEST_P(LoginRecordsTest, AHashAtAnotherCostIsMadeAgainAtTheCurrentCostByALogin) {
    Employee e = employee(u"Ann", u"Lee", u"alee");
    e.Password = u"Secret9";
    ASSERT_EQ(save(e), "ok");
    AdminLogin admin;
    admin.Password = u"Adm1n";
    qelString message;
    ASSERT_TRUE(admin.save(message)) << ascii(message);
    const std::string employeeHash = one("SELECT PasswordHash FROM Employee");
    const std::string adminHash = one("SELECT PasswordHash FROM AdminLogin");
    const unsigned long long ops = qelSecuritySettings::hashOpsLimit();
    // Only the operations count moves, by one, and the memory stays the same. A remade hash can
    // therefore be told by its "t=" part alone.
    ASSERT_TRUE(qelSecuritySettings::setHashCost(ops + 1, qelSecuritySettings::hashMemLimit()));
    const std::string cost = "t=" + std::to_string(ops + 1) + ",";
    bool usingDefault = false;
    // The refused logins come first, while both stored hashes are still at the old cost. A wrong
    // password must not trigger the rewrite, so both texts have to be equal to those read before.
    EXPECT_FALSE(Employee::verifyPassword(u"alee", u"wrong"));
    EXPECT_FALSE(AdminLogin::verifyPassword(u"wrong", usingDefault));
    EXPECT_EQ(one("SELECT PasswordHash FROM Employee"), employeeHash);
    EXPECT_EQ(one("SELECT PasswordHash FROM AdminLogin"), adminHash);
    EXPECT_TRUE(Employee::verifyPassword(u"alee", u"secret9"));
    EXPECT_TRUE(AdminLogin::verifyPassword(u"ADM1N", usingDefault));
    EXPECT_NE(one("SELECT PasswordHash FROM Employee").find(cost), std::string::npos)
        << one("SELECT PasswordHash FROM Employee");
    EXPECT_NE(one("SELECT PasswordHash FROM AdminLogin").find(cost), std::string::npos);
    // The rewritten hashes are made from the password typed at the login, so a further login in
    // another case has to match them as well.
    EXPECT_TRUE(Employee::verifyPassword(u"alee", u"Secret9"));
    EXPECT_TRUE(AdminLogin::verifyPassword(u"adm1n", usingDefault));
    // The setting is reached through static calls and is not part of the scratch record under
    // test, so it is put back to the cost found at the start.
    qelSecuritySettings::setHashCost(ops, qelSecuritySettings::hashMemLimit());
}

// Right after the cost setting changed, a user name that matches nobody is
// checked against a hash of the cost most stored hashes have, not of the new
// setting, whether the setting was raised or lowered.
TEST_P(LoginRecordsTest, AnUnknownUserCostsWhatTheStoredHashesCostAfterTheSettingChanged) {
    const qelPasswordHash::Cost start = qelPasswordHash::currentCost();
    const qelPasswordHash::Cost other{start.ops + 1, start.mem};
    // Two employees are hashed at the starting cost and, further down, one at the raised cost. The
    // most frequent cost is therefore the starting one, by two to one.
    for (const char16_t* user : {u"alee", u"bray"}) {
        Employee e = employee(u"Ann", user, user);
        e.Password = u"Secret9";
        ASSERT_EQ(save(e), "ok");
    }
    ASSERT_TRUE(qelSecuritySettings::setHashCost(other.ops, other.mem));
    Employee late = employee(u"Cy", u"Dee", u"cdee");
    late.Password = u"Secret9";
    ASSERT_EQ(save(late), "ok");
    qelPasswordHash::Cost stored;
    const std::string lateHash = one("SELECT PasswordHash FROM Employee WHERE UserName = 'cdee'");
    // Reading the cost back from the late employee's hash makes sure the raised setting took
    // effect; otherwise all three hashes would be equal and the comparison below would prove
    // nothing.
    ASSERT_TRUE(qelPasswordHash::costOf(qelString::fromUtf8(lateHash), stored)) << lateHash;
    EXPECT_EQ(stored, other);
    // The lowered setting keeps the operations and halves the memory, so neither of the two
    // settings in the loop equals the cost that is expected.
    const qelPasswordHash::Cost lowered{start.ops, start.mem / 2};
    for (const qelPasswordHash::Cost& setting : {other, lowered}) {
        ASSERT_TRUE(qelSecuritySettings::setHashCost(setting.ops, setting.mem));
        EXPECT_EQ(Employee::typicalHashCost(), start);
        EXPECT_FALSE(Employee::verifyPassword(u"nobody", u"Secret9"));
        // The decoy's cost is read after the failed login for "nobody". If it followed the
        // setting, an unknown user would take a different time from a known one and the answer's
        // delay would tell them apart.
        EXPECT_EQ(qelPasswordHash::decoyCost(), start) << "setting " << setting.ops << " " << setting.mem;
    }
    qelSecuritySettings::setHashCost(start.ops, start.mem);
}

// The m= part is in KiB and the result in bytes: m=65536 gives 65536 * 1024 and m=8 gives 8192.
// The parameters may come in either order. Refused are another Argon2 variant, a missing number, a
// number with a letter behind it, an unknown parameter name, a number too large for 64 bits and an
// empty text.
TEST(PasswordHashCost, ReadFromTheEncodedHash) {
    struct Case {
        const char* hash;
        bool read;
        unsigned long long ops;
        std::size_t mem;
    } cases[] = {
        {"$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaA", true, 2, 65536u * 1024u},
        {"$argon2id$v=19$t=2,m=8,p=1$c2FsdA$aA", true, 2, 8192},
        {"$argon2i$v=19$m=65536,t=2,p=1$c2FsdA$aA", false, 0, 0},
        {"$argon2id$v=19$m=,t=2,p=1$c2FsdA$aA", false, 0, 0},
        {"$argon2id$v=19$m=64x,t=2,p=1$c2FsdA$aA", false, 0, 0},
        {"$argon2id$v=19$mm=64,t=2,p=1$c2FsdA$aA", false, 0, 0},
        {"$argon2id$v=19$m=99999999999999999999,t=2,p=1$c2FsdA$aA", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        qelPasswordHash::Cost cost;
        const bool read = qelPasswordHash::costOf(qelString::fromUtf8(c.hash), cost);
        EXPECT_EQ(read, c.read) << c.hash;
        // When the read fails, a fresh Cost is compared instead of the one passed in, so nothing
        // is asserted about what a failed costOf leaves there; the row's zeros match the default
        // Cost.
        EXPECT_EQ(read ? cost : qelPasswordHash::Cost{}, (qelPasswordHash::Cost{c.ops, c.mem})) << c.hash;
    }
}

TEST_P(LoginRecordsTest, OldReversiblePasswordIsReplacedAtTheFirstLogin) {
    Employee e = employee(u"Old", u"Timer", u"old");
    ASSERT_EQ(save(e), "ok");
    // encryptText changes the string in place. Together with the emptied PasswordHash the update
    // below gives the row the shape of an employee stored before passwords were hashed.
    qelString legacy = u"Letmein";
    encryptText(legacy);
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE Employee SET PasswordHash='', Password=?"), {qelSqlValue(legacy)}));
    EXPECT_FALSE(Employee::verifyPassword(u"old", u"wrong"));
    // A wrong password must not convert the row. COALESCE lets a NULL and an empty hash count
    // alike.
    EXPECT_EQ(one("SELECT COALESCE(PasswordHash, '') FROM Employee"), "");
    EXPECT_TRUE(Employee::verifyPassword(u"old", u"LETMEIN"));
    // The successful login removes the reversible text and writes the hash in its place, so the
    // login after it can only succeed through the hash.
    EXPECT_EQ(one("SELECT Password FROM Employee"), "");
    EXPECT_EQ(one("SELECT PasswordHash FROM Employee").rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(Employee::verifyPassword(u"old", u"letmein"));
    // An employee with no password at all never logs in.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE Employee SET PasswordHash='', Password=''")));
    EXPECT_FALSE(Employee::verifyPassword(u"old", u""));
}

TEST_P(LoginRecordsTest, EmployeeValuesLoadWithTheirRepairs) {
    Employee e = employee(u"Val", u"Ues", u"vu");
    e.BackgroundColor = qelColor(255, 0, 0);
    e.CommissionRate = 2.125;
    ASSERT_EQ(save(e), "ok");
    EXPECT_EQ(one("SELECT BackgroundColor FROM Employee"), "255,0,0");
    // 2.125 is exact in binary, so two places really meet a tie here, and the tie is rounded up to
    // 2.13.
    EXPECT_EQ(qelString::fromDouble(e.CommissionRate, 2), q("2.13"));
    // A rate outside 0 to 100 loads as 0, while 100 itself is kept. A colour needs three parts of
    // at most 255: blanks around them are ignored, but "10,20" and "10,20,300" fall back to a red
    // of 255. For the administrator flag "y" counts as yes, and "YY" and the empty text as no.
    struct Case {
        const char *rate, *colour, *admin;
        double loadedRate;
        int red;
        int isAdmin;
    } cases[] = {{"150", " 10 , 20 , 30 ", "y", 0, 10, 1},
                 {"-1", "10,20", "YY", 0, 255, 0},
                 {"100", "10,20,300", "", 100, 255, 0}};
    for (const Case& c : cases) {
        // The values go in by plain SQL because they stand for rows the record did not write
        // itself; its own save is not involved.
        ASSERT_TRUE(db().ExecuteSql(q("UPDATE Employee SET CommissionRate=?, BackgroundColor=?, IsAdministrator=?"),
                                    {qelSqlValue::real(atof(c.rate)), qelSqlValue(q(c.colour)), qelSqlValue(q(c.admin))}));
        Employee back;
        ASSERT_TRUE(back.loadByUid(e.getUid()));
        EXPECT_DOUBLE_EQ(back.CommissionRate, c.loadedRate) << c.rate;
        EXPECT_EQ(back.BackgroundColor.red, c.red) << c.colour;
        EXPECT_EQ(back.IsAdministrator, c.isAdmin) << c.admin;
        EXPECT_EQ(back.ForegroundColor.red, 0);
    }
    EXPECT_EQ(one("SELECT COALESCE(Active, '') FROM Employee"), "");
    EXPECT_EQ(one("SELECT COALESCE(MarketingMethod, '') FROM Employee"), "");
}

TEST_P(LoginRecordsTest, EmployeesBelongToTheirLocation) {
    Employee e = employee(u"Loc", u"One", u"loc");
    e.Password = u"pw";
    ASSERT_EQ(save(e), "ok");
    // From here the program works as location 2, so the employee saved in location 1 can neither
    // log in nor be found by user name.
    scratch.db.useLocation(u"2");
    EXPECT_FALSE(Employee::verifyPassword(u"loc", u"pw"));
    EXPECT_FALSE(Employee().loadByUserName(u"loc"));
    // The same user name is free in another location.
    Employee other = employee(u"Loc", u"Two", u"loc");
    EXPECT_EQ(save(other), "ok");
}

TEST_P(LoginRecordsTest, RightsReadAndHeld) {
    EmployeePermissions p;
    qelString message;
    EXPECT_FALSE(p.save(message));
    EXPECT_EQ(ascii(message), "Employee ID not set");
    p.EmployeeID = u"emp1";
    p.EditTaxRates = 1;
    ASSERT_TRUE(p.save(message)) << ascii(message);
    // The three letters are written past the record to see how they are read: "y" in lower case
    // grants the right, "n" and also "1" do not.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE EmployeePermissions SET EditProducts='y', ShipOrders='n', EditRefunds='1'")));
    EmployeePermissions back;
    ASSERT_TRUE(back.loadByEmployeeId(u"EMP1"));
    EXPECT_EQ(back.EditTaxRates, 1);
    EXPECT_EQ(back.EditProducts, 1);
    EXPECT_EQ(back.ShipOrders, 0);
    EXPECT_EQ(back.EditRefunds, 0);

    // User ID 0 is the administrator, who holds every right although no row of rights was saved
    // for that ID.
    getApplication().setCurrentUser(u"0", u"admin", u"");
    // The rights are kept between calls of get(), so after a change of user they must be
    // forgotten; otherwise the next get() could still answer for the user before.
    CurrentUserRights::forget();
    EmployeePermissions& admin = CurrentUserRights::get();
    for (int i = 0; i < EmployeePermissions::rightCount; ++i) EXPECT_EQ(admin.right(i), 1) << i;
    getApplication().setCurrentUser(u"emp1", u"someone", u"");
    CurrentUserRights::forget();
    EXPECT_EQ(CurrentUserRights::get().EditTaxRates, 1);
    EXPECT_EQ(CurrentUserRights::get().EditEmployees, 0);
    // Rights saved for the logged-in employee hold at once; another one's
    // leave the held ones alone.
    ASSERT_TRUE(back.loadByEmployeeId(u"emp1"));
    back.EditTaxRates = 0;
    back.EditEmployees = 1;
    ASSERT_TRUE(back.save(message)) << ascii(message);
    EXPECT_EQ(CurrentUserRights::get().EditTaxRates, 0);
    EXPECT_EQ(CurrentUserRights::get().EditEmployees, 1);
    EmployeePermissions stranger;
    stranger.EmployeeID = u"emp2";
    ASSERT_TRUE(stranger.save(message)) << ascii(message);
    EXPECT_EQ(CurrentUserRights::get().EditEmployees, 1);
    // The row saved for emp2 above has no right set, so after the switch the rights held for emp1
    // must be gone.
    getApplication().setCurrentUser(u"emp2", u"nobody", u"");
    CurrentUserRights::forget();
    EXPECT_EQ(CurrentUserRights::get().EditTaxRates, 0);
    // Leaves no user logged in and no rights held for whatever runs next in the same process.
    getApplication().setCurrentUser(u"", u"", u"");
    CurrentUserRights::forget();
}

TEST_P(LoginRecordsTest, AdministratorCredentialAcrossLocations) {
    bool usingDefault = false;
    // With no row in AdminLogin the built-in default password is accepted, in any case, and
    // usingDefault tells the caller that it was the default.
    EXPECT_TRUE(AdminLogin::verifyPassword(u"torve", usingDefault));
    EXPECT_TRUE(usingDefault);
    EXPECT_FALSE(AdminLogin::verifyPassword(u"", usingDefault));
    AdminLogin a;
    // load() answers false because there is no row, yet it fills the record with the default name
    // and password, so the result and the contents have to be read separately.
    EXPECT_FALSE(a.load());
    EXPECT_EQ(ascii(a.UserName), "ADMIN");
    EXPECT_EQ(ascii(a.Password), "TORVE");
    a.UserName = u"";
    qelString message;
    EXPECT_FALSE(a.save(message));
    EXPECT_EQ(ascii(message), "User name is not set");
    a.UserName = u"ADMIN";
    a.Password = u"";
    EXPECT_FALSE(a.save(message));
    EXPECT_EQ(ascii(message), "Password is not set");
    a.Password = u"N3wAdmin";
    ASSERT_TRUE(a.save(message)) << ascii(message);
    // Once a row with a hash exists, the default password stops working and usingDefault turns
    // false.
    EXPECT_NE(one("SELECT PasswordHash FROM AdminLogin").find("$argon2id$"), std::string::npos);
    EXPECT_FALSE(AdminLogin::verifyPassword(u"TORVE", usingDefault));
    EXPECT_TRUE(AdminLogin::verifyPassword(u"n3wadmin", usingDefault));
    EXPECT_FALSE(usingDefault);
    // Another location sees the same credential, and changing it there
    // changes the one row.
    scratch.db.useLocation(u"2");
    EXPECT_FALSE(AdminLogin::verifyPassword(u"TORVE", usingDefault));
    EXPECT_TRUE(AdminLogin::verifyPassword(u"N3WADMIN", usingDefault));
    AdminLogin there;
    ASSERT_TRUE(there.load());
    // The stored hash is not handed out as the password: a loaded record has an empty one, and a
    // new text must be set to change it.
    EXPECT_TRUE(there.Password.isEmpty());
    there.Password = u"Second";
    ASSERT_TRUE(there.save(message)) << ascii(message);
    EXPECT_EQ(one("SELECT COUNT(*) FROM AdminLogin"), "1");
    scratch.db.useLocation(u"1");
    EXPECT_TRUE(AdminLogin::verifyPassword(u"second", usingDefault));
    // A deactivated row brings the built-in default back.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE AdminLogin SET isactive='N'")));
    EXPECT_TRUE(AdminLogin::verifyPassword(u"TORVE", usingDefault));
    EXPECT_TRUE(usingDefault);
}

TEST_P(LoginRecordsTest, OldAdministratorPasswordIsReplacedAtTheFirstLogin) {
    qelString legacy = u"OldAdmin";
    encryptText(legacy);
    // The row is written by SQL without a PasswordHash, so at first the reversible text is the
    // only credential it has.
    ASSERT_TRUE(db().ExecuteSql(q("INSERT INTO AdminLogin (qeluid, UserName, Password, isactive, locationid, "
                                  "updatedatetime) VALUES ('a1', 'ADMIN', ?, 'Y', '1', '1')"),
                                {qelSqlValue(legacy)}));
    // Starts as true so that the false expected below shows that verifyPassword really wrote to
    // it.
    bool usingDefault = true;
    // An active row is enough to shut out the default password, even while its own password is
    // still in the old form.
    EXPECT_FALSE(AdminLogin::verifyPassword(u"TORVE", usingDefault));
    EXPECT_TRUE(AdminLogin::verifyPassword(u"oldadmin", usingDefault));
    EXPECT_FALSE(usingDefault);
    // The old text is gone after the first good login, so the next login has to be answered from
    // the new hash.
    EXPECT_EQ(one("SELECT Password FROM AdminLogin"), "");
    EXPECT_TRUE(AdminLogin::verifyPassword(u"OLDADMIN", usingDefault));
}

RECORDS_TEST_BACKENDS(LoginRecordsTest);

}  // namespace

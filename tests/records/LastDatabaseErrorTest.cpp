// The database's own reason reaches the screens' messages as it stands:
// nothing in it speaks of a delete that never happened.

#include "records/LastDatabaseError.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

class LastDatabaseErrorTest : public RecordsTest {};

TEST_P(LastDatabaseErrorTest, ItIsTheDatabasesOwnTextAndEmptyWhenNothingFailed) {
    qelString message;
    ASSERT_TRUE(qelRecordStore::execute(u"CREATE TABLE Probe (Name varchar(10))", {}, message)) << ascii(message);
    ASSERT_TRUE(qelRecordStore::execute(u"INSERT INTO Probe (Name) VALUES (?)", {qelSqlValue(u"a")}, message));
    EXPECT_EQ(ascii(lastDatabaseError()), "");
    EXPECT_FALSE(qelRecordStore::execute(u"INSERT INTO NoSuchTable (Name) VALUES (?)", {qelSqlValue(u"a")}, message));
    const std::string reason = ascii(lastDatabaseError());
    EXPECT_NE(reason.find("NoSuchTable"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("could not be deleted"), std::string::npos) << reason;
}

RECORDS_TEST_BACKENDS(LastDatabaseErrorTest);

}  // namespace

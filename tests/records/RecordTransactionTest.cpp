// A transaction of the records whose commit the database refuses: nothing
// of it stays, the connection is out of it, and the next save commits.

#include "records/Product.h"
#include "records/RecordTransaction.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::ascii;
using rectest::q;
using salestest::SalesTest;

class RecordTransactionTest : public SalesTest {
protected:
    // The stock as another till reads it: only what was committed.
    double committedStock(const qelString& productId) {
        qelDatabase other;
        EXPECT_TRUE(connectAgain(other));
        return qelString::fromUtf8(dbtest::scalar(other, "SELECT CurrentInventory FROM Product WHERE qeluid = ?",
                                                  {qelSqlValue(productId)}))
            .toDouble();
    }
};

TEST_P(RecordTransactionTest, ACommitTheDatabaseRefusesRollsTheWholeTransactionBack) {
    const qelString widget = product("W", "100");
    qelString message;
    {
        RecordTransaction whole(RecordTransaction::Whole);
        ASSERT_TRUE(whole.begun(message)) << ascii(message);
        ASSERT_TRUE(Product::adjustStock(widget, qelString(), -1, message)) << ascii(message);
        // A step of the save fails and is rolled back: the whole save cannot commit.
        {
            RecordTransaction step;
            ASSERT_TRUE(Product::adjustStock(widget, qelString(), -2, message)) << ascii(message);
            step.rollback();
        }
        EXPECT_FALSE(whole.commit(message));
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(db().IsInsideTransaction()) << "the refused commit left its transaction open";
    }
    EXPECT_DOUBLE_EQ(stock(widget), 100);

    RecordTransaction next;
    ASSERT_TRUE(Product::adjustStock(widget, qelString(), -4, message)) << ascii(message);
    EXPECT_TRUE(next.commit(message)) << ascii(message);
    EXPECT_FALSE(db().IsInsideTransaction());
    EXPECT_DOUBLE_EQ(committedStock(widget), 96) << "the next save was not committed";
}

RECORDS_TEST_BACKENDS(RecordTransactionTest);

}  // namespace

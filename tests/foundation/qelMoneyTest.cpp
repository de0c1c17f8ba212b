#include <gtest/gtest.h>

#include <limits>

#include "foundation/qelMoney.h"

namespace {

TEST(qelMoneyTest, AmountsRoundHalfUpByTheirDecimalValue) {
    const struct {
        double amount;
        int64_t cents;
    } cases[] = {{0.575, 58}, {1.005, 101}, {-0.575, -58},   {2.675, 268}, {0.004, 0},
                 {0.005, 1},  {-0.005, -1}, {110.685, 11069}, {0.0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(qelMoney::cents(c.amount), c.cents) << c.amount;
        EXPECT_EQ(qelMoney::round(c.amount), qelMoney::fromCents(c.cents)) << c.amount;
    }
    // A value that is no number is no money.
    EXPECT_EQ(qelMoney::cents(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(qelMoney::cents(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Each question of a sale has its one threshold: the answers on both sides
// of it, and at it, are what every screen, save and printout gets.
TEST(qelMoneyTest, EachQuestionAnswersAtItsOneThreshold) {
    const struct {
        double amount;
        bool owed, givenBack, settled, tip, carries, payable;
    } cases[] = {
        {0.0, false, false, true, false, false, false},    {0.004, false, false, true, false, false, false},
        {0.005, true, false, false, false, true, false},   {0.01, true, false, false, false, true, false},
        {0.014, true, false, false, false, true, false},   {0.015, true, false, false, true, true, true},
        {0.02, true, false, false, true, true, true},      {-0.004, false, false, true, false, false, false},
        {-0.01, false, true, false, false, false, false},  {-5.0, false, true, false, false, false, false},
        {110.69 - 110.68, true, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qelMoney::isOwed(c.amount), c.owed) << c.amount;
        EXPECT_EQ(qelMoney::isGivenBack(c.amount), c.givenBack) << c.amount;
        EXPECT_EQ(qelMoney::isSettled(c.amount), c.settled) << c.amount;
        EXPECT_EQ(qelMoney::isTip(c.amount), c.tip) << c.amount;
        EXPECT_EQ(qelMoney::carriesAmount(c.amount), c.carries) << c.amount;
        EXPECT_EQ(qelMoney::isPayable(c.amount), c.payable) << c.amount;
    }
}

// A receipt or a ticket prints any surcharge above zero; a quote leaves one
// of a cent or less out.
TEST(qelMoneyTest, ReceiptsAndQuotesShowASurchargeEachOnItsOwnThreshold) {
    const struct {
        double surcharge;
        bool onReceipt, onQuote;
    } cases[] = {{0.0, false, false},  {-0.01, false, false}, {0.004, true, false}, {0.005, true, false},
                 {0.01, true, false},  {0.012, true, true},   {0.02, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(qelMoney::isSurcharge(c.surcharge), c.onReceipt) << c.surcharge;
        EXPECT_EQ(qelMoney::quoteListsSurcharge(c.surcharge), c.onQuote) << c.surcharge;
    }
}

}  // namespace

// Taking a rented item back: the user sees how long it was out and charges
// a late fee; the item is in stock again and its rental is in the history.
// An item that is not out, or an unknown serial number, is refused.

#include "app/reports/RentalReturn.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/app/reports/ReportTestSupport.h"
#include "ui/widgets/qelGetNumberDialog.h"

using namespace paymentstest;

namespace {

class RentalReturnTest : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        product = reporttest::makeProduct(u"DVD-1", 3);
        renter = reporttest::makeCustomer(u"Rita");
        ProductPart part;
        part.ProductID = product;
        part.SerialNumber = u"SN-7";
        part.IsInStock = 0;
        part.RentalStartDateTime = u"20250301100000";
        part.RentalLastReturnDateTime = u"20250201100000";
        part.RentedByCustomerID = renter;
        qelString message;
        ASSERT_TRUE(part.save(message)) << ascii(message);
    }
    qelString product, renter;
};

TEST_F(RentalReturnTest, TheItemComesBackWithItsLateFeeInTheHistory) {
    bool returned = false;
    run([&] {
        answerBoxWhenOpen(0);
        answerWhenOpen<qelGetNumberDialog>([](qelGetNumberDialog& d) {
            retype(d, d.field, u"12.50");
            keyIn(d, win32::VK_RETURN);
        });
        answerBoxWhenOpen(0);
        returned = returnRentalProduct(&host, product, u"SN-7", u"20250303123000");
    });
    EXPECT_TRUE(returned);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text,
              u"This rental has been out for 2 days, 2hours, and 30 minutes. Would you like to apply any late fees "
              u"charges?");
    EXPECT_EQ(boxes[1].title, u"Returned successfully");
    ProductPart part;
    ASSERT_TRUE(part.loadByProductIdAndSerialNumber(product, u"SN-7"));
    EXPECT_EQ(part.IsInStock, 1);
    EXPECT_EQ(part.RentalLastReturnDateTime, u"20250303123000");
    std::vector<ProductRentalHistory> history;
    ASSERT_TRUE(ProductRentalHistory::loadList(history));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_NEAR(history[0].RentalLateFeeAmount, 12.5, 0.001);
    EXPECT_EQ(history[0].RentedByCustomerID, renter);
    EXPECT_EQ(history[0].RentalDateTime, u"20250301100000");

    boxes.clear();
    run([&] {
        answerBoxWhenOpen(0);
        returned = returnRentalProduct(&host, product, u"SN-7", u"20250304100000");
    });
    EXPECT_FALSE(returned) << "back already";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"This product does not appear to have been rented out");
    history.clear();
    ASSERT_TRUE(ProductRentalHistory::loadList(history));
    EXPECT_EQ(history.size(), 1u);

    // A serial number the product does not have says so under the return's title.
    boxes.clear();
    run([&] {
        answerBoxWhenOpen(0);
        returned = returnRentalProduct(&host, product, u"SN-8", u"20250304100000");
    });
    EXPECT_FALSE(returned);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The SKU you have entered is invalid");
    EXPECT_EQ(boxes[0].title, u"Error returning this rental product");
}

}  // namespace

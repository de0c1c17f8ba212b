#pragma once
// The tests of the screens beside the sale screen (gift certificates,
// promotions, layaway, quotes): the sale screen's fixture with the store's
// payment methods, a screen run modally with a script inside its loop, and
// gift-card payments made as the payment screens store them.

#include <functional>

#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace setuptest {

using namespace saletest;

constexpr int yesButton = 0;
constexpr int noButton = 1;
constexpr int cancelButton = 2;

class SalesSetUpTest : public SaleScreenTest {
protected:
    explicit SalesSetUpTest(dbtest::Backend backend = dbtest::Backend::SQLite) : SaleScreenTest(backend) {}

    void SetUp() override {
        SaleScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const auto& [name, type] : {std::pair{u"Cash", u"Cash"}, std::pair{u"Gift Certificate", u"GiftCard"}}) {
            PaymentMethod m;
            m.Name = name;
            m.PaymentType = type;
            qelString message;
            ASSERT_TRUE(m.save(message)) << ascii(message);
        }
    }

    // Shows the screen over the host; the script acts inside its loop and
    // closes it when it is still open.
    template <class Screen>
    void runScreen(Screen& screen, std::function<void(Screen&)> script) {
        run([&] {
            answer<Screen>([script](Screen& d) {
                script(d);
                if (isOpen(d)) d.closeWindow();
            });
            screen.showModal(&host);
        });
    }

    // A gift-card payment of the certificate's number, at the current location.
    void spend(const char16_t* number, double amount, const qelString& orderId = qelString(),
               const qelString& customerId = qelString()) {
        OrderPayment p;
        p.PaymentType = u"GiftCard";
        p.PaymentReferenceNo = number;
        p.PaymentAmount = amount;
        p.OrderID = orderId;
        p.CustomerID = customerId;
        qelString message;
        ASSERT_TRUE(p.save(message)) << ascii(message);
    }

    static std::u16string textOf(const qelTextField& field) { return str(field.getText()); }
};

}  // namespace setuptest

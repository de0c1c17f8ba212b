// Enter and Escape on the program's own dialogs, opened as the program opens
// them: with the focus in a one-line field Enter presses the dialog's OK,
// Save or Select, and Escape cancels the dialog. The keys go through the
// dialog's window as the platform sends them.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/editions/gas/FuelTypeDialog.h"
#include "app/editions/salon/SingleAppointmentDialog.h"
#include "app/editions/specialty/App_AirtimePaymentDialog.h"
#include "app/payments/App_CreditCardInfoDialog.h"
#include "app/payments/App_OverPaymentAllocationDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/setup/CompanyProfileDialog.h"
#include "app/setup/TaxRateDialog.h"
#include "app/shell/RecordSelector.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "tests/app/payments/OpenShift.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace dialogTests;

namespace {

// Counts the presses of the button it stands in for; does nothing else.
struct PressCounter : qelActionHandler {
    void actionPerformed(ActionEvent*) override { ++presses; }
    int presses = 0;
};

// One row of the parameter table: how to open a dialog and what walk should expect of it.
struct Case {
    const char* name;
    // Opens the dialog modally over the parent, as the program does.
    std::function<void(qelComponent* parent)> open;
    // The button Enter must press; empty where only Escape is checked.
    std::u16string enterPresses;
    // Typed into the first one-line field before the keys (a picker's search).
    std::u16string search;
};

// Finds a showing component by its exact button caption. Hidden buttons are passed over, and
// nullptr means no match.
qelComponent* captioned(qelDialog& d, const std::u16string& caption) {
    for (qelComponent* c : d.getCandidates())
        if (c->isShowing() && str(c->getButtonCaption()) == caption) return c;
    return nullptr;
}

// Takes the first match in the dialog's candidate order; disabled and hidden fields are skipped
// because they could not take the keys.
qelComponent* firstLineField(qelDialog& d) {
    for (qelComponent* c : d.getCandidates())
        if (c->isLineField() && c->isEnabled() && c->isShowing()) return c;
    return nullptr;
}

// The parameter is an index into namedDialogs, not a Case, so each test builds its own copy of the
// table.
class DialogEnterEscapeTest : public dashtest::ScreenHost, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        // Cash is taken in the cashier's open shift.
        paymentstest::openCashierShift();
        Customer customer;
        customer.FirstName = u"Dana";
        customer.LastName = u"Whitfield";
        customer.Name = u"Dana Whitfield";
        store(customer);
        Category category;
        category.Name = u"Tools";
        category.CategoryType = u"STOCK";
        store(category);
        Product product;
        // The category has to be stored first, since the product is linked through its uid.
        product.CategoryID = category.getUid();
        product.Sku = u"2001";
        product.Name = u"Spirit Level";
        store(product);
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        store(cash);
    }
    // The ASSERT leaves this helper only; SetUp goes on to the next record after a failure.
    template <class Record>
    static void store(Record& record) {
        qelString message;
        ASSERT_TRUE(record.save(message)) << shelltest::ascii(message);
    }

    // Enter from the first one-line field (after the search text, where
    // given), then Escape; the dialog must be closed by Escape.
    void walk(const Case& c) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        // Registers the script that runs once the dialog is up; c.open below blocks until the
        // dialog has ended.
        answer<qelDialog>([&](qelDialog& d) {
            if (!c.search.empty()) {
                typeIn(d, c.search);
                auto* picker = dynamic_cast<qelIncrementalSearchDialog*>(&d);
                ASSERT_NE(picker, nullptr);
                // Exactly one row shows that the search text reached the picker and singled out
                // the seeded record, for example the product with Sku 2001.
                ASSERT_EQ(picker->grid.getRowCount(), 1) << "the search found not one row";
            }
            qelComponent* field = firstLineField(d);
            ASSERT_NE(field, nullptr) << "no one-line field";
            // With an empty caption, as for Airtime Payment Entry, the Enter part is skipped and
            // the walk goes straight to Escape.
            if (!c.enterPresses.empty()) {
                qelComponent* button = captioned(d, c.enterPresses);
                ASSERT_NE(button, nullptr) << "no default button";
                // The button's own handler is swapped for a counter, so Enter is seen to press it
                // without saving or closing anything. The dialog therefore stays open for the
                // Escape check. The counter lives on this block's stack, so the original handler
                // must be back before the block ends.
                qelActionHandler* own = button->getActionHandler();
                PressCounter counter;
                button->setActionHandler(&counter);
                field->requestFocus();
                keyIn(d, win32::VK_RETURN);
                button->setActionHandler(own);
                EXPECT_EQ(counter.presses, 1) << "Enter in the field did not press the default button";
            }
            // Focus is set again because handling Enter may have moved it.
            field->requestFocus();
            keyIn(d, win32::VK_ESCAPE);
            // A nonzero endFlag means the modal loop has been told to end. It is read here, while
            // the dialog still exists.
            closed = d.getModalState()->endFlag != 0;
            // Without this a dialog that ignored Escape would keep c.open from returning, and the
            // test would hang instead of failing.
            if (!closed) d.closeWindow();
        });
        c.open(&owner);
        // Also fails when no dialog was answered at all, since closed starts as false.
        EXPECT_TRUE(closed) << "Escape did not close the dialog";
    }
};

// Adapts a factory to the open function of a Case. The dialog is created when the case is opened,
// not when the table is built, and is destroyed after showModal returns.
template <class Dialog>
std::function<void(qelComponent*)> shown(std::function<Dialog*()> make) {
    return [make](qelComponent* parent) {
        std::unique_ptr<Dialog> d(make());
        d->showModal(parent);
    };
}

// Building this table creates no dialog or record, which matters because it is also called while
// tests are being registered, before any SetUp. Its order must be the same on each call, as tests
// refer to rows by index.
std::vector<Case> namedDialogs() {
    return {
        {"Business Profile", shown<CompanyProfileDialog>([] { return new CompanyProfileDialog(); }), u"Save", u""},
        {"Tax Rate Setup", shown<TaxRateDialog>([] { return new TaxRateDialog(); }), u"Save", u""},
        {"the payment amount",
         [](qelComponent* parent) {
             // The entry only has to outlive the modal call; its contents are not checked.
             PaymentEntry entry;
             showPaymentDialog(parent, 0.0, entry, u"Cash");
         },
         u"Save", u""},
        {"Overpayment Allocation",
         shown<App_OverPaymentAllocationDialog>([] { return new App_OverPaymentAllocationDialog(10.0, 15.0); }),
         u"OK", u""},
        {"Credit Card Info", shown<App_CreditCardInfoDialog>([] { return new App_CreditCardInfoDialog(); }), u"OK",
         u""},
        {"Gift Certificate Entry",
         shown<App_GiftCertificate>([] { return new App_GiftCertificate(1, qelString(), qelString()); }), u"Save",
         u""},
        {"the customer picker after a search",
         [](qelComponent* parent) {
             // The id and name receive the picker's result and are discarded.
             qelString id, name;
             RecordSelector().selectCustomer(parent, id, name, 0, 0, 0, 0);
         },
         u"Select", u"Dana"},
        {"the product picker after a search",
         [](qelComponent* parent) {
             qelString id, name;
             RecordSelector().selectProduct(parent, id, name, 1, 1);
         },
         u"Select", u"2001"},
        {"Appointment Info",
         [](qelComponent* parent) {
             SingleAppointmentValues values;
             values.startTime = u"09:00";
             values.duration = u"30";
             SingleAppointmentDialog::edit(parent, qelString(), {}, values, nullptr);
         },
         u"OK", u""},
        {"Fuel Type", shown<FuelTypeDialog>([] { return new FuelTypeDialog(); }), u"OK", u""},
        {"Airtime Payment Entry",
         shown<App_AirtimePaymentDialog>([] { return new App_AirtimePaymentDialog(qelString()); }), u"", u""},
    };
}

TEST_P(DialogEnterEscapeTest, EnterPressesTheDefaultFromAOneLineFieldAndEscapeCancels) { walk(namedDialogs()[GetParam()]); }

// Appointment Info opens with the keys in its start time, so Enter there
// accepts the visit as it stands (the provider list above takes no Enter).
TEST_F(DialogEnterEscapeTest, AppointmentInfoOpensWhereEnterAccepts) {
    SingleAppointmentValues values;
    values.startTime = u"09:00";
    values.duration = u"30";
    values.providerId = u"7";
    qelString focused;
    answer<qelDialog>([&](qelDialog& d) {
        // Focus is recorded before Enter is sent, because the key may close the dialog.
        for (qelComponent* c : d.getCandidates())
            if (c->hasFocus()) focused = c->isLineField() ? u"a one-line field" : u"another component";
        keyIn(d, win32::VK_RETURN);
        // If Enter was not accepted the dialog is still running; closing it lets edit return, and
        // accepted then reports the failure.
        if (d.isRunning()) d.closeWindow();
    });
    // The provider offered has the same id, 7, as the one in the values, so the visit is complete
    // without further input.
    const bool accepted = SingleAppointmentDialog::edit(&owner, qelString(), {qelProperty(u"7", u"Robin Vale")}, values,
                                                        nullptr);
    EXPECT_EQ(shelltest::ascii(focused), "a one-line field");
    EXPECT_TRUE(accepted) << "Enter did not accept";
}

INSTANTIATE_TEST_SUITE_P(NamedDialogs, DialogEnterEscapeTest,
                         ::testing::Range(std::size_t{0}, namedDialogs().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest allows no spaces or punctuation in parameter names, so
                             // "Tax Rate Setup" becomes TaxRateSetup. Names that differ only in
                             // dropped characters would collide.
                             std::string name;
                             for (char ch : std::string(namedDialogs()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

}  // namespace

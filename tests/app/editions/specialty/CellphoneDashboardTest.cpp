// The cellphone counter: airtime payments taken and completed through their
// screen, and the dashboard's two working lists over a fixture, on SQLite
// and MariaDB.

#include "app/editions/specialty/App_AirtimePaymentDialog.h"
#include "app/editions/specialty/App_Dashboard_Cellphone.h"
#include "app/reports/App_CustomerHistoryReport.h"
#include "records/AirtimePayment.h"
#include "records/RepairOrder.h"
#include "records/qelRecordStore.h"
#include "app/shell/NewSupplierForm.h"

#include <algorithm>
#include "tests/app/editions/specialty/SpecialtyTestSupport.h"
#include "tests/app/shell/HomeDashboardStub.h"

using namespace specialtytest;

namespace {

// Each case runs once per database. The fixture stores its payments and repairs through the record
// classes, and the tests then read them back through the dashboard's grids.
class CellphoneTest : public SpecialtyHost, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    dbtest::Backend backend() const override { return GetParam(); }
    void SetUp() override {
        SpecialtyHost::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        edition = std::make_unique<dashtest::ScopedEdition>(u"QoCellular");
    }
    void TearDown() override {
        // The edition ends before the base is torn down, the reverse of the order in SetUp.
        edition.reset();
        SpecialtyHost::TearDown();
    }
    // Stores a payment of 25 without the dialog. An empty reference leaves it waiting for the
    // carrier's confirmation; any text makes it a processed one. The fatal check leaves only this
    // helper, so the test itself continues after a failed save.
    void payment(const char16_t* imei, const char16_t* date, const char16_t* reference, const qelString& who) {
        AirtimePayment p;
        p.CarrierID = carrier;
        p.CustomerID = who;
        p.EmployeeID = u"0";
        p.IMEI = imei;
        p.Telephone = u"555-0101";
        p.EntryDate = date;
        p.ReferenceNumber = reference;
        p.PaymentAmount = 25;
        qelString message;
        ASSERT_TRUE(p.save(message)) << str(message).size();
    }
    // Every repair gets the same entry date, so the date alone cannot order them. The status and
    // the returned flag decide which of the dashboard's repair lists shows it.
    void repair(const char16_t* imei, const char16_t* status, int returned, const qelString& who) {
        RepairOrder r;
        r.CarrierID = carrier;
        r.CustomerID = who;
        r.EmployeeID = u"0";
        r.IMEI = imei;
        r.Telephone = u"555-0199";
        r.EntryDate = u"20261220";
        r.RepairStatus = status;
        r.ReturnedToOwner = returned;
        qelString message;
        ASSERT_TRUE(r.save(message)) << str(message).size();
    }
    // Reads the shown text of one column from top to bottom, so comparing the result checks the
    // order of the rows as well as their contents.
    static std::vector<std::u16string> column(qelGrid& grid, const char16_t* name) {
        std::vector<std::u16string> out;
        for (int64_t row = 0; row < grid.getRowCount(); ++row) out.push_back(cell(grid, row, name));
        return out;
    }
    std::unique_ptr<dashtest::ScopedEdition> edition;
};

TEST_P(CellphoneTest, APaymentIsRefusedUnderOneDollarThenTakenAndLaterCompleted) {
    // An empty key opens the dialog for a new payment; the second dialog below gets the stored
    // number and opens that payment.
    App_AirtimePaymentDialog dialog{qelString()};
    runDialog<App_AirtimePaymentDialog>(dialog, [&](App_AirtimePaymentDialog& d) {
        // Each picker's answer is prepared before the click that opens it.
        pickOnlyRow();
        clickOn(d, d.selectCarrierButton);
        pickOnlyRow();
        clickOn(d, d.selectCustomerButton);
        retype(d, d.imeiField, u"490154203237518");
        retype(d, d.telephoneField, u"555-0101");
        // One cent under the limit. The refusal leaves the dialog open with the other fields as
        // typed, so only the amount is entered again.
        retype(d, d.amountField, u"0.99");
        answerBox();
        clickOn(d, d.okButton);
        retype(d, d.amountField, u"30.00");
        screenshot(d, "specialty-airtime-payment");
        answerBox(1);
        clickOn(d, d.okButton);
    });
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].text, u"Invalid payment amount");
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM AirtimePayment"), "1");
    const std::string number = scalar("SELECT NativeID FROM AirtimePayment");

    App_Dashboard_Cellphone dashboard;
    // The grid is filled by constructing the dashboard; no load has been called yet.
    EXPECT_EQ(column(dashboard.airtimeGrid, u"IMEI"), (std::vector<std::u16string>{u"490154203237518"}));
    EXPECT_EQ(column(dashboard.airtimeGrid, u"PaymentAmount"), (std::vector<std::u16string>{u"30.00"}));
    // Completed later: only the confirmation number is typed in.
    App_AirtimePaymentDialog held{qelString::fromUtf8(number)};
    bool amountLocked = false;
    runDialog<App_AirtimePaymentDialog>(held, [&](App_AirtimePaymentDialog& d) {
        // Read while the dialog is open and checked after it has closed.
        amountLocked = !d.amountField.isEnabled();
        retype(d, d.confirmationField, u"TC-88120");
        answerBox(1);
        clickOn(d, d.okButton);
    });
    EXPECT_TRUE(amountLocked);
    // The typed confirmation number is stored as the payment's reference, and that is what moves
    // it from the waiting list to the processed one.
    EXPECT_EQ(scalar("SELECT ReferenceNumber FROM AirtimePayment"), "TC-88120");
    // Only the first two characters are compared, since the databases may write the decimals
    // differently.
    EXPECT_EQ(scalar("SELECT PaymentAmount FROM AirtimePayment").substr(0, 2), "30");
    // The dashboard still holds the rows from before the completion, so it must be reloaded to
    // notice it.
    dashboard.reloadAirtimePayments();
    EXPECT_EQ(dashboard.airtimeGrid.getRowCount(), 0) << "a processed payment leaves the working list";
    // The first argument 1 asks for the processed payments; the two empty texts set no search.
    dashboard.loadAirtimePayments(1, qelString(), qelString());
    EXPECT_EQ(column(dashboard.airtimeGrid, u"CarrierReferenceNumber"), (std::vector<std::u16string>{u"TC-88120"}));
}

TEST_P(CellphoneTest, TheWorkingListsFilterSearchAsTypedAndKeepGoneCustomers) {
    const qelString gone = saveCustomer(u"Lee", u"Gone", u"555-0300");
    payment(u"3569380356_4380", u"20261201", u"", customer);
    payment(u"3569380356943809", u"20261215", u"", gone);
    payment(u"1111222233334444", u"20261210", u"REF-1", customer);
    repair(u"111100002222", u"Not Started", 0, customer);
    repair(u"111100003333", u"Repaired", 0, customer);
    repair(u"111100004444", u"Cannot Repair", 0, customer);
    repair(u"111100005555", u"Repaired", 1, customer);
    qelString message;
    // Deleted after its payment was saved, which leaves a payment whose customer key finds
    // nothing. Such a row must stay in the list under a placeholder name, because the payment
    // still has to be processed.
    ASSERT_TRUE(qelRecordStore::execute(u"DELETE FROM Customer WHERE qeluid = ?", {qelSqlValue(gone)}, message));

    App_Dashboard_Cellphone dashboard;
    fill(dashboard);
    EXPECT_EQ(str(dashboard.airtimeGrid.getTitle()), u"Airtime Payments Requiring Processing With the Carrier");
    // December 15 comes before December 1, and the payment of December 10 is left out because it
    // has a reference.
    EXPECT_EQ(column(dashboard.airtimeGrid, u"IMEI"),
              (std::vector<std::u16string>{u"3569380356943809", u"3569380356_4380"}))
        << "newest first, only those without a confirmation";
    EXPECT_EQ(column(dashboard.airtimeGrid, u"CustomerName"),
              (std::vector<std::u16string>{u"(unknown customer)", u"Pat Quill"}));
    EXPECT_EQ(column(dashboard.repairGrid, u"IMEI"), (std::vector<std::u16string>{u"111100002222"}));

    // The argument 1 switches to finished repairs. The row ending in 5555 is repaired too, but
    // already returned to its owner, so two rows remain.
    dashboard.loadRepairOrders(1, qelString(), qelString());
    EXPECT_EQ(str(dashboard.repairGrid.getTitle()), u"Most Recent Completed Repairs Which Have Not Been Picked Up");
    std::vector<std::u16string> completed = column(dashboard.repairGrid, u"IMEI");
    // Sorted before the comparison, so this check is about which rows are listed and not about
    // their order.
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, (std::vector<std::u16string>{u"111100003333", u"111100004444"}))
        << "repaired or unrepairable, not yet picked up";

    // An underscore typed in the IMEI search is a character, not a wildcard.
    run([&] {
        // Three characters are one too few, so this search ends in a message. The second search
        // opens no box, which is why one box is counted in all.
        retype(host, dashboard.imeiField, u"356");
        answerBox();
        clickOn(host, dashboard.findImeiButton);
        // The text may stand anywhere in the IMEI. As a wildcard, 0356_ would also fit 03569
        // inside 3569380356943809 and give two rows; as a plain character it fits only
        // 3569380356_4380.
        retype(host, dashboard.imeiField, u"0356_");
        clickOn(host, dashboard.findImeiButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please enter at least 4 characters of the IMEI you wish to lookup");
    EXPECT_EQ(column(dashboard.airtimeGrid, u"IMEI"), (std::vector<std::u16string>{u"3569380356_4380"}));
    EXPECT_EQ(dashboard.repairGrid.getRowCount(), 0);
    // The search also takes the repair grid back from the finished repairs to its queue.
    EXPECT_EQ(str(dashboard.repairGrid.getTitle()), u"Queued Repairs");
}

// A day's payments and repairs share one date: the one taken last is listed
// first, so that a busy day's newest stays among the rows shown.
TEST_P(CellphoneTest, TheListsShowTheNewestOfADayFirst) {
    // The numbers rise in the order of saving. With equal dates, a list sorted by date alone could
    // show them in any order; the expected one is the exact reverse.
    for (const char16_t* imei : {u"100000000000001", u"100000000000002", u"100000000000003"}) {
        payment(imei, u"20261228", u"", customer);
        repair(imei, u"In Progress", 0, customer);
    }
    App_Dashboard_Cellphone dashboard;
    const std::vector<std::u16string> newestFirst = {u"100000000000003", u"100000000000002", u"100000000000001"};
    EXPECT_EQ(column(dashboard.airtimeGrid, u"IMEI"), newestFirst);
    EXPECT_EQ(column(dashboard.repairGrid, u"IMEI"), newestFirst);
}

TEST_P(CellphoneTest, TheDashboardOpensTheSaleScreenForAPickupOrder) {
    // Records which screens the dashboard asks for, so the test can compare the request as text.
    dashtest::RecordingScreens screens;
    std::u16string historyTitle;
    App_Dashboard_Cellphone dashboard;
    fill(dashboard);
    payment(u"3569380356943809", u"20261215", u"", customer);
    repair(u"111100002222", u"In Progress", 0, customer);
    // The rows were saved after the dashboard had loaded its grids, so both need a reload to show
    // them.
    dashboard.reloadAirtimePayments();
    dashboard.reloadRepairOrders();
    run([&] {
        clickCommand(dashboard.actionToolBar, 1003);
        pickOnlyRow();
        clickOn(host, dashboard.findCustomerButton);
        host.repaint();
        screenshot(host, "specialty-cellphone-dashboard");
        answer<App_CustomerHistoryReport>([&](App_CustomerHistoryReport& d) {
            historyTitle = str(d.panel.grid.getTitle());
            screenshot(d, "reports-customer-history");
            clickOn(d, d.cancelButton);
        });
        clickOn(host, dashboard.customerHistoryButton);
    });
    // Finding the text at position 0 is a test for the beginning of the title; whatever follows
    // the name is not checked.
    EXPECT_EQ(historyTitle.rfind(u"Customer Name: Pat Quill", 0), 0u) << "the history of the card's customer";
    ASSERT_FALSE(screens.calls.empty());
    EXPECT_EQ(screens.calls[0], u"NewOrder Pickup ");
    EXPECT_EQ(str(dashboard.nameValue.getText()), u"Pat Quill");
    EXPECT_EQ(dashboard.getSelectedCustomerId(), customer);

    // The home dashboard clears its customer at a logout: the card follows.
    HomeDashboardStub home;
    dashboard.setCustomerDashboard(&home);
    ASSERT_EQ(home.listener, &dashboard);
    // Plays the home dashboard's part at a logout by sending an empty customer to the registered
    // listener. Both the shown name and the kept key must be cleared, or the next sale could be
    // taken for the previous customer.
    home.listener->customerChanged(qelString(), qelString(), 0);
    EXPECT_EQ(str(dashboard.nameValue.getText()), u"");
    EXPECT_TRUE(dashboard.getSelectedCustomerId().isEmpty()) << "the next user starts without it";
    // The stub is declared after the dashboard and so is destroyed before it; detaching here keeps
    // the dashboard from holding a pointer to a stub that is gone.
    dashboard.setCustomerDashboard(nullptr);
}

// The supplier set-up as the program's "New Supplier" opens it, saving one carrier.
struct NewCarrierForm : NewSupplierForm {
    // Saves the supplier without showing a form. On a failed save it returns false and leaves id
    // and name untouched.
    bool createSupplier(qelComponent*, qelString& id, qelString& name) override {
        Supplier s;
        s.Name = u"Bluewave Mobile";
        qelString message;
        if (!s.save(message)) return false;
        id = s.getUid();
        name = s.Name;
        return true;
    }
};

TEST_P(CellphoneTest, ANewCarrierIsAddedFromThePickerAndCloseAsksBeforeItDropsATypedPayment) {
    NewCarrierForm form;
    // The form is installed by pointer and is a local of this test, so it is taken out again below
    // before it goes out of scope.
    installNewSupplierForm(&form);
    App_AirtimePaymentDialog dialog{qelString()};
    bool offered = false;
    runDialog<App_AirtimePaymentDialog>(dialog, [&](App_AirtimePaymentDialog& d) {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& picker) {
            offered = picker.extraButtons.size() == 1;
            // If the button is not there, the picker is cancelled so that the dialog's script can
            // go on; the missing offer is then reported after the loop.
            if (offered) clickOn(picker, picker.extraButtons[0]->button);
            else clickOn(picker, picker.cancelButton);
        });
        clickOn(d, d.selectCarrierButton);
        EXPECT_EQ(str(d.carrierField.getText()), u"Bluewave Mobile");
        retype(d, d.amountField, u"30.00");
        // Answer 1 is No: the dialog stays open with the amount. The default answer to the same
        // question then closes it, which accounts for the two boxes counted below.
        answerBox(1);
        clickOn(d, d.cancelButton);
        EXPECT_FALSE(isClosed(d)) << "No keeps the typed payment";
        answerBox();
        clickOn(d, d.cancelButton);
        EXPECT_TRUE(isClosed(d));
    });
    installNewSupplierForm(nullptr);
    EXPECT_TRUE(offered) << "the carrier picker offers a new carrier";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Discard Changes?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AirtimePayment"), "0");

    App_AirtimePaymentDialog untouched{qelString()};
    runDialog<App_AirtimePaymentDialog>(untouched, [&](App_AirtimePaymentDialog& d) {
        clickOn(d, d.cancelButton);
        EXPECT_TRUE(isClosed(d)) << "nothing typed, nothing asked";
    });
    // Still the two boxes of the first dialog, so closing an untouched one asked nothing.
    EXPECT_EQ(boxes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, CellphoneTest, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB),
                         dbtest::backendName);

}  // namespace

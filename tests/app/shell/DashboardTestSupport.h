#pragma once
// What the dashboard tests share: a host window over a database with the
// program's schema, the running edition for one test, the later screens as a
// ShellScreens that records what the dashboards asked of it, a listener that
// records the customers it is told of, and a customer saved through its
// record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CurrentUserRights.h"
#include "app/shell/SchemaBuild.h"
#include "app/shell/ShellScreens.h"
#include "foundation/App_Software.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/PaymentEntry.h"
#include "records/Refund.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/widgets/qelMultipleInputDialog.h"
#include "ui/widgets/qelToolBar.h"

namespace dashtest {

inline std::u16string u16(const qelString& s) { return std::u16string(s.cStr()); }

// A host window over a scratch database with the program's schema, with the
// built-in administrator logged in.
class ScreenHost : public dialogTests::DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        installRightsServices();
        database = std::make_unique<shelltest::AppDatabase>(backend());
        std::string skip;
        if (!database->openBuilt(skip)) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database->lastError();
        }
        qelRecordStore::useDatabase(&database->db());
        logIn(u"0", u"ADMIN");
    }
    void TearDown() override {
        qelRecordStore::useDatabase(nullptr);
        database.reset();
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        CurrentUserRights::forget();
        DialogHostTest::TearDown();
    }
    virtual dbtest::Backend backend() const { return dbtest::Backend::SQLite; }

    static void logIn(const char16_t* id, const char16_t* name) {
        getApplication().setCurrentUser(id, name, qelString());
        CurrentUserRights::forget();
    }
    // The component fills a host of a till's size.
    void fill(qelComponent& c) {
        host.setSize(1024, 740);
        qelTablePanel* pane = host.getContentPane();
        pane->addColumn(qelTablePanel::fillSize);
        pane->addRow(qelTablePanel::fillSize);
        pane->add(&c, 0, 0);
    }
    void clickCommand(qelToolBar& bar, int commandId) {
        for (int i = 0; i < bar.getEntryCount(); ++i)
            if (bar.entryAt(i).commandId == commandId) {
                const qelRect r = bar.entryAt(i).buttonRect;
                dialogTests::clickIn(host, r.x + r.width / 2, r.y + r.height / 2);
                return;
            }
        ADD_FAILURE() << "no tool bar button " << commandId;
    }
    // Answers the next two-value question with the two texts (or cancels it).
    void answerTwoValues(const std::u16string& first, const std::u16string& second, bool confirm = true) {
        answer<qelMultipleInputDialog>([first, second, confirm](qelMultipleInputDialog& d) {
            dialogTests::retype(d, d.getField(0).field, first);
            dialogTests::retype(d, d.getField(1).field, second);
            dialogTests::clickOn(d, confirm ? d.okButton : d.cancelButton);
        });
    }

    shelltest::AppFolders folders;
    std::unique_ptr<shelltest::AppDatabase> database;
};

// The edition the identity names while it lives; the previous one afterwards.
class ScopedEdition {
public:
    explicit ScopedEdition(const char16_t* name) : previous(App_Software::getInstance().getEditionName()) {
        set(name);
    }
    ~ScopedEdition() { set(previous); }
    ScopedEdition(const ScopedEdition&) = delete;
    ScopedEdition& operator=(const ScopedEdition&) = delete;

private:
    // The identity has one setter only, for the edition of this build.
    struct Access : App_Software {
        static qelString App_Software::*member() { return &Access::editionName; }
    };
    static void set(const qelString& name) { App_Software::getInstance().*Access::member() = name; }
    qelString previous;
};

// Records every screen asked for, as one line each ("NewOrder Pickup <id>").
class RecordingScreens : public ShellScreens {
public:
    RecordingScreens() { installShellScreens(this); }
    ~RecordingScreens() override { installShellScreens(nullptr); }

    int showNewOrder(qelComponent*, const qelString& orderType, qelString&, const qelString& customerId) override {
        note(u"NewOrder " + orderType + u" " + customerId);
        return 1;
    }
    int showOrder(qelComponent*, const qelString& orderId) override {
        note(u"Order " + orderId);
        return 1;
    }
    int showOrderByNumber(qelComponent*, const qelString& number) override {
        note(u"OrderByNumber " + number);
        return 1;
    }
    bool showQuotes(qelComponent*) override { return offered(u"Quotes"); }
    bool showLayaway(qelComponent*, const qelString& customerId) override { return offered(u"Layaway " + customerId); }
    bool showRepairOrder(qelComponent*, const qelString& number, const qelString& customerId) override {
        return offered(u"Repair " + number + u"|" + customerId);
    }
    std::unique_ptr<CustomerProfileView> createCustomerProfilePanel() override {
        return makePanel ? makePanel() : nullptr;
    }
    bool showCustomerEditor(qelComponent*, const qelString& customerId, int& saved, qelString& savedId) override {
        if (!offered(u"CustomerEditor " + customerId)) return false;
        if (onEditor) onEditor(customerId, saved, savedId);
        return true;
    }
    bool showClockCard(qelComponent*, int mode) override { return offered(u"ClockCard " + qelString::fromInt(mode)); }
    bool offersRentalReturn() override { return offersAll; }
    void returnRentalProduct(qelComponent*, const qelString& productId, const qelString& serial,
                             const qelString& date) override {
        note(u"ReturnRental " + productId + u"|" + serial + u"|" + date);
    }
    int getEmailState() override { return offersAll ? emailState : EmailNotInBuild; }
    bool sendEmail(const qelString& address, const qelString& subject, const qelString& message,
                   qelString& errorText) override {
        note(u"Email " + address + u"|" + subject + u"|" + message);
        errorText = emailError;
        return emailError.isEmpty();
    }
    bool showPaymentDialog(qelComponent*, double, PaymentEntry& entry, int& confirmed) override {
        if (!offered(u"Payment")) return false;
        if (fillPayment) confirmed = fillPayment(entry) ? 1 : 0;
        return true;
    }
    bool issueRefund(qelComponent*, const qelString& customerId, int& issued) override {
        if (!offered(u"Refund " + customerId)) return false;
        // The refund screen is built for that customer and saves what it issues.
        Refund refund;
        refund.CustomerID = customerId;
        qelString message;
        issued = fillRefund && fillRefund(refund) && refund.save(message) ? 1 : 0;
        return true;
    }

    // Whether the screens that may be missing are part of the build.
    bool offersAll = true;
    int emailState = EmailReady;
    qelString emailError;
    std::function<std::unique_ptr<CustomerProfileView>()> makePanel;
    std::function<void(const qelString& customerId, int& saved, qelString& savedId)> onEditor;
    std::function<bool(PaymentEntry&)> fillPayment;
    std::function<bool(Refund&)> fillRefund;
    // Runs while each screen stands open.
    std::function<void()> whileOpen;
    std::vector<std::u16string> calls;

private:
    void note(const qelString& call) {
        calls.push_back(u16(call));
        if (whileOpen) whileOpen();
    }
    bool offered(const qelString& call) {
        if (offersAll) note(call);
        return offersAll;
    }
};

// The customers it was told of: "id|name|isWalkIn".
struct RecordingListener : CustomerChangeListener {
    void customerChanged(const qelString& id, const qelString& name, int isWalkIn) override {
        heard.push_back(u16(id + u"|" + name + u"|" + qelString::fromInt(isWalkIn)));
    }
    std::vector<std::u16string> heard;
};

// A stored customer's key.
inline qelString addCustomer(const char16_t* first, const char16_t* last, const char16_t* telephone,
                             const char16_t* address = u"", const char16_t* email = u"") {
    Customer c;
    c.FirstName = first;
    c.LastName = last;
    c.Telephone = telephone;
    c.AddressLine1 = address;
    c.Email = email;
    qelString message;
    EXPECT_TRUE(c.save(message)) << std::string(message.toUtf8());
    return c.getUid();
}

}  // namespace dashtest

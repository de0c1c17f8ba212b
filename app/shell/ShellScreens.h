#pragma once
// The screens of later parts of the program that the shell's dashboards open.
// The shell cannot reach them directly (they are built on top of it), so the
// program installs one ShellScreens at start-up. Without one, the sale
// entries return 0 and the others report that the screen is not there.
//
// Every entry that answers a bool answers false only when its screen is not
// part of this build; what the user did there comes back through its
// out-parameters. The dashboards then say so (sayNotInThisBuild).

#include <functional>
#include <memory>
#include <vector>

#include "app/shell/AdminScreen.h"
#include "app/shell/CustomerProfileView.h"
#include "ui/core/qelComponent.h"

class ICustomerDashboard;
class PaymentEntry;
class qelComponent;

class ShellScreens {
public:
    virtual ~ShellScreens() = default;

    // The sale screen; each returns its result flag (1 after a hold, save or
    // payment that closed it).
    virtual int showNewOrder(qelComponent* parent, const qelString& orderType, qelString& savedOrderId,
                             const qelString& customerId) = 0;
    virtual int showOrder(qelComponent* parent, const qelString& orderId) = 0;
    virtual int showOrderByNumber(qelComponent* parent, const qelString& orderNumber) = 0;

    virtual bool showQuotes(qelComponent* parent) = 0;
    virtual bool showLayaway(qelComponent* parent, const qelString& customerId) = 0;
    // Both empty for a new repair order without a preset customer.
    virtual bool showRepairOrder(qelComponent* parent, const qelString& repairOrderNumber,
                                 const qelString& customerId) = 0;

    // The dashboard of the running edition when its screens are built above
    // the shell (restaurant, salon, gas station, cellphone); owner is the home
    // dashboard that holds it. Null leaves the customer view in its place.
    virtual std::unique_ptr<qelComponent> createEditionDashboard(ICustomerDashboard* /*owner*/) { return nullptr; }

    // A new customer summary panel for a sale dashboard.
    virtual std::unique_ptr<CustomerProfileView> createCustomerProfilePanel() = 0;

    // The customer editor for that customer (an empty id: a new one). saved
    // is non-zero when the user saved; savedId is then the customer's key.
    virtual bool showCustomerEditor(qelComponent*, const qelString& /*customerId*/, int& /*saved*/,
                                    qelString& /*savedId*/) {
        return false;
    }
    virtual bool showCustomerNotes(qelComponent*, const qelString& /*customerId*/) { return false; }
    virtual bool showGiftCertificates(qelComponent*) { return false; }

    // Clock in (mode 1) or out (0), with the employee's own password check.
    virtual bool showClockCard(qelComponent*, int /*mode*/) { return false; }
    virtual bool showStartCashierShift(qelComponent*) { return false; }
    virtual bool showCloseCashierShift(qelComponent*) { return false; }

    // The return of a rented item: whether it is part of this build, and the
    // return itself, which reports its outcome in its own messages (an
    // empty date: now).
    virtual bool offersRentalReturn() { return false; }
    virtual void returnRentalProduct(qelComponent*, const qelString& /*productId*/, const qelString& /*serialNumber*/,
                                     const qelString& /*dateText*/) {}

    // E-mail with the stored e-mail settings.
    enum EmailState { EmailNotInBuild = -1, EmailNotSetUp = 0, EmailReady = 1 };
    virtual int getEmailState() { return EmailNotInBuild; }
    // False with the transport's error text.
    virtual bool sendEmail(const qelString& /*address*/, const qelString& /*subject*/, const qelString& /*message*/,
                           qelString& errorText) {
        errorText = u"E-mail is not part of this build.";
        return false;
    }
    // The same with files attached, every one sent.
    virtual bool sendEmailWithAttachments(const qelString& address, const qelString& subject,
                                          const qelString& message, const std::vector<qelString>& /*attachments*/,
                                          qelString& errorText) {
        return sendEmail(address, subject, message, errorText);
    }
    // A text message to the customer through the gateway of their carrier;
    // false with the reason.
    virtual bool sendTextMessage(const qelString& /*customerId*/, const qelString& /*message*/, qelString& errorText) {
        errorText = u"Text messages are not part of this build.";
        return false;
    }

    // One payment over parent, proposed at amount; confirmed is set and the
    // entry filled when the user accepted.
    virtual bool showPaymentDialog(qelComponent*, double /*amount*/, PaymentEntry& /*entry*/, int& /*confirmed*/) {
        return false;
    }
    // A refund to the customer through the refund screen, which checks the
    // right and saves it; issued is set when a refund was saved.
    virtual bool issueRefund(qelComponent*, const qelString& /*customerId*/, int& /*issued*/) { return false; }

    // The screens of the administration card: whether this build has the
    // screen (the card leaves the button of a missing one off), and the
    // screen itself, run modally over parent.
    virtual bool offersAdminScreen(AdminScreen /*screen*/) { return false; }
    virtual bool showAdminScreen(qelComponent* /*parent*/, AdminScreen /*screen*/) { return false; }
};

// Not owned; null removes it.
void installShellScreens(ShellScreens* screens);
// The installed screens, or null.
ShellScreens* getShellScreens();

// Tells the user over parent that the named screen ("The quote screen") is
// not part of this build.
void sayNotInThisBuild(qelComponent* parent, const qelString& screenName);
// Runs open on the installed screens; when none is installed or open answers
// false, says so for the named screen. True when the screen was there.
bool openShellScreen(qelComponent* parent, const qelString& screenName,
                     const std::function<bool(ShellScreens&)>& open);
// The installed screens for the sale screen, or null after saying that the
// sale screen is not part of this build.
ShellScreens* saleScreens(qelComponent* parent);
// "Edit Order": asks for an order number and opens that order on the sale
// screen. "Select Order": picks an order of any status and opens it. Each
// answers true when the sale screen was shown.
bool editOrderByNumber(qelComponent* parent);
bool selectAndShowOrder(qelComponent* parent);

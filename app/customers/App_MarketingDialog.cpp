#include "app/customers/App_MarketingDialog.h"

#include "app/customers/CustomerMessages.h"
#include "app/customers/EmailSettings.h"
#include "app/customers/qelEmail.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/ShellScreens.h"
#include "records/Customer.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

const char16_t* const kPlaceholder = u"Type the email message here...";

// Whether the customer's marketing method lets this channel reach them.
bool methodAllows(const qelString& method, const char16_t* channel) {
    qelString m = method;
    m.trim();
    return m.isEmpty() || m.equalsNoCaseCStr(channel);
}

}  // namespace

App_MarketingDialog::App_MarketingDialog() {
    firstNameLabel.setText(u"First Name:");
    lastNameLabel.setText(u"Last Name:");
    nameLabel.setText(u"Customer Name:");
    setUpButtons(this, {{&filterButton, u"Filter", u"filter.gif"},
                        {&sendEmailButton, u"Send Email", u"sendemail.gif"},
                        {&sendSmsButton, u"Send SMS", u"sendsms.gif"}});
    grid.setTitle(u"Marketing Campaign Targets");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"Name", u"Customer Name", 30, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"FirstName", u"First Name", 30, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"LastName", u"Last Name", 30, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"AddressLine2", u"City and State", 40, qelAlignLeft, 0, qelGridText);
}

App_MarketingDialog::~App_MarketingDialog() = default;

void App_MarketingDialog::buildForm() {
    setTitle(u"Marketing Campaign");
    setSize(1200, 720);
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    layOut(20, 20, 20, 20, {120, 120, 120, 120, 120, 120, fill, 120}, {30, 30, 30, 10, fill, 15, 30});
    const std::pair<qelLabel*, qelTextField*> rows[] = {
        {&firstNameLabel, &firstNameField}, {&lastNameLabel, &lastNameField}, {&nameLabel, &nameField}};
    for (int i = 0; i < 3; ++i) {
        place(*rows[i].first, 0, i);
        place(*rows[i].second, 1, i, 2);
    }
    place(filterButton, 7, 0);
    place(grid, 0, 4, 8);
    place(sendEmailButton, 0, 6);
    place(sendSmsButton, 4, 6);
    place(cancelButton, 7, 6);
    fillList();
}

void App_MarketingDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == filterButton.getId()) fillList();
    else if (source == sendEmailButton.getId()) sendEmail();
    else if (source == sendSmsButton.getId()) sendSms();
}

void App_MarketingDialog::fillList() {
    grid.clearFilters();
    grid.addFilter(u"IncludeInMarketing", u"<>", u"N", 0, 0);
    const std::pair<qelTextField*, const char16_t*> filters[] = {
        {&firstNameField, u"FirstName"}, {&lastNameField, u"LastName"}, {&nameField, u"Name"}};
    for (const auto& [field, column] : filters) {
        qelString text = field->getText();
        if (!text.trim().isEmpty()) grid.addFilter(column, u"contains", text, 0, 0);
    }
    grid.open(Customer::tableName(), qelString(), 1);
}

void App_MarketingDialog::showSummary(int sent, int failed, int skipped, const qelString& firstFailure) {
    lastSummary = u"Sent: " + qelString::fromInt(sent) + u", failed: " + qelString::fromInt(failed) +
                  u", skipped: " + qelString::fromInt(skipped);
    if (!firstFailure.isEmpty()) lastSummary = lastSummary + u"\n\nFirst failure:\n" + firstFailure;
    showInfoMessage(lastSummary, u"Marketing Campaign");
}

void App_MarketingDialog::sendEmail() {
    if (grid.countAllRows() < 1) {
        showErrorMessage(u"There are no customers to email", qelString());
        return;
    }
    qelString message = kPlaceholder;
    if (!askNote(this, u"Email Marketing Message", message, qelString())) return;
    if (qelString(message).trim().isEmpty() || qelString(message).trim() == kPlaceholder) {
        showErrorMessage(u"Please type the message to send", qelString());
        return;
    }
    EmailSettingsRecord settings;
    qelString reason;
    if (!loadEmailSettings(settings, reason)) {
        showErrorMessage(reason, u"Error sending email");
        return;
    }
    setCursor(4);
    CompanyHeader company;
    if (IDatabase* db = qelRecordStore::database()) loadCompanyHeader(*db, company);
    qelEmail email;
    setUpEmail(email, settings);
    int sent = 0, failed = 0, skipped = 0;
    qelString firstFailure;
    const int64_t rows = grid.countAllRows();
    for (int64_t row = 0; row < rows; ++row) {
        qelString key, method;
        grid.getCellValue(row, u"qeluid", key);
        grid.getCellValue(row, u"MarketingMethod", method);
        if (!methodAllows(method, u"EMAIL")) {
            ++skipped;
            continue;
        }
        switch (sendEmailToCustomer(email, key, company.companyName, message)) {
            case MessageOutcome::Sent: ++sent; break;
            case MessageOutcome::Skipped: ++skipped; break;
            case MessageOutcome::Failed:
                ++failed;
                if (firstFailure.isEmpty()) firstFailure = email.getErrorText();
                break;
        }
    }
    setCursor(1);
    showSummary(sent, failed, skipped, firstFailure);
}

void App_MarketingDialog::sendSms() {
    if (grid.countAllRows() < 1) {
        showErrorMessage(u"There are no customers to send SMS to", qelString());
        return;
    }
    qelString text;
    if (!askString(this, u"Text of the Message to Send:", text, 0, u"SMS Message") || qelString(text).trim().isEmpty())
        return;
    if (storedEmailState() != ShellScreens::EmailReady) {
        showErrorMessage(kEmailNotSetUp, u"Error sending the sms message");
        return;
    }
    setCursor(4);
    int sent = 0, failed = 0, skipped = 0;
    qelString firstFailure;
    const int64_t rows = grid.countAllRows();
    for (int64_t row = 0; row < rows; ++row) {
        qelString key, method, reason;
        grid.getCellValue(row, u"qeluid", key);
        grid.getCellValue(row, u"MarketingMethod", method);
        if (!methodAllows(method, u"TELEPHONE") || buildSmsAddress(key, reason).isEmpty()) {
            ++skipped;
            continue;
        }
        if (sendTextMessage(key, text, reason)) {
            ++sent;
        } else {
            ++failed;
            if (firstFailure.isEmpty()) firstFailure = reason;
        }
    }
    setCursor(1);
    showSummary(sent, failed, skipped, firstFailure);
}

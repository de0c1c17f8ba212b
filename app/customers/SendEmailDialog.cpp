/*
 * Lets a user write one e-mail and hands it to sendStoredEmail. The constructor sets the captions
 * and buttons, buildForm places them and fills in initialAddress, and otherAction routes a click
 * by its source id to choosing a customer, choosing a file or sending. The fields are the shared
 * state: both choosers write into them and send reads them back. A refused or failed send leaves
 * the window open with its text, so the user can correct it and try again.
 */
#include "app/customers/SendEmailDialog.h"

#include "app/customers/CustomerMessages.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelFile.h"
#include "records/Customer.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

SendEmailDialog::SendEmailDialog() {
    const std::pair<qelLabel*, const char16_t*> labels[] = {{&addressLabel, u"Email Address:"},
                                                            {&subjectLabel, u"Subject:"},
                                                            {&messageLabel, u"Message:"},
                                                            {&attachmentLabel, u"Attachment:"}};
    for (const auto& [label, text] : labels) label->setText(text);
    // The path comes from the file chooser, not from typing; send still reads the text of the
    // disabled field.
    attachmentField.setEnabled(0);
    setUpButtons(this, {{&customerButton, u"Customer", u"select.gif"},
                        {&attachButton, u"Attach File", u"attach.gif"},
                        {&sendButton, u"Send Email", u"sendemail.gif"}});
}

SendEmailDialog::~SendEmailDialog() = default;

void SendEmailDialog::buildForm() {
    setTitle(u"Send Email");
    setSize(650, 330);
    cancelButton.setImage(standardButtonImagePath(u"cancel.gif"), 0);
    // place takes column and row, then the columns and rows spanned: the message area at column 1,
    // row 2 covers four columns and both the 30 high row 2 and the stretching row 3.
    layOut(20, 20, 20, 20, {160, fill, 120, 5, 120}, {30, 30, 30, fill, 30, 10, 30});
    place(addressLabel, 0, 0);
    place(addressField, 1, 0, 2);
    place(customerButton, 4, 0);
    place(subjectLabel, 0, 1);
    place(subjectField, 1, 1, 4);
    place(messageLabel, 0, 2);
    place(messageArea, 1, 2, 4, 2);
    place(attachmentLabel, 0, 4);
    place(attachmentField, 1, 4, 4);
    place(attachButton, 1, 6);
    place(sendButton, 2, 6);
    place(cancelButton, 4, 6);
    addressField.setText(initialAddress);
}

void SendEmailDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == customerButton.getId()) chooseCustomer();
    else if (source == attachButton.getId()) chooseAttachment();
    else if (source == sendButton.getId()) send();
}

void SendEmailDialog::chooseCustomer() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    Customer customer;
    // A customer stored without an address empties the field, which send then refuses.
    if (customer.loadByUid(id)) addressField.setText(customer.Email);
}

void SendEmailDialog::chooseAttachment() {
    std::vector<qelString> paths;
    if (qelFile::showOpenDialog(this, paths, true, u"File to Attach (*.txt)", qelString(), qelString(), qelString()) &&
        !paths.empty())
        attachmentField.setText(paths.back());
}

void SendEmailDialog::send() {
    qelString address = addressField.getText(), subject = subjectField.getText(), message = messageArea.getText();
    // trim works in place, so the address goes out trimmed; subject and message are tested on
    // copies and keep their own blanks.
    if (address.trim().isEmpty()) {
        showErrorMessage(u"Please enter a email address or select a customer with a valid email address", qelString());
        return;
    }
    if (qelString(subject).trim().isEmpty()) {
        showErrorMessage(u"Please enter a subject", qelString());
        return;
    }
    if (qelString(message).trim().isEmpty()) {
        showErrorMessage(u"Please enter a message", qelString());
        return;
    }
    std::vector<qelString> attachments;
    if (!attachmentField.getText().isEmpty()) attachments.push_back(attachmentField.getText());
    qelString error;
    if (!sendStoredEmail(address, subject, message, attachments, error)) {
        showErrorMessage(error, u"Error sending email");
        return;
    }
    showInfoMessage(u"Email sent to " + address, u"Email sent...");
    // Result 1 marks a sent message, against 0 for a dialog that was cancelled.
    result = 1;
    closeWindow();
}

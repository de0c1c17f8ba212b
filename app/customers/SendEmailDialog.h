#pragma once
// One e-mail to one address, typed or taken from a customer, with an
// optional attachment, sent with the stored settings.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

class SendEmailDialog : public qelStandardDialog {
public:
    SendEmailDialog();
    ~SendEmailDialog() override;

    // Shown in the address field when the dialog opens.
    qelString initialAddress;

    qelLabel addressLabel, subjectLabel, messageLabel, attachmentLabel;
    qelTextField addressField, subjectField, attachmentField;
    qelTextArea messageArea;
    qelButton customerButton, attachButton, sendButton;

    // Enter and the accept path close without sending, with result 0.
    void acceptPressed() override { cancelPressed(); }

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    void chooseCustomer();
    void chooseAttachment();
    void send();
};

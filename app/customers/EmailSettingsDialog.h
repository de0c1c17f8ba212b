#pragma once
// The administrator's set-up of the installation's e-mail account: server,
// port, SSL, login address, password and sender. A stored password is
// never shown: both password fields start empty, and left empty they keep
// the stored one.

#include "app/customers/EmailSettings.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class EmailSettingsDialog : public qelStandardDialog {
public:
    EmailSettingsDialog();
    ~EmailSettingsDialog() override;

    qelCheckBox sslBox;
    qelLabel hostLabel, portLabel, accountLabel, passwordLabel, confirmLabel, fromLabel;
    qelTextField hostField, portField, accountField, passwordField, confirmField, fromField;
    qelButton helpButton;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    // What was stored when the dialog opened (the mail-client choice and
    // profile are kept as they were).
    EmailSettingsRecord stored;
    int hasStored = 0;
};

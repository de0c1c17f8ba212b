#pragma once
// The account of the card gateway: its login id, its transaction key and
// whether it is a test account. The stored key is never shown: the field
// stays empty and a new key replaces the stored one only when one is typed.
// "Test Connection" authorises a test card; on a live account what it
// authorised is voided at once. "Sign up" opens the gateway's sign-up page.

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_AuthorizeDotNetSetupPanel : public qelTablePanel, public qelActionHandler {
public:
    App_AuthorizeDotNetSetupPanel();
    ~App_AuthorizeDotNetSetupPanel() override;

    void actionPerformed(ActionEvent* event) override;
    // True when a stored row was loaded.
    bool loadSettings();
    // Checks and stores the fields; the application's gateway takes them at
    // once. True when the row was saved.
    bool saveSettings();
    void testConnection();
    void signUp();

    qelLabel heading, loginLabel, keyLabel, signUpPrompt;
    qelTextField loginField, keyField;
    qelCheckBox testAccountBox;
    qelButton testButton, signUpButton;

private:
    // The key typed, else the stored one.
    qelString transactionKey() const;
    qelString storedKey;
};

#pragma once
// The marketing campaign: one e-mail or one text message to every customer
// who takes part in marketing, narrowed by name. Each customer's marketing
// method is honoured (e-mail to those who chose e-mail, texts to those who
// chose the telephone, both to those who chose nothing), and the run ends
// with one summary of what was sent, failed and skipped.

#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class App_MarketingDialog : public qelStandardDialog {
public:
    App_MarketingDialog();
    ~App_MarketingDialog() override;

    qelLabel firstNameLabel, lastNameLabel, nameLabel;
    qelTextField firstNameField, lastNameField, nameField;
    qelButton filterButton, sendEmailButton, sendSmsButton;
    qelGridDatabase grid;

    // The summary the last run showed.
    const qelString& getLastSummary() const { return lastSummary; }

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    void fillList();
    void sendEmail();
    void sendSms();
    void showSummary(int sent, int failed, int skipped, const qelString& firstFailure);

    qelString lastSummary;
};

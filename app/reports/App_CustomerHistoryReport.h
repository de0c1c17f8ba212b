#pragma once
// The "Customer History" dialog: the history panel of the customer given, or
// of the one picked with "Customer".

#include "app/reports/App_CustomerHistoryPanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class App_CustomerHistoryReport : public qelStandardDialog {
public:
    // An empty id: no customer until one is picked.
    explicit App_CustomerHistoryReport(const qelString& customerId);
    ~App_CustomerHistoryReport() override;

    qelLabel customerLabel;
    qelTextField customerName;
    App_CustomerHistoryPanel panel;
    qelButton customerButton;

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    qelString customerId;
};

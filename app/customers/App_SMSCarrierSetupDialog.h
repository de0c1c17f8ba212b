#pragma once
// The mobile carriers whose e-mail-to-text gateways carry the text
// messages: added, edited and (softly) deleted one at a time.

#include "ui/tables/ListEditDialog.h"

class SMSCarrier;

class App_SMSCarrierSetupDialog : public ListEditDialog {
public:
    App_SMSCarrierSetupDialog();
    ~App_SMSCarrierSetupDialog() override;

protected:
    void buildForm() override;
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    // Asks for the three values; false when cancelled or refused.
    bool askCarrier(SMSCarrier& carrier, int width);
    void showCarrier(int64_t row, const SMSCarrier& carrier);
};

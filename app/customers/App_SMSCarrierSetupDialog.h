#pragma once
// The mobile carriers whose e-mail-to-text gateways carry the text
// messages: added, edited and (softly) deleted one at a time.

#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelStandardDialog.h"

class SMSCarrier;

class App_SMSCarrierSetupDialog : public qelStandardDialog, public qelMouseHandler {
public:
    App_SMSCarrierSetupDialog();
    ~App_SMSCarrierSetupDialog() override;

    // A double click on a carrier edits it.
    void mouseEvent(MouseEvent* event) override;

    qelGridMemory grid;
    qelButton addButton, editButton, deleteButton;

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    // Asks for the three values; false when cancelled or refused.
    bool askCarrier(SMSCarrier& carrier, int width);
    void showCarrier(int64_t row, const SMSCarrier& carrier);
    void addCarrier();
    void editCarrier();
    void deleteCarrier();
};

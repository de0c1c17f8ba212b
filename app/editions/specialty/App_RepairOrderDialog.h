#pragma once
// The cellphone store's repair order entry: a device handed in for repair
// (carrier, customer, IMEI, telephone, the device's password, estimate,
// deposit, note), its status as the repair goes on, the hand-back to the
// owner, Find by number and the printed receipt.

#include "app/editions/specialty/CarrierEntryDialog.h"
#include "app/editions/specialty/RepairStatusFields.h"

class App_RepairOrderDialog : public CarrierEntryDialog {
public:
    // "" opens an empty screen for a new order.
    explicit App_RepairOrderDialog(const qelString& repairOrderNumber);
    ~App_RepairOrderDialog() override;

    bool loadRepairOrder(const qelString& number);
    void enableFields(bool newOrder) override;
    bool saveRepairOrder(qelString& message);

    // The device's password, hidden until "Show" is pressed.
    qelTextField passwordField;
    qelButton revealButton;
    RepairStatusFields repair;

protected:
    void buildForm() override;
    bool loadRecord(const qelString& number) override { return loadRepairOrder(number); }
    bool saveRecord(qelString& message) override { return saveRepairOrder(message); }
    void printReceipt(const qelString& number) override;
    qelString findPrompt() const override { return u"Please enter the repair order id and press Find again"; }
    qelString notFoundTitle() const override { return u"Order not found"; }
    void carrierScreenAction(ActionEvent* event) override;
};

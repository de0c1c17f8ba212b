#pragma once
// The jewelry edition's repair order entry: the repair orders of the
// cellphone store's screen without carrier, IMEI and device password, the
// telephone taken from the customer.

#include "app/editions/specialty/CounterEntryDialog.h"
#include "app/editions/specialty/RepairStatusFields.h"

class App_GeneralRepair : public CounterEntryDialog {
public:
    // "" for either: no order (a new one), no preset customer.
    App_GeneralRepair(const qelString& repairOrderNumber, const qelString& customerId);
    ~App_GeneralRepair() override;

    bool loadRepairOrder(const qelString& number);
    void enableFields(bool newOrder) override;
    bool saveRepairOrder(qelString& message);

    RepairStatusFields repair;

protected:
    void buildForm() override;
    bool loadRecord(const qelString& number) override { return loadRepairOrder(number); }
    bool saveRecord(qelString& message) override { return saveRepairOrder(message); }
    void printReceipt(const qelString& number) override;
    qelString findPrompt() const override { return u"Please enter the repair order id and press Find again"; }
    qelString notFoundTitle() const override { return u"Repair not found"; }
};

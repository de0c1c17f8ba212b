#pragma once
// The cellphone counter's screens: the shared frame with the carrier (a
// supplier) and the device's IMEI.

#include "app/editions/specialty/CounterEntryDialog.h"

class CarrierEntryDialog : public CounterEntryDialog {
public:
    explicit CarrierEntryDialog(const qelString& number);
    ~CarrierEntryDialog() override;

    const qelString& getCarrierId() const { return carrierId; }

    qelTextField carrierField;
    qelTextField imeiField;
    qelButton selectCarrierButton;

protected:
    void buildCarrierControls(const char16_t* findCaption);
    void enableCarrierFields(bool newRecord);
    // The first four rows: the number with Find, carrier, customer, and the
    // IMEI with Print.
    void placeCarrierRows(const char16_t* numberCaption);
    // Shows the carrier's name when the supplier is there.
    void showCarrier(const qelString& id);
    void screenAction(ActionEvent* event) override;
    // Buttons beyond the carrier part's.
    virtual void carrierScreenAction(ActionEvent*) {}

    // The columns a repair order and an airtime payment share, from the
    // record onto the screen (the record is held from then on) and back.
    template <class Record>
    void showSharedColumns(const Record& record) {
        carrierId = record.CarrierID;
        customerId = record.CustomerID;
        imeiField.setText(record.IMEI);
        telephoneField.setText(record.Telephone);
        noteArea.setText(record.Description);
        paymentDate.setDate(record.EntryDate);
        holdRecord(record.getUid(), record.getNativeId());
        showCarrier(carrierId);
        showCustomer(customerId, false);
    }
    // The saving user becomes the record's employee.
    template <class Record>
    void copySharedColumns(Record& record) const {
        record.CarrierID = carrierId;
        record.CustomerID = customerId;
        record.EmployeeID = currentUserId();
        record.IMEI = imeiField.getText();
        record.Telephone = telephoneField.getText();
        record.Description = noteArea.getText();
        record.EntryDate = paymentDate.getDate();
    }

    qelString carrierId;

private:
    void chooseCarrier();
};

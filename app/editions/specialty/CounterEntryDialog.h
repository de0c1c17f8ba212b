#pragma once
// The frame that the repair order and airtime payment screens share: a
// record found by its number, the customer it belongs to, its telephone,
// date and note, and one flow for Find, Save (with the receipt question),
// Print and Close. A screen holds either a new record or the record it
// loaded or saved last (by its key); Print always prints the held record.

#include <deque>

#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

class RepairStatusFields;

class CounterEntryDialog : public qelStandardDialog {
public:
    // The record's number ("" for a new one) and, where the screen takes one,
    // the customer to start with.
    explicit CounterEntryDialog(const qelString& number, const qelString& customerId = qelString());
    ~CounterEntryDialog() override;

    const qelString& getHeldUid() const { return heldUid; }
    const qelString& getCustomerId() const { return customerId; }

    qelTextField numberField;
    qelTextField customerField;
    qelTextField telephoneField;
    qelDateSelector paymentDate;
    qelTextArea noteArea;
    qelButton findButton;
    qelButton selectCustomerButton;
    qelButton printButton;

protected:
    // Loads the record with that number into the screen; false (and nothing
    // changed) when there is none.
    virtual bool loadRecord(const qelString& number) = 0;
    // New-record mode (every entry field editable) or held-record mode.
    virtual void enableFields(bool newRecord) = 0;
    // Copies the screen into the held record (a new one when none is held)
    // and saves it; on success heldUid and heldNumber name it.
    virtual bool saveRecord(qelString& message) = 0;
    virtual void printReceipt(const qelString& number) = 0;
    // "Please enter the ... id and press Find again", and the title of the
    // not-found box.
    virtual qelString findPrompt() const = 0;
    virtual qelString notFoundTitle() const = 0;
    // Buttons of the screen's own beyond the shared ones.
    virtual void screenAction(ActionEvent*) {}

    // The shared controls' captions, pictures and first states; a screen
    // calls it from its constructor.
    void buildSharedControls(const char16_t* findCaption);
    qelLabel& label(const char16_t* text);
    // After the layout: the record of the constructor's number, or a new one.
    void openFirstRecord();
    // The part of enableFields every screen shares.
    void enableSharedFields(bool newRecord);
    // The screen holds that record now.
    void holdRecord(const qelString& uid, const qelString& number);
    // Shows the customer's name; false (nothing changed) when there is none.
    bool showCustomer(const qelString& id, bool withTelephone);
    // Select Customer; withTelephone loads the chosen customer first and
    // keeps the screen unchanged when it can no longer be loaded.
    void chooseCustomer(bool withTelephone);
    static qelString currentUserId();
    // A repair screen's rows from the payment date down to Save and Close,
    // starting at that row of the content pane.
    void placeRepairRows(RepairStatusFields& repair, int firstRow);
    // The held record, or false with "Error retrieving record from the database".
    template <class Record>
    bool loadHeld(Record& record) {
        record.clear();
        if (heldUid.isEmpty() || record.loadByUid(heldUid)) return true;
        showErrorMessage(u"Error retrieving record from the database", qelString());
        return false;
    }

    qelString constructorNumber;
    qelString heldUid;
    qelString heldNumber;
    qelString customerId;
    // Whether a chosen customer also brings their telephone number.
    bool customerBringsTelephone = false;

private:
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;
    void find();
    void print();
    // The held repair's deposit given back by its method, after a question.
    void giveDepositBack();

    // The repair rows placed, on a repair screen.
    RepairStatusFields* repairFields = nullptr;

    std::deque<qelLabel> labels;
};

#pragma once
// The form of one reservation: name, telephone, table, guest count, date,
// time and status. The caller fills the values, runs it modally and reads
// them back when result is 1.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTextField.h"
#include "ui/widgets/qelTimeField.h"

class ReservationDialog : public qelDialog {
public:
    ReservationDialog();
    ~ReservationDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    qelString name, telephone, date, time, object, count, status;
    int result = 0;

    qelLabel nameLabel, telephoneLabel, objectLabel, countLabel, dateLabel, timeLabel, statusLabel;
    qelTextField nameField, telephoneField, objectField;
    qelSpinner countSpinner;
    qelDateSelector dateField;
    qelTimeField timeField;
    qelComboBox statusBox;
    qelButton okButton, cancelButton;

private:
    void accept();
};

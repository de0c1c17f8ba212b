#pragma once
// The store-wide settings of the one BusinessSettings row: opening hours of
// each weekday, printer margins, the order of the date parts, the telephone
// mask, the currency, the invoice note and the units. Every save writes the
// whole row; "Save" keeps the screen open, "Save and Close" closes it.

#include "records/BusinessSettings.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTabbedPane.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

class BusinessSettingsDialog : public qelStandardDialog {
public:
    BusinessSettingsDialog();
    ~BusinessSettingsDialog() override;

    // Gathers, checks and writes the settings; closes on success when asked.
    bool save(bool close);

    BusinessSettings settings;
    qelButton saveButton;
    qelTabbedPane tabs;
    qelTablePanel hoursPage, marginsPage, formatsPage, invoicePage, otherPage;
    qelGridMemory hoursGrid;
    qelLabel marginsHeading, leftLabel, topLabel, rightLabel, bottomLabel;
    qelLabel dateLabel, slash1, slash2, telephoneLabel, telephoneHint, currencyNameLabel, currencySymbolLabel;
    qelLabel invoiceLabel, weightLabel, sizeLabel, volumeLabel;
    qelComboBox dateParts[3];
    qelTextField telephoneMask, currencyName, currencySymbol, weightUnit, sizeUnit, volumeUnit;
    qelSpinner margins[4];
    qelTextArea invoiceNote;
    // Carried through unchanged: placed on no page.
    qelCheckBox reservations, waitingList;

protected:
    void buildForm() override;
    int acceptInput() override { return save(true) ? 1 : 0; }
    void otherAction(ActionEvent* event) override;

private:
    void layOutPages();
    void fillControls();
    bool gatherHours();
    bool checkClock(int hour, int minute, bool start, const qelString& day);
};

/*
 * Edits one BusinessSettings record through a tabbed form. The constructor sets captions, choices
 * and limits; buildForm then arranges the pages, loads the record and has fillControls copy it
 * into the controls. Both save buttons end in save, which copies the controls back, checks them
 * and writes the record. Copying and checking are interleaved, so a refused save can leave the
 * record in memory partly updated while nothing is stored; the next attempt gathers the controls
 * again.
 */
#include "app/setup/BusinessSettingsDialog.h"

#include "foundation/qelDateTime.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"

namespace {

using B = BusinessSettings;

// Entry i belongs to dateParts[i], from left to right on the form. fillControls and save both rely
// on that pairing.
qelString B::*const kDateParts[3] = {&B::DateFormatPartOne, &B::DateFormatPartTwo, &B::DateFormatPartThree};
// The order left, top, right, bottom is shared with margins and with the label arrays in the
// constructor and layOutPages. Reordering one of them alone would store a margin under another
// side.
qelString B::*const kMargins[4] = {&B::PrinterMarginLeft, &B::PrinterMarginTop, &B::PrinterMarginRight,
                                   &B::PrinterMarginBottom};

constexpr int fill = qelTablePanel::fillSize;

// Sizes are numbered from 0 in list order, and the add calls name a column first, then a row.
// Inserting a size in a list therefore shifts the positions used after it.
void layOutPage(qelTablePanel& page, std::initializer_list<int> rows, std::initializer_list<int> columns) {
    for (int r : rows) page.addRow(r);
    for (int c : columns) page.addColumn(c);
}

// "9" and "5" as "09:05".
qelString clockText(const qelString& hour, const qelString& minute) {
    // Going through a number first drops padding that is already there, so "9" and "09" give the
    // same text.
    qelString h = qelString::fromInt(hour.toInt()), m = qelString::fromInt(minute.toInt());
    return h.padLeft(2, u'0') + u":" + m.padLeft(2, u'0');
}

struct ClockTime {
    int hour = 0, minute = 0;
    // Strict comparison: equal times are not before one another, so a day that starts and ends at
    // 09:00 passes the check in gatherHours.
    bool before(const ClockTime& other) const {
        return hour < other.hour || (hour == other.hour && minute < other.minute);
    }
};

ClockTime readClock(const qelString& text) {
    ClockTime t;
    parseClockTime(text, &t.hour, &t.minute);
    return t;
}

}  // namespace

BusinessSettingsDialog::BusinessSettingsDialog() {
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    tabs.addTab(u"Business Hours", 1, &hoursPage, 0, qelString());
    tabs.addTab(u"Printer Margins", 2, &marginsPage, 0, qelString());
    tabs.addTab(u"Formats", 3, &formatsPage, 0, qelString());
    tabs.addTab(u"Invoice Settings", 4, &invoicePage, 0, qelString());
    tabs.addTab(u"Other", 5, &otherPage, 0, qelString());
    hoursPage.addRow(fill);
    hoursPage.addColumn(fill);
    hoursPage.add(&hoursGrid, 0, 0);
    hoursGrid.setTitle(u"Business Hours");
    // fillControls and gatherHours address the cells by these column names, so a name changed here
    // has to change there too.
    hoursGrid.addColumn(u"DayName", u"Day", 1, qelAlignLeft, 0, 1);
    hoursGrid.addColumn(u"StartTime", u"Start Time", 1, qelAlignLeft, 1, 1);
    hoursGrid.addColumn(u"EndTime", u"End Time", 1, qelAlignLeft, 1, 1);
    reservations.setText(u"Show Reservation System");
    waitingList.setText(u"Show Waiting List");
    marginsHeading.setText(u"Printer Margins");
    marginsHeading.setFont(u"Arial", 11, 1, 0);
    marginsHeading.setUnderlined(1);
    const char16_t* marginCaptions[4] = {u"Left Margin:", u"Top Margin:", u"Right Margin:", u"Bottom Margin:"};
    qelLabel* marginLabels[4] = {&leftLabel, &topLabel, &rightLabel, &bottomLabel};
    for (int i = 0; i < 4; ++i) {
        marginLabels[i]->setText(marginCaptions[i]);
        // This range is the limit the form sets for a margin; save copies the text without
        // checking it again.
        margins[i].setRange(0, 50, 1);
    }
    dateLabel.setText(u"Date Format:");
    for (qelLabel* slash : {&slash1, &slash2}) {
        slash->setText(u"/");
        slash->setAlignment(qelAlignCenter);
    }
    // The second argument is the key that is stored and matched, the first just the text shown.
    // Changing a key would leave records saved earlier without a matching choice.
    for (qelComboBox& part : dateParts) {
        part.addItem(u"Month", u"MONTH", 0);
        part.addItem(u"Day", u"DAY", 0);
        part.addItem(u"Year", u"YEAR", 0);
    }
    telephoneLabel.setText(u"Telephone Format:");
    telephoneHint.setText(u" (###) ###-####");
    telephoneHint.setAlignment(qelAlignLeft);
    currencyNameLabel.setText(u"Currency Name:");
    currencySymbolLabel.setText(u"Currency Symbol:");
    invoiceLabel.setText(u"Invoice Note");
    invoiceLabel.setAlignment(qelAlignCenter);
    weightLabel.setText(u"Weight Unit:");
    sizeLabel.setText(u"Size Unit:");
    volumeLabel.setText(u"Volume Unit:");
    invoiceNote.setMaxLength(1024);
    telephoneMask.setMaxLength(30);
    currencyName.setMaxLength(40);
    currencySymbol.setMaxLength(10);
    for (qelTextField* unit : {&weightUnit, &sizeUnit, &volumeUnit}) unit->setMaxLength(30);
}

BusinessSettingsDialog::~BusinessSettingsDialog() = default;

void BusinessSettingsDialog::layOutPages() {
    layOutPage(marginsPage, {40, 30, 25, 25, fill}, {fill, 140, 100, 140, 100, fill});
    marginsPage.add(&marginsHeading, 2, 1, 3);
    qelLabel* marginLabels[4] = {&leftLabel, &topLabel, &rightLabel, &bottomLabel};
    // Fills two label and spinner pairs to a row. For i = 3 the label goes to column 3 and the
    // spinner to column 4, both in row 3; i = 2 starts that row in columns 1 and 2.
    for (int i = 0; i < 4; ++i) {
        marginsPage.add(marginLabels[i], 1 + (i % 2) * 2, 2 + i / 2);
        marginsPage.add(&margins[i], 2 + (i % 2) * 2, 2 + i / 2);
    }
    // The columns of 70 and 20 suit the date row, with its three choices and two slashes. Fields
    // in the other rows span several of them: the telephone mask covers columns 2 to 5, 180 in
    // total.
    layOutPage(formatsPage, {40, 25, 25, 25, 25, fill}, {fill, 140, 70, 20, 70, 20, 70, fill});
    formatsPage.add(&dateLabel, 1, 1);
    formatsPage.add(&dateParts[0], 2, 1);
    formatsPage.add(&slash1, 3, 1);
    formatsPage.add(&dateParts[1], 4, 1);
    formatsPage.add(&slash2, 5, 1);
    formatsPage.add(&dateParts[2], 6, 1);
    formatsPage.add(&telephoneLabel, 1, 2);
    formatsPage.add(&telephoneMask, 2, 2, 4);
    formatsPage.add(&telephoneHint, 6, 2, 2);
    formatsPage.add(&currencyNameLabel, 1, 3);
    formatsPage.add(&currencyName, 2, 3, 4);
    formatsPage.add(&currencySymbolLabel, 1, 4);
    formatsPage.add(&currencySymbol, 2, 4, 2);
    layOutPage(invoicePage, {fill, 30, 200, fill}, {10, fill, 10});
    invoicePage.add(&invoiceLabel, 1, 1);
    invoicePage.add(&invoiceNote, 1, 2);
    layOutPage(otherPage, {40, 25, 25, 25, 25, fill}, {40, fill, fill, 40});
    qelLabel* unitLabels[3] = {&weightLabel, &sizeLabel, &volumeLabel};
    qelTextField* units[3] = {&weightUnit, &sizeUnit, &volumeUnit};
    for (int i = 0; i < 3; ++i) {
        otherPage.add(unitLabels[i], 1, 1 + i);
        otherPage.add(units[i], 2, 1 + i);
    }
}

void BusinessSettingsDialog::buildForm() {
    setTitle(u"Business Settings");
    setSize(700, 430);
    okButton.setText(u"Save and Close");
    layOutPages();
    layOut(20, 20, 20, 20, {fill, 140, 90, 90}, {fill, 10, 30});
    place(tabs, 0, 0, 4);
    place(okButton, 1, 2);
    place(saveButton, 2, 2);
    place(cancelButton, 3, 2);
    // The record must be loaded before fillControls, which takes its values from settings alone.
    settings.load();
    fillControls();
}

// Clears the grid first, so filling again does not double the days. The reverse copy is in save
// and gatherHours, and a field added here needs its counterpart there.
void BusinessSettingsDialog::fillControls() {
    hoursGrid.clearRows();
    for (int day = 1; day <= 7; ++day) {
        const int64_t row = hoursGrid.addRow(1);
        // A day whose row could not be added is left out of the grid. gatherHours then does not
        // touch its hours, and the loaded ones are written back.
        if (row < 0) continue;
        // The four texts are start hour, start minute, end hour and end minute, the order in which
        // gatherHours hands them back.
        const std::array<qelString, 4> h = settings.hoursOfDay(day);
        hoursGrid.setCellValue(row, u"DayName", BusinessSettings::dayName(day));
        hoursGrid.setCellValue(row, u"StartTime", clockText(h[0], h[1]));
        hoursGrid.setCellValue(row, u"EndTime", clockText(h[2], h[3]));
    }
    for (int i = 0; i < 3; ++i) dateParts[i].selectByKey(settings.*kDateParts[i]);
    for (int i = 0; i < 4; ++i) margins[i].setText(settings.*kMargins[i]);
    telephoneMask.setText(settings.TelephoneMask);
    currencyName.setText(settings.CurrencyName);
    currencySymbol.setText(settings.CurrencySymbol);
    invoiceNote.setText(settings.InvoiceNote);
    weightUnit.setText(settings.WeightUnit);
    sizeUnit.setText(settings.SizeUnit);
    volumeUnit.setText(settings.VolumeUnit);
    reservations.setChecked(settings.IsReservationSystemEnabled);
    waitingList.setChecked(settings.IsWaitingListEnabled);
}

// Reports at most one problem, the hour before the minute, so 25:70 complains about the hour. The
// start flag just chooses the wording.
bool BusinessSettingsDialog::checkClock(int hour, int minute, bool start, const qelString& day) {
    const char16_t* problem = nullptr;
    if (hour < 0 || hour > 23) problem = u" - hour must be between 0 and 23";
    else if (minute < 0 || minute > 59) problem = u" - minutes must be between 0 and 59";
    if (!problem) return true;
    showErrorMessage(qelString(start ? u"Invalid start time for " : u"Invalid end time for ") + day + problem,
                     start ? u"Invalid Start time" : u"Invalid End time");
    return false;
}

// Rows are taken over one by one, so an error in the third row leaves the first two already in
// settings. The result is false after the first message, and save then stops before writing.
bool BusinessSettingsDialog::gatherHours() {
    for (int64_t row = 0; row < hoursGrid.getRowCount(); ++row) {
        qelString day, startText, endText;
        hoursGrid.getCellValue(row, u"DayName", day);
        hoursGrid.getCellValue(row, u"StartTime", startText);
        hoursGrid.getCellValue(row, u"EndTime", endText);
        const ClockTime start = readClock(startText), end = readClock(endText);
        if (!checkClock(start.hour, start.minute, true, day) || !checkClock(end.hour, end.minute, false, day))
            return false;
        // Reached once both times are in range. Hours that run past midnight are refused: an end
        // of 02:00 is before a start of 18:00.
        if (end.before(start)) {
            showErrorMessage(u"End Time cannot be earlier than the Start Time", u"Invalid End time");
            return false;
        }
        // The day is found by its name, not by its row number, so the order of the grid rows does
        // not matter. Hours go in without padding: "09:05" is stored as "9" and "5", and clockText
        // pads them again for display.
        for (int number = 1; number <= 7; ++number)
            if (day.equalsNoCase(BusinessSettings::dayName(number)))
                settings.setHoursOfDay(number, {qelString::fromInt(start.hour), qelString::fromInt(start.minute),
                                                qelString::fromInt(end.hour), qelString::fromInt(end.minute)});
    }
    return true;
}

// Returns true just when the record was written. A refusal has shown its message by then, so
// callers need not add one, and acceptInput turns it into 0.
bool BusinessSettingsDialog::save(bool close) {
    const char16_t* partTitles[3] = {u"Part 1", u"Part 2", u"Part 3"};
    for (int i = 0; i < 3; ++i) {
        settings.*kDateParts[i] = dateParts[i].getSelectedKey();
        // An empty choice is refused at once, with the part named in the message title.
        if (dateParts[i].getSelectedKey().isEmpty()) {
            showErrorMessage(u"Invalid Date Format", partTitles[i]);
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) settings.*kMargins[i] = margins[i].getText();
    // An emptied unit keeps the stored one.
    qelString B::*const unitColumns[3] = {&B::WeightUnit, &B::SizeUnit, &B::VolumeUnit};
    qelTextField* units[3] = {&weightUnit, &sizeUnit, &volumeUnit};
    for (int i = 0; i < 3; ++i)
        if (!units[i]->getText().isEmpty()) settings.*unitColumns[i] = units[i]->getText();
    settings.TelephoneMask = telephoneMask.getText();
    settings.CurrencyName = currencyName.getText();
    settings.CurrencySymbol = currencySymbol.getText();
    settings.InvoiceNote = invoiceNote.getText();
    settings.IsReservationSystemEnabled = reservations.isChecked();
    settings.IsWaitingListEnabled = waitingList.isChecked();
    // Stands after the plain copies, so those values are already in settings when an hours error
    // ends the save.
    if (!gatherHours()) return false;
    // A single # is enough to pass; the number and position of the digits are left to the user.
    if (settings.TelephoneMask.indexOf(u"#") < 0) {
        showErrorMessage(
            u"The telephone mask you have entered does not contain any '#' characters, which results in disabling "
            u"entry into all telephone fields throughout the program. Please modify the mask so it will contain # in "
            u"every position where you would expect the user to enter a telephone digit. For example, the telephone "
            u"mask for US phone numbers is (###) ###-####.",
            u"Invalid telephone mask");
        return false;
    }
    // Compares the values just gathered, in three pairs, which covers every repetition among three
    // parts. DAY, MONTH, YEAR passes in any order, while DAY, DAY, YEAR is refused.
    const qelString& a = settings.DateFormatPartOne;
    const qelString& b = settings.DateFormatPartTwo;
    const qelString& c = settings.DateFormatPartThree;
    if (a.equalsNoCase(b) || a.equalsNoCase(c) || b.equalsNoCase(c)) {
        showErrorMessage(u"The date format you have selected is invalid, each component of the date must be unique",
                         qelString());
        return false;
    }
    qelString error;
    // The record supplies the error text itself, and the form shows it unchanged.
    if (!settings.save(error)) {
        showErrorMessage(error, u"Error saving the settings");
        return false;
    }
    // Both ways report success. The confirmation appears just when the form stays open, where
    // nothing else would show that the save worked.
    if (close) return true;
    showInfoMessage(u"Saved Successfully!", qelString());
    return true;
}

// The result is not needed here: the form stays open either way, and save has already told the
// user how it went.
void BusinessSettingsDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() == saveButton.getId()) save(false);
}

/*
 * Fills the reservation form from the caller's strings when the window opens and hands the edited
 * values back on OK. accept checks the name and the table first and writes to the public members
 * only once both are present, so after a refusal or a cancel they still hold what the caller put
 * in. result tells the two outcomes apart: 1 after accept, otherwise 0.
 */
#include "app/editions/restaurant/ReservationDialog.h"

#include "foundation/App_Software.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

}  // namespace

ReservationDialog::ReservationDialog() = default;

ReservationDialog::~ReservationDialog() = default;

void ReservationDialog::windowOpening(WindowEvent*) {
    setSize(450, 350);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(10, 10, 10, 10);
    // Rows 0 to 6 carry the seven fields, row 7 is a gap and row 8 holds the buttons, so a further
    // field means moving the button row as well.
    for (int r : {25, 25, 25, 25, 25, 25, 25, 10, 25, fill}) pane->addRow(r);
    for (int c : {140, 130, 100}) pane->addColumn(c);
    // The edition changes two captions only; the fields and the values handed back are the same.
    const bool restaurant = App_Software::getInstance().isRestaurant();
    nameLabel.setText(u"Reservation Name:");
    telephoneLabel.setText(u"Reservation Telephone:");
    objectLabel.setText(restaurant ? u"Table" : u"Object");
    countLabel.setText(restaurant ? u"Guest Count" : u"Count");
    dateLabel.setText(u"Reservation Date:");
    timeLabel.setText(u"Reservation Time:");
    statusLabel.setText(u"Reservation Status:");
    pane->add(&nameLabel, 0, 0);
    pane->add(&nameField, 1, 0, 2);
    pane->add(&telephoneLabel, 0, 1);
    pane->add(&telephoneField, 1, 1, 2);
    pane->add(&objectLabel, 0, 2);
    pane->add(&objectField, 1, 2, 2);
    pane->add(&countLabel, 0, 3);
    pane->add(&countSpinner, 1, 3);
    pane->add(&dateLabel, 0, 4);
    pane->add(&dateField, 1, 4);
    pane->add(&timeLabel, 0, 5);
    pane->add(&timeField, 1, 5, 2);
    pane->add(&statusLabel, 0, 6);
    pane->add(&statusBox, 1, 6);
    pane->add(&okButton, 1, 8);
    pane->add(&cancelButton, 2, 8);
    setUpButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    statusBox.removeAllItems();
    // Each word serves as both key and caption, so status holds the English word itself and
    // selectByKey looks it up by that. Changing a word here would leave reservations stored with
    // the old one without a matching entry. The list is emptied first so that a second opening
    // does not add the words twice.
    for (const char16_t* s : {u"Active", u"Waiting", u"Seated", u"Completed", u"Cancelled"}) statusBox.addItem(s, s, 1);
    countSpinner.setRange(1, 50, 1);
    nameField.setText(name);
    telephoneField.setText(telephone);
    objectField.setText(object);
    dateField.setDate(date);
    timeField.setTime(time);
    countSpinner.setText(count);
    statusBox.selectByKey(status);
    result = 0;
}

void ReservationDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == okButton.getId()) {
        accept();
    } else if (event->getSourceId() == cancelButton.getId()) {
        result = 0;
        closeWindow();
    }
}

// Only the name and the object must be filled in; both are trimmed in place by their checks and
// stored that way.
void ReservationDialog::accept() {
    qelString typedName = nameField.getText();
    if (typedName.trim().isEmpty()) {
        showErrorMessage(u"Please enter the reservation name", qelString());
        return;
    }
    qelString typedObject = objectField.getText();
    if (typedObject.trim().isEmpty()) {
        // The label's text completes the message, so it asks for the "Table" or the "Object" just
        // as the form shows it.
        showErrorMessage(u"Please enter the " + objectLabel.getText(), qelString());
        return;
    }
    name = typedName;
    object = typedObject;
    telephone = telephoneField.getText();
    date = dateField.getDate();
    time = timeField.getTime();
    count = countSpinner.getText();
    status = statusBox.getSelectedKey();
    result = 1;
    closeWindow();
}

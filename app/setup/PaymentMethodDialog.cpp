/*
 * Shows the payment methods in a grid and lets the user add, deactivate and rename them or give
 * them a picture. buildForm() lays out the window and fills the list, and otherAction() leads each
 * button to its method. The actions on an existing method find its record through an id in a
 * hidden grid column. Each action stores its change first and touches the grid after that has
 * succeeded, so a refused change leaves the list as it was and no reload is needed.
 */
#include "app/setup/PaymentMethodDialog.h"

#include <string>

#include "app/setup/SetupGrid.h"
#include "db/IDatabase.h"
#include "foundation/qelFile.h"
#include "records/PaymentMethod.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelStandardDialog::fill;

// rfind() with position 0 can match at the start and nowhere else, so this tests the first six
// bytes. Shorter or empty content gives false; the rest of the file is not looked at.
bool isGif(const std::string& bytes) { return bytes.rfind("GIF87a", 0) == 0 || bytes.rfind("GIF89a", 0) == 0; }

}  // namespace

PaymentMethodDialog::PaymentMethodDialog() {
    setUpButton(addButton, u"Add Method", u"add.gif", this);
    setUpButton(deleteButton, u"Delete Method", u"delete.gif", this);
    setUpButton(renameButton, u"Rename Method", u"edit.gif", this);
    setUpButton(pictureButton, u"Assign Picture", u"picture.gif", this);
    nameLabel.setText(u"Name:");
    hintLabel.setText(u"  Cash, Credit Card, Check, Gift Card,...");
    hintLabel.setAlignment(qelAlignLeft);
    typeLabel.setText(u"Map to Method Type:");
    methodList.setShowRowNumbers(0);
    methodList.setRowHeight(48);
    addGridColumn(methodList, u"paymentmethodicon", qelString(), 1, qelAlignCenter, 0, qelGridPicture);
    addGridColumn(methodList, u"paymentmethodname", u"Method Name", 2, qelAlignLeft);
    addGridColumn(methodList, u"paymentmethodtype", u"Method Type", 2, qelAlignLeft);
    // selectedKey() reads the record's id from this column, so every row added has to fill it.
    addHiddenGridColumn(methodList, u"paymentmethodid", u"methodid", 1);
    nameField.setMaxLength(80);
    typeSelector.removeAllItems();
    std::vector<qelString> types;
    PaymentMethod::listPaymentTypes(types);
    // Key and text are the same string, so the selected key can go straight into PaymentType.
    for (const qelString& type : types) typeSelector.addItem(type, type, 1);
}

PaymentMethodDialog::~PaymentMethodDialog() = default;

void PaymentMethodDialog::buildForm() {
    setTitle(u"Payment Methods Setup");
    setSize(700, 550);
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    // Column 3 and rows 3 and 5 are narrow gaps. The list in row 4 spans all six columns; in row 6
    // the picture button covers columns 2 to 4, which leaves column 5 to the close button.
    layOut(20, 20, 20, 20, {180, 180, fill, 5, 100, 100}, {30, 30, 30, 10, fill, 10, 30});
    place(nameLabel, 0, 0);
    place(nameField, 1, 0);
    place(hintLabel, 2, 0, 4);
    place(typeLabel, 0, 1);
    place(typeSelector, 1, 1);
    place(addButton, 1, 2);
    place(methodList, 0, 4, 6);
    place(deleteButton, 0, 6);
    place(renameButton, 1, 6);
    place(pictureButton, 2, 6, 3);
    place(cancelButton, 5, 6);
    fillList();
}

void PaymentMethodDialog::addRowFor(const PaymentMethod& method) {
    const int64_t row = methodList.addRow(1);
    if (row < 0) return;
    methodList.setCellValue(row, u"paymentmethodicon", method.picturePath());
    methodList.setCellValue(row, u"paymentmethodname", method.Name);
    methodList.setCellValue(row, u"paymentmethodtype", method.PaymentType);
    methodList.setCellValue(row, u"paymentmethodid", method.getUid());
}

void PaymentMethodDialog::fillList() {
    // Painting is off while the rows are replaced, so the grid is not drawn half filled; it has to
    // be turned on again at the end.
    methodList.setPaintEnabled(0);
    methodList.clearRows();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAll(methods);
    for (const PaymentMethod& m : methods) addRowFor(m);
    methodList.setPaintEnabled(1);
}

void PaymentMethodDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == addButton.getId()) addMethod();
    else if (source == deleteButton.getId()) deactivateMethod();
    else if (source == renameButton.getId()) renameMethod();
    else if (source == pictureButton.getId()) assignPicture();
}

void PaymentMethodDialog::addMethod() {
    qelString name = nameField.getText();
    name.trim();
    if (name.isEmpty()) {
        showErrorMessage(u"Please enter the name of the payment method you wish to add", u"No name entered");
        return;
    }
    const qelString type = typeSelector.getSelectedKey();
    if (type.isEmpty()) {
        showErrorMessage(u"Please select the method name to associate with this new payment method",
                         u"No method type selected");
        return;
    }
    PaymentMethod method;
    method.Name = name;
    method.PaymentType = type;
    qelString message;
    // The row is added after the save because it carries the method's id. On a refusal both fields
    // keep their entries for another try.
    if (!method.save(message)) {
        showErrorMessage(message, u"Error");
        return;
    }
    addRowFor(method);
    nameField.setText(qelString());
    typeSelector.setSelectedIndex(-1);
}

qelString PaymentMethodDialog::selectedKey(const qelString& nothingSelected) {
    const int64_t row = methodList.getSelectedRow();
    qelString key;
    if (row >= 0) methodList.getCellValue(row, u"paymentmethodid", key);
    // The message is shown here, for a missing selection and for a row without an id alike, so
    // callers just return on an empty key.
    if (key.isEmpty()) showErrorMessage(nothingSelected, u"Nothing selected");
    return key;
}

bool PaymentMethodDialog::mayChange(const qelString& warning) {
    qelString type;
    methodList.getSelectedRowCellValue(u"paymentmethodtype", type);
    // The method's type decides, not its name: one called "Petty Cash" can be renamed if it is
    // mapped to another type. The type comes from the selected row; with no row selected it would
    // stay empty and pass, so callers run selectedKey() first.
    if (!type.equalsNoCase(PaymentMethod::typeCash()) && !type.equalsNoCase(PaymentMethod::typeGiftCard())) return true;
    showErrorMessage(warning, u"Warning");
    return false;
}

void PaymentMethodDialog::deactivateMethod() {
    const qelString key = selectedKey(u"Please select the payment method you wish to deactivate");
    if (key.isEmpty() || !mayChange(u"You cannot deactivate the CASH and/or GiftCard payment methods.")) return;
    if (askQuestion(u"Are you sure you want to deactivate the selected payment method?", u"Confirm Deactivation", 5) !=
        1)
        return;
    if (!PaymentMethod::remove(key)) {
        qelString reason;
        // Without a database the reason stays empty and the message ends after the colon.
        if (IDatabase* db = qelRecordStore::database()) db->GetLastError(reason);
        showErrorMessage(qelString(u"Error deactivating selected payment method: ") + reason, u"Error");
        return;
    }
    methodList.removeRow(methodList.getSelectedRow());
    nameField.setText(qelString());
}

void PaymentMethodDialog::renameMethod() {
    const qelString key = selectedKey(u"Please select the payment method you wish to rename");
    if (key.isEmpty() || !mayChange(u"You cannot rename the CASH and/or GiftCard payment methods.")) return;
    qelString name;
    if (!askString(this, u"New Name", name, 0, u"Please enter the new name")) return;
    PaymentMethod method;
    // The whole record is loaded before the name is replaced, so that the save writes the other
    // fields back as they were stored.
    if (!method.loadByUid(key)) {
        showErrorMessage(u"Error loading selected payment method info", u"Error");
        return;
    }
    method.Name = name;
    qelString message;
    if (!method.save(message)) {
        showErrorMessage(message, u"Error");
        return;
    }
    methodList.setSelectedRowCellValue(u"paymentmethodname", method.Name);
    nameField.setText(qelString());
}

void PaymentMethodDialog::assignPicture() {
    const qelString key = selectedKey(u"Please select the payment method to which you wish to assign a picture");
    // mayChange() is not asked here: cash and gift card methods may be given a picture too.
    if (key.isEmpty()) return;
    std::vector<qelString> paths;
    if (!qelFile::showOpenDialog(this, paths, true, qelString(), qelString(), u"gif", qelString()) || paths.empty())
        return;
    std::string bytes;
    const bool gifName = paths.front().endsWith(u".gif", false);
    // A file with another extension is not read at all and falls through to the "Only GIF"
    // message. The text below names the limit as 4 MB, so it has to change together with
    // maxPictureBytes.
    if (gifName && !qelFile::loadBytes(paths.front(), bytes, maxPictureBytes)) {
        showErrorMessage(u"The picture file cannot be read (or is larger than 4 MB)", u"Invalid image type");
        return;
    }
    // Name and content must both fit: a PNG file renamed to end in .gif passes the first test and
    // fails the second.
    if (!gifName || !isGif(bytes)) {
        showErrorMessage(u"Only GIF type image files are supported", u"Invalid image type");
        return;
    }
    PaymentMethod method;
    if (!method.loadByUid(key)) {
        showErrorMessage(u"Error updating the payment method record", qelString());
        return;
    }
    qelFile::createDirectory(PaymentMethod::pictureFolder());
    // The picture goes to the path the record itself gives, whatever the chosen file was called.
    // addRowFor() shows that same path, so the record need not be saved here.
    const qelString target = method.picturePath();
    if (!qelFile::replaceContent(target, bytes, true, 0644)) {
        showErrorMessage(u"The picture could not be stored in the images folder", u"Error");
        return;
    }
    methodList.setSelectedRowCellValue(u"paymentmethodicon", target);
    // The path in the cell may be the same as before with new content behind it, so the grid is
    // told to draw again.
    methodList.repaint();
}

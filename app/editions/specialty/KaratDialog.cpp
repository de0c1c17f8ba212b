/*
 * Adds, changes and deactivates karats through a single form. The karat member is the record being
 * worked on: blank for a new one, replaced when the user picks one to edit, and blanked again
 * after Save or a deactivation. Save and Save and Close share saveKarat, which copies the fields
 * into that member first. Deactivation moves the products that carry the karat to another one
 * before it removes the karat.
 */
#include "app/editions/specialty/KaratDialog.h"

#include "app/shell/RecordSelector.h"
#include "db/ReadOnlyCursor.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

namespace {

// Whether any product row, active or not, carries the karat.
bool karatInUse(const qelString& karatId) {
    ReadOnlyCursor cursor;
    // Table and column names cannot be bound as parameters, so they are quoted into the text; the
    // id is bound to the question mark.
    const qelString sql = u"SELECT COUNT(*) FROM " + qelRecordStore::quoted(Product::tableName()) + u" WHERE " +
                          qelRecordStore::quoted(u"KaratID") + u" = ?";
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(karatId)})) return false;
    // COUNT(*) returns one row even when no product matches, so the number decides and not the
    // presence of a row: 0 gives false, 3 gives true.
    const bool used = cursor.FetchNext() && cursor.GetFieldValueAt(0).toInt() > 0;
    cursor.Close();
    return used;
}

}  // namespace

KaratDialog::KaratDialog(int edit, int select) : editFlag(edit), selectFlag(select) {}

KaratDialog::~KaratDialog() = default;

void KaratDialog::buildForm() {
    setTitle(u"Karat Setup");
    okButton.setText(u"Save and Close");
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    setUpButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                        {&editButton, u"Edit Karat", u"find.gif"},
                        {&deleteButton, u"Delete", u"delete.gif"}});
    nameLabel.setText(u"Karat Name:");
    sortOrderLabel.setText(u"Sort Order:");
    layOut(20, 20, 20, 20, {180, 180, fill, 100, 100}, {30, 10, 25, 25, 20, 30});
    place(editButton, 1, 0);
    place(deleteButton, 4, 0);
    place(nameLabel, 0, 2);
    place(nameField, 1, 2, 4);
    place(sortOrderLabel, 0, 3);
    place(sortOrderField, 1, 3);
    place(okButton, 1, 5, 2);
    place(saveButton, 3, 5);
    place(cancelButton, 4, 5);
    setSize(500, 25 * (5 + 5));
    nameField.setMaxLength(80);
    nameField.setText(chosenName);
    sortOrderField.setNumeric(0);
    // Stays off until editKarat has loaded a karat, as a blank form has nothing to deactivate.
    deleteButton.setEnabled(0);
}

void KaratDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) {
        // The form is cleared only after a successful save; a refused one keeps the typed text for
        // another try.
        if (saveKarat()) clearForm();
    } else if (source == editButton.getId()) {
        editKarat();
    } else if (source == deleteButton.getId()) {
        deleteKarat();
    }
}

int KaratDialog::acceptInput() {
    if (!saveKarat()) return 0;
    // Taken after the save has succeeded, so a refused karat is not reported as the chosen one.
    chosenId = karat.getUid();
    chosenName = karat.Name;
    return 1;
}

// Saves the karat member itself: one picked through Edit Karat is changed under its own uid, and a
// blank one becomes a new karat. The error box is shown here, so callers only need the result.
bool KaratDialog::saveKarat() {
    karat.Name = nameField.getText();
    karat.KaratType = qelString();
    karat.SortOrder = sortOrderField.getText().toInt();
    qelString message;
    if (karat.save(message)) return true;
    showErrorMessage(message, u"Error saving karat");
    return false;
}

void KaratDialog::clearForm() {
    // Without this the next Save would write over the karat that was just saved instead of adding
    // another.
    karat.clear();
    nameField.setText(qelString());
    sortOrderField.setText(qelString());
    nameField.requestFocus();
}

void KaratDialog::editKarat() {
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectKarat(this, id, name)) return;
    // Loaded into a local first, so a failed load leaves the current karat and its fields alone.
    Karat loaded;
    if (!loaded.loadByUid(id)) return;
    karat = loaded;
    nameField.setText(karat.Name);
    sortOrderField.setText(qelString::fromInt(karat.SortOrder));
    deleteButton.setEnabled(1);
}

bool KaratDialog::chooseReplacement(qelString& replacementId) {
    showWarningMessage(u"There is one or more products in the system which are associated with this karat, please "
                       u"click OK to select another karat that you wish to associate these products with before this "
                       u"karat is deactivated",
                       qelString());
    qelString name;
    RecordSelector selector;
    if (!selector.selectKarat(this, replacementId, name)) return false;
    // Choosing the same karat again would leave the products on the one being retired. The id is
    // already filled in when this check fails, so the caller must go by the return value and not
    // by replacementId.
    if (!replacementId.equalsNoCase(karat.getUid())) return true;
    showErrorMessage(u"The karat you selected is the same as the karat you are attempting to delete", u"Error");
    return false;
}

void KaratDialog::deleteKarat() {
    const qelString key = karat.getUid();
    // An empty uid means that no stored karat is being edited.
    if (key.isEmpty()) return;
    qelString replacementId;
    // Asked once and kept, because the same answer decides both whether a replacement is needed
    // and whether the update runs. The update therefore has a chosen replacement whenever it is
    // reached.
    const bool inUse = karatInUse(key);
    if (inUse && !chooseReplacement(replacementId)) return;
    // No product or karat has been written up to here, so any answer but 1 leaves the data as it
    // was.
    if (askQuestion(u"Are you sure you want to deactivate this karat? It stays on record but can no longer be chosen.",
                    u"Confirm Deletion", 5) != 1)
        return;
    // Products move before the karat is retired, so a failed update returns with the karat still
    // active. The values bind in the order of the question marks: the replacement first, then the
    // old key.
    if (inUse) {
        const qelString sql = u"UPDATE " + qelRecordStore::quoted(Product::tableName()) + u" SET " +
                              qelRecordStore::quoted(u"KaratID") + u" = ? WHERE " +
                              qelRecordStore::quoted(u"KaratID") + u" = ?";
        qelString message;
        if (!qelRecordStore::execute(sql, {qelSqlValue(replacementId), qelSqlValue(key)}, message)) {
            showErrorMessage(u"An error occurred while updating the products with the replacement karat", qelString());
            return;
        }
    }
    if (!Karat::remove(key)) {
        showErrorMessage(u"The karat could not be deactivated", qelString());
        return;
    }
    showInfoMessage(u"Karat deactivated", qelString());
    clearForm();
    // clearForm does not touch this button, so it is switched off separately.
    deleteButton.setEnabled(0);
}

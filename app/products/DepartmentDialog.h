/*
 * Declares the department form, whose private record is shared by the edit, save and delete steps
 * and exposed read-only.
 */
#pragma once
// Adds, edits, deletes (softly) and picks the store's departments. Products
// that name a deleted department keep its key.

#include "app/products/RecordSetupDialog.h"
#include "records/Department.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class DepartmentDialog : public RecordSetupDialog {
public:
    DepartmentDialog(int allowEdit, int picking);
    ~DepartmentDialog() override;

    void windowOpening(WindowEvent* event) override;
    void save(int close) override;
    const Department& getRecord() const { return record; }

    // References to savedId and savedName, not copies: a write through either name is seen through
    // the other.
    qelString& savedDepartmentId = savedId;
    qelString& savedDepartmentName = savedName;

    qelLabel nameLabel, locationLabel;
    qelTextField nameField, locationField;

protected:
    void editRecord() override;
    void deleteRecord() override;
    // Read from record at each call, so the answers follow the last edit, save or clear.
    qelString recordKey() const override { return record.getUid(); }
    qelString recordName() const override { return record.Name; }

    void emptyForm() override;

private:
    Department record;
};

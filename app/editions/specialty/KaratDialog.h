#pragma once
// The karats of jewellery products: add one, rename it or change its sort
// order, or retire it. A retired karat is deactivated, not erased; the
// products that still carry it, active or not, move to a karat the user
// picks first.

#include <deque>

#include "records/Karat.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class KaratDialog : public qelStandardDialog {
public:
    // The administration card opens it with edit 1 and select 0.
    KaratDialog(int edit, int select);
    ~KaratDialog() override;

    // After a "Save and Close": the saved karat.
    const qelString& getChosenId() const { return chosenId; }
    const qelString& getChosenName() const { return chosenName; }

    Karat karat;
    qelButton editButton;
    qelButton saveButton;
    qelButton deleteButton;
    qelLabel nameLabel;
    qelLabel sortOrderLabel;
    qelTextField nameField;
    qelMaskedField sortOrderField;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    bool saveKarat();
    void editKarat();
    void deleteKarat();
    // Back to a new karat with empty fields.
    void clearForm();
    // The replacement for products that carry the karat; false to stop.
    bool chooseReplacement(qelString& replacementId);

    int editFlag;
    int selectFlag;
    qelString chosenId;
    qelString chosenName;
};

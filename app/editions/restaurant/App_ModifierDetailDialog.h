/*
 * Declares the dialog and the state its caller reads after closing: result is 1 after a successful
 * save, and deleted is 1 after a removal, which leaves result at 0.
 */
#pragma once
// "Modifier": enters, changes or deletes one modifier of a category.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class App_ModifierDetailDialog : public qelDialog {
public:
    // An empty modifier id: a new modifier.
    App_ModifierDetailDialog(const qelString& categoryId, const qelString& modifierId);
    ~App_ModifierDetailDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void save();
    void cancel();

    qelString getModifierId() const { return modifierId; }
    // Returns the field's text as typed, whereas save trims the name before storing it.
    qelString getName() const { return nameField.getText(); }
    qelString getPrice() const { return priceField.getText(); }

    // The id is empty for a new modifier until save fills it in.
    qelString categoryId, modifierId, nameText, priceText;
    qelLabel nameLabel, priceLabel;
    qelTextField nameField;
    qelMaskedField priceField;
    qelButton okButton, cancelButton, deleteButton;
    int result = 0;
    int deleted = 0;

private:
    void deleteModifier();
};

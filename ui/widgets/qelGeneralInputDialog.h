#pragma once
// A modal form that a screen assembles at run time from typed fields (text,
// choice, check box, number, time, spinner), each with a key, an optional
// label and a required flag; the values are read back by key as text.

#include <memory>
#include <utility>
#include <vector>

#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelGeneralInputDialogField.h"
#include "ui/widgets/qelGeneralInputDialogListener.h"
#include "ui/widgets/qelStandardDialog.h"

class qelGeneralInputDialog : public qelStandardDialog,
                              public qelSelectionHandler,
                              public qelDataChangeHandler,
                              public qelMouseHandler {
public:
    // One choice of a combo box field: its key and its display text.
    using Choice = std::pair<qelString, qelString>;

    qelGeneralInputDialog();
    ~qelGeneralInputDialog() override;

    void setListener(qelGeneralInputDialogListener* value) { listener = value; }
    void setDialogWidth(int width);
    int getDialogWidth() const { return dialogWidth; }

    void addTextField(const qelString& key, const qelString& label, int variant, const qelString& initialValue,
                      int enabled, int maxWidth, int required);
    void addComboBox(const qelString& key, const qelString& label, const std::vector<Choice>& items,
                     const qelString& selectedKey, int maxWidth, int required);
    void addCheckBox(const qelString& key, const qelString& caption, int checked, int maxWidth, int required);
    void addNumberField(const qelString& key, const qelString& label, int decimals, double value, int maxWidth,
                        int required);
    void addTimeField(const qelString& key, const qelString& label, const qelString& value, int minuteStep,
                      int maxWidth, int required);
    void addSpinner(const qelString& key, const qelString& label, int minimum, int maximum, int step, int value,
                    int maxWidth, int required);

    // The field that holds the keyboard when the form opens.
    void setFirstFocus(const qelString& key) { firstFocusKey = key; }

    qelString getValue(const qelString& key) const;
    void setValue(const qelString& key, const qelString& text);
    qelGeneralInputDialogField* findField(const qelString& key) const;
    int getFieldCount() const { return static_cast<int>(fields.size()); }
    qelGeneralInputDialogField& getField(int index) { return *fields[static_cast<std::size_t>(index)]; }

    void selectionChanged(SelectionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    qelGeneralInputDialogField& addField(const qelString& key, const qelString& label, int type,
                                         std::unique_ptr<qelComponent> component, int maxWidth, int required);
    qelGeneralInputDialogField* fieldOf(const Event* event) const;
    static qelString valueOf(const qelGeneralInputDialogField& field);

    qelGeneralInputDialogListener* listener = nullptr;
    std::vector<std::unique_ptr<qelGeneralInputDialogField>> fields;
    int dialogWidth = -1;
    qelString firstFocusKey;
};

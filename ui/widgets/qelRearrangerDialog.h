#pragma once
// The modal dialog around a rearranger with OK and Cancel. The caller fills
// it, runs it with showModal and on a result of 1 reads the new order.

#include <vector>

#include "foundation/qelProperty.h"
#include "foundation/qelString.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelRearranger.h"

class qelRearrangerDialog : public qelDialog {
public:
    qelRearrangerDialog();
    ~qelRearrangerDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;

    void addItem(const qelString& caption, const qelString& key) { rearranger.addItem(caption, key); }
    void getItems(std::vector<qelProperty>& out) const { rearranger.getItems(out); }
    // Stores the text as the rearranger's caption and repaints it.
    void setCaption(const qelString& text) { rearranger.setCaption(text); }
    // 1 after OK, 0 after Cancel.
    int getResult() const { return result; }

    qelRearranger& getRearranger() { return rearranger; }
    qelButton& getOkButton() { return okButton; }
    qelButton& getCancelButton() { return cancelButton; }

private:
    void finish(int value);

    qelRearranger rearranger;
    qelButton okButton;
    qelButton cancelButton;
    int result = 0;
};

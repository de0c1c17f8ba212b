#pragma once
// A caption beside a box that is checked or not. A click or the space bar
// toggles it and fires an ActionEvent.

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelCheckBox : public qelComponent {
public:
    qelCheckBox();
    ~qelCheckBox() override;

    static qelString className() { return qelString(u"qelCheckBox"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    // The second click of a double click toggles again.
    void mouseDoubleClicked(MouseEvent* event) override;
    // The label translation editor.
    void mouseRightPressed(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    // Stores the caption untranslated and repaints.
    void setText(const qelString& text);
    qelString getText() const { return caption; }
    // Stores the state and repaints; fires nothing.
    void setChecked(int flag);
    int isChecked() const { return checked; }
    int getCommandId() const { return commandId; }

    qelString caption;
    int checked = 0;
    // The command id of the ActionEvent: the component id at construction.
    int commandId = 0;

private:
    void toggle();
};

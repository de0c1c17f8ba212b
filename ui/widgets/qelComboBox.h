#pragma once
// Picks one (text, key) item of a list: a box showing the selected text with
// a drop-down arrow. A click opens the list; arrows, page keys, Home/End, the
// wheel and typed first letters change the selection in place. Every change
// of the selected item is reported as a SelectionEvent; an optional "+"
// button at the right edge calls the list handler.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelDropdownList.h"
#include "ui/widgets/qelDropdownListListener.h"

class qelComboBox : public qelComponent, public qelDropdownListListener {
public:
    qelComboBox();
    ~qelComboBox() override;
    static qelString className() { return qelString(u"qelComboBox"); }

    int validate() override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    int keyTab(KeyEvent*) override { return 0; }
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    void itemChosen(int index, const qelString& text, const qelString& key) override;
    // A cancelled list forgets the moves made in it.
    void listClosed() override;

    // An item inserted at or before the selected one keeps that item selected.
    int addItem(const qelString& text, const qelString& key, int sorted);
    void removeAllItems();
    int getItemCount() const { return dropdownList.getItemCount(); }
    void getItem(int index, qelString& text, qelString& key) const { dropdownList.getItem(index, text, key); }
    void setItemText(const qelString& newText, const qelString& matchText, const qelString& matchKey);
    int findText(const qelString& text);
    int selectByText(const qelString& text);
    int selectByKey(const qelString& key);
    int setSelectedIndex(int index);
    int getSelectedIndex() const { return selectedIndex; }
    qelString getSelectedText() const { return selectedText; }
    qelString getSelectedKey() const { return selectedKey; }
    void setListButtonVisible(int flag);
    // The first item is a placeholder ("-- choose --"): a required box with it
    // selected counts as empty.
    void setFirstItemPlaceholder(int flag) { firstItemPlaceholder = flag; }
    int getWheelRemainder() const { return wheelRemainder; }
    qelRect getArrowRect() const { return arrowRect; }
    qelRect getListButtonRect() const { return listButtonRect; }
    int isListOpen() const { return listOpen; }
    qelDropdownList& getDropdownList() { return dropdownList; }

private:
    void refreshSelection();
    // Runs a move of the list; on a change refreshes and repaints.
    void applyMove(int changed);
    int selectMatch(const qelString& argument, int byKey);
    void openList();
    void pressListButton();

    qelDropdownList dropdownList;
    int wheelRemainder = 0;
    qelRect arrowRect;
    qelRect listButtonRect;
    qelString selectedText;
    qelString selectedKey;
    int selectedIndex = -1;
    int listOpen = 0;
    int listButtonVisible = 0;
    int firstItemPlaceholder = 0;
};

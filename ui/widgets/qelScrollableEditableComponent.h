#pragma once
// Base of components that show a vertical list of rows made of cells: it owns
// the navigation (arrows, page keys, Home, End, Tab, mouse, wheel, type-ahead
// by first letter), the in-place editor of the current cell and the painting
// frame. A subclass holds the data and answers the pure operations below.

#include <vector>

#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelTextFieldHelper.h"

class qelScrollableEditableComponent : public qelComponent {
public:
    // Edit type codes a subclass answers from getCellEditInfo.
    enum EditType {
        editText = 1,
        editChoice = 2,
        editMask = 3,
        editToggle = 4,
        editAmount = 6,
        editOtherText = 7
    };

    // One option row of the open choice list, as last drawn.
    struct OptionHitArea {
        qelRect rect;
        qelString name;
        qelString text;
        int index = 0;
    };

    // State of the in-place editor.
    class EditorItem {
    public:
        EditorItem() { textEngine.setTextMode(); }
        virtual ~EditorItem() = default;
        // Text types are edited through the engine.
        bool isTextType() const;
        // The buffer differs from the value the edit began with.
        bool isEdited() const;

        int active = 0;
        int editType = editText;
        int editRow = -1;
        int editColumn = -1;
        qelString buffer;
        qelString savedValue;
        qelTextFieldHelper textEngine;
        int firstOption = 0;
        int lastOption = -1;
        int selectedOption = 0;
        int listOpen = 0;
        qelRect listRect;
        std::vector<OptionHitArea> optionAreas;
        // name: the value stored in the cell; value: the text shown.
        std::vector<qelProperty> options;
    };

    qelScrollableEditableComponent();
    ~qelScrollableEditableComponent() override;

    // --- what a subclass answers ---
    virtual int getRowCount() = 0;
    virtual int getVisibleRowCount() = 0;
    virtual int getColumnCount() = 0;
    virtual int getRowAt(int px, int py) = 0;
    virtual int getColumnAt(int px, int py) = 0;
    virtual int getCellEditInfo(int row, int column, int& editable, int& editType, qelString& format) = 0;
    virtual int getCellOptions(int row, int column, std::vector<qelProperty>& options) = 0;
    virtual int getToggleValues(int row, int column, qelString& onValue, qelString& offValue) = 0;
    virtual int getCellRect(int row, int column, qelRect& rect) = 0;
    virtual int setCellValue(int row, int column, const qelString& value) = 0;
    virtual int getCellValue(int row, int column, qelString& value) = 0;
    virtual void paintContent(qelDrawable* g, qelRect area) = 0;
    virtual void currentRowChanged(int oldRow, int newRow) = 0;
    virtual void rowDoubleClicked(MouseEvent* event, int row) = 0;
    // The value a toggle cell is tested and flipped with; by default the
    // cell's value. A subclass whose column 0 shows a text (read by
    // type-ahead) answers its check state here.
    virtual int getToggleValue(int row, int column, qelString& value) { return getCellValue(row, column, value); }
    // The first row from `from` on whose column-0 value starts with the
    // letter (given in upper case), -1 when none. A subclass with a faster
    // way to the first letters answers it itself.
    virtual int findRowByFirstLetter(char16_t upper, int from);

    // --- component operations ---
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyInsert(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    void keyEnter(KeyEvent* event) override;
    int keyTab(KeyEvent* event) override;
    void keyF4(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;
    int isScrollable() override { return 1; }
    int64_t getItemCount() override { return getRowCount(); }
    int64_t getFirstVisibleItem() override { return firstVisibleRow; }
    int getVisibleItemCount() override { return getVisibleRowCount(); }
    void setFirstVisibleItem(int64_t index) override;

    // --- rows and editing ---
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    int isCurrentRow(int row) const { return row == currentRow; }
    bool isCellEditable(int row, int column, int& editType, qelString& format);
    // Commits a changed text edit, then edits the current cell when it is
    // editable. 1 when an edit began.
    int beginCellEdit();
    void selectFirstRow();
    void selectRow(int row);
    const EditorItem& getEditor() const { return editor; }

    // No cell is editable while set.
    int readOnly = 0;

protected:
    EditorItem editor;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int currentRow = 0;
    int currentColumn = -1;
    char16_t typeAheadChar = u' ';
    int typeAheadPosition = -1;

private:
    bool acceptsInput() const { return enabled && isShowing(); }
    bool isTextEdit() const { return editor.active && editor.isTextType(); }
    bool isListOpen() const { return editor.active && editor.editType == editChoice && editor.listOpen; }
    static bool ctrlHeld(const Event* event) { return event && event->ctrlDown; }
    // Re-edits, repaints and reports a change of the current row.
    void finishMove(int oldRow);
    void reportRow(int oldRow);
    void clampLastVisible(int rows, int visible);
    void resetEditor();
    void toggleCurrent(int row, int column);
    void typeAhead(char16_t ch);
    int optionCount() const { return static_cast<int>(editor.options.size()); }
    void storeOption(int index);
    void listUp();
    void listDown();
    void listPageUp();
    void listPageDown();
    void listHome();
    void listEnd();
    void pressInList(const MouseEvent* event);
    void paintEditor(qelDrawable* g, const qelRect& cell);
    void paintToggle(qelDrawable* g, const qelRect& cell);
    void paintChoiceList(qelDrawable* g, const qelRect& cell);
    qelRect placeList(const qelRect& cell, int rows) const;
};

#pragma once
// Named option groups, each followed by its selections, one line per entry
// with a price per selection. In selection mode the user ticks selections
// (check boxes where a group allows several, radio buttons where it allows
// one); in set-up mode prices are typed in and buttons in the lines ask the
// owning screen to edit a group, add, delete or edit a selection.

#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/tables/qelMultiOptionsTableListener.h"

class qelMultiOptionsTable : public qelComponent {
public:
    struct Group {
        qelString name;
        int isMultiSelect = 0;
    };
    struct Row {
        qelString groupName;
        int isGroupHeader = 0;
        int isMultiSelect = 0;
        qelString name;
        qelString text;
        qelString key;
        qelString priceText;
        qelString note;
        int selected = 0;
        qelRect rowArea;
        qelRect priceArea;
        qelRect addSelectionArea;
        qelRect deleteArea;
        qelRect editArea;
    };
    struct SelectedOption {
        qelString groupName;
        qelString name;
        qelString key;
        int isSelected = 1;
        int isMultiSelect = 0;
        double price = 0.0;
        qelString note;
    };

    qelMultiOptionsTable();
    ~qelMultiOptionsTable() override;

    // --- component operations ---
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    int isScrollable() override { return 1; }
    int64_t getItemCount() override { return static_cast<int64_t>(rows.size()); }
    int64_t getFirstVisibleItem() override { return firstVisibleRow; }
    int getVisibleItemCount() override { return visibleRowCount; }
    void setFirstVisibleItem(int64_t index) override;

    // --- the owning screen's operations ---
    void setTitle(const qelString& text);
    // Headings over the column of marks and the column of texts, drawn
    // under the title; none while both are empty.
    void setColumnHeadings(const qelString& markHeading, const qelString& textHeading);
    // Whether the selections show their price (they do by default).
    void setShowPrices(int flag);
    void setEditable(int flag);
    void setListener(qelMultiOptionsTableListener* value, int deleteShown, int editShown);
    void addGroup(const qelString& name, int isMultiSelect);
    void addSelection(const qelString& group, const qelString& name, const qelString& text, const qelString& key,
                      double price, int selected, const qelString& note);
    void removeGroup(const qelString& name);
    void clear();
    int getRowCount() const { return static_cast<int>(rows.size()); }
    int getRow(int index, qelString& groupName, int& isGroupHeader, qelString& name, qelString& text, qelString& key,
               double& price, int& selected, qelString& note) const;
    int countSelections(const qelString& group) const;
    int getCurrentGroup(qelString& name, int& isMultiSelect) const;
    void setAllMultiSelections(int selected);
    void getSelectedOptions(std::vector<SelectedOption>& out) const;
    qelString getClassName() const { return className; }

    // --- state the screens and tests read ---
    const std::vector<Row>& getRows() const { return rows; }
    int getPriceRow() const { return priceRow; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    const qelString& getTitle() const { return title; }

private:
    int rowCount() const { return static_cast<int>(rows.size()); }
    bool canScroll() const { return isEnabled() && isShowing() && !rows.empty(); }
    bool priceEditable() const { return editable && priceRow >= 0 && priceRow < rowCount(); }
    void paintHeader(qelDrawable* g, int index, Row& row, int rowHeight);
    void paintSelection(qelDrawable* g, int index, Row& row);
    // The band of column headings under the title; answers its height.
    int paintHeadings(qelDrawable* g, const qelRect& list, int rowHeight);
    bool headingsShown() const { return !markHeading.isEmpty() || !textHeading.isEmpty(); }
    // The room of the marks at the start of a selection's line.
    int markColumnWidth(qelDrawable* g, int side);
    void pressOnHeader(int index, int px, int py);
    void pressOnSelection(int index, int px, int py);
    // Lets the listener rename the group of the header at index.
    void editGroup(int index);
    void selectOnly(int index);

    std::vector<Group> groups;
    std::vector<Row> rows;
    qelString title;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int visibleRowCount = 0;
    int priceRow = -1;
    qelString currentGroup;
    int showDelete = 0;
    int showEdit = 0;
    int editable = 0;
    int showPrices = 1;
    qelString markHeading, textHeading;
    qelMultiOptionsTableListener* listener = nullptr;
};

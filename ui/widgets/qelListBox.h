#pragma once
// A one-column list of (text, key) items under an optional title strip, with
// the current item highlighted. Navigation and type-ahead come from the
// scrollable base; a change of the current item's text fires a
// SelectionEvent and a double click below the title a MouseEvent with click
// count 2. In check-mark mode a check box stands before every text.

#include <memory>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/widgets/qelScrollableEditableComponent.h"
#include "ui/widgets/qelSortable.h"

class qelListBox : public qelScrollableEditableComponent, public qelSortable {
public:
    class qelListBoxItem {
    public:
        virtual ~qelListBoxItem() = default;
        qelString text;
        qelString key;
        int marked = 0;
        qelRect checkRect;
        qelRect textRect;
    };

    qelListBox();
    ~qelListBox() override;
    static qelString className() { return qelString(u"qelListBox"); }

    // An empty key becomes the text; sorted inserts before the first item
    // whose text sorts after it ignoring case (equal texts stay in order).
    // Answers the new item's index.
    int addItem(const qelString& text, const qelString& key, int sorted);
    // Empties the list and selects the first row.
    void removeAllItems();
    const qelListBoxItem& itemAt(int index) const { return *items[static_cast<std::size_t>(index)]; }
    void setTitle(const qelString& text);
    qelString getTitle() const { return title; }
    int getSelectedIndex() const { return currentRow; }
    // Makes an item current, also before the first paint (it then opens at
    // the top of the view); a change of text fires the event.
    void setSelectedIndex(int row);
    bool getSelectedItem(qelString& text, qelString& key) const;
    const std::vector<qelRect>& getRowRects() const { return rowRects; }
    qelRect getTitleRect() const { return titleRect; }

    int validate() override;
    int compare(const void* first, const void* second) override;

    // --- answers to the scrollable base ---
    int getRowCount() override { return static_cast<int>(items.size()); }
    int getVisibleRowCount() override { return visibleRowCount; }
    int getColumnCount() override { return 1; }
    int getRowAt(int px, int py) override;
    int getColumnAt(int px, int py) override;
    int getCellEditInfo(int row, int column, int& editable, int& editType, qelString& format) override;
    int getCellOptions(int row, int column, std::vector<qelProperty>& options) override;
    int getToggleValues(int row, int column, qelString& onValue, qelString& offValue) override;
    int getToggleValue(int row, int column, qelString& value) override;
    int getCellRect(int row, int column, qelRect& rect) override;
    int setCellValue(int row, int column, const qelString& value) override;
    int getCellValue(int row, int column, qelString& value) override;
    int findRowByFirstLetter(char16_t upper, int from) override;
    void paintContent(qelDrawable* g, qelRect area) override;
    void currentRowChanged(int oldRow, int newRow) override;
    void rowDoubleClicked(MouseEvent* event, int row) override;

    // Off after construction.
    int sortIndicator = 0;
    int descending = 0;
    int checkMarks = 0;

private:
    bool isItem(int row) const { return row >= 0 && row < static_cast<int>(items.size()); }
    bool isCheckCell(int row, int column) const { return isItem(row) && checkMarks && column == 0; }
    void paintTitle(qelDrawable* g, const qelRect& area);
    void paintRow(qelDrawable* g, int k, const qelRect& rows, int rowHeight, bool missing);

    std::vector<std::unique_ptr<qelListBoxItem>> items;
    // The items' first letters in upper case (0 for an empty text), for type-ahead.
    std::vector<char16_t> firstLetters;
    qelString title;
    qelRect titleRect;
    qelString selectedKey;
    qelString selectedText;
    std::vector<qelRect> rowRects;
    int visibleRowCount = 0;
};

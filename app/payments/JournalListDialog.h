#pragma once
// What the lists of one business day's collected taxes and tenders share:
// the rows of one entry date (and of one tax id or tender name) in a grid
// held in memory, edited row by row through the member's form and deleted
// for good. Nothing here adds a row: they come from the journal import.

#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class JournalListDialog : public qelDialog, public qelMouseHandler {
public:
    ~JournalListDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    void editSelected();
    void deleteSelected();
    int getResult() const { return result; }

    qelGridMemory grid;
    qelButton editButton, deleteButton, closeButton;

protected:
    JournalListDialog(const char16_t* windowTitle, const qelString& entryDate, const qelString& secondValue);
    // The member's columns and rows; called by its constructor.
    void build(const char16_t* gridTitlePrefix);
    virtual void addColumns() = 0;
    // The rows of the date (and of the second value when it is set).
    virtual void loadRows() = 0;
    // Loads the row's record, runs its form, saves it and rewrites the row.
    // False with found false when the record is gone, or with the reason.
    virtual bool editRow(int64_t row, const qelString& key, bool& found, qelString& error) = 0;
    virtual bool removeRecord(const qelString& key) = 0;
    void addColumn(const char16_t* key, const char16_t* caption, int width, int alignment, int type, int shown);

    qelString entryDate;
    qelString secondValue;

private:
    void finish(int flag);
    const char16_t* windowTitle;
    int result = 0;
};

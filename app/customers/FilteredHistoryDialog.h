#pragma once
// The frame the returns history and the sales cost base share: a list of
// one table narrowed by one record (a customer, a product) and a date
// range, with the filter buttons and labels in the first row and the list
// filled only once a filter is set or cleared.

#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"

class FilteredHistoryDialog : public qelStandardDialog {
public:
    ~FilteredHistoryDialog() override;

    qelLabel recordLabel, recordNameLabel, fromLabel, fromDateLabel, toLabel, toDateLabel;
    qelButton filterRecordButton, filterDateButton, clearButton;
    qelGridDatabase grid;

    const qelString& getRecordFilter() const { return recordKey; }

protected:
    struct Frame {
        const char16_t* title;
        const char16_t* recordCaption;
        const char16_t* recordButton;
        const char16_t* table;
        const char16_t* recordColumn;
        const char16_t* dateColumn;
        int firstColumnWidth;
        int spacerRow;
    };
    explicit FilteredHistoryDialog(const Frame& frame);

    // The grid's columns, added anew before each load.
    virtual void addColumns() = 0;
    // Picks the record; false when nothing was chosen.
    virtual bool chooseRecord(qelString& key, qelString& name) = 0;
    // The buttons of the last row.
    virtual void placeButtons() = 0;
    virtual void otherCommand(ActionEvent* event) = 0;

    void buildForm() override;
    void otherAction(ActionEvent* event) override;
    void loadList();

    qelString recordKey, startDate, endDate;

private:
    Frame frame;
};

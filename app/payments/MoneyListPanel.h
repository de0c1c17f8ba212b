#pragma once
// The frame of the lists of money records that no sale makes (cash tips,
// commission and tax payments, expenses, refunds): a date range, a filter
// by key, an action menu (add, edit, delete) and a grid over the member's
// table. A member says what its table, columns, layout and records are.
//
// Editing and deleting need the member's right; a refused save opens the
// form again with what was typed, and a failed save or delete is shown.

#include "records/EmployeePermissions.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class MoneyListPanel : public qelTablePanel, public qelActionHandler, public qelMouseHandler {
public:
    struct Messages {
        const char16_t* editSelection;
        const char16_t* deleteSelection;
        const char16_t* deleteQuestion;
        const char16_t* notFound;
        const char16_t* updatePrefix;
        const char16_t* addPrefix;
    };
    struct Config {
        const char16_t* title;
        const char16_t* table;
        const char16_t* dateColumn;
        // Empty: the member has no key filter.
        const char16_t* keyColumn;
        int ascending;
        // Both dates always filter (else only a date that is set does).
        bool datesAlways;
        // The default range starts with the month (else with the year).
        bool monthRange;
        // The captions of add, edit and delete; null: no menu.
        const char16_t* menuCaptions[3];
        Messages messages;
        // The right that edit and delete need.
        int EmployeePermissions::*changeRight;
    };
    enum { addCommand = 1001, editCommand = 1002, deleteCommand = 1003 };

    explicit MoneyListPanel(const Config& config);
    ~MoneyListPanel() override;

    void setInitialFilter(const qelString& date, const qelString& key);
    void reload();
    void editSelected();
    void deleteSelected();
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    qelString getStartDate() const { return startDate; }
    qelString getEndDate() const { return endDate; }
    qelString getKeyFilter() const { return keyFilter; }

    qelLabel startLabel, endLabel;
    qelTextField startField, endField;
    qelButton startButton, endButton;
    qelButtonMenu actionMenu;
    qelGridDatabase grid;

protected:
    // Builds the components and shows the default range; the member calls
    // it from its constructor, then applies its initial filter.
    void build();
    virtual void addColumns() = 0;
    // Places the components (the member's grid of columns and rows).
    virtual void layOutPanel() = 0;
    // The member's add function: true with the new record's date.
    virtual bool addEntry(qelString& date, qelString& error) = 0;
    // Loads the record, shows its form and saves it until it is saved or
    // the form is cancelled. False with found false when there is no such
    // record.
    virtual bool editEntry(const qelString& key, bool& found) = 0;
    virtual bool removeEntry(const qelString& key, qelString& error) = 0;
    // Whether a record added with that date (and the member's key) is one
    // the list shows now.
    virtual bool listsNew(const qelString& date) const;
    // Whether the user holds the member's right; says so when not.
    bool mayChange();
    // The frame's date bar in row 0: the start trio at columns 0 to 2, the
    // end label at 3 (spanning endLabelSpan) and its field and button after.
    void placeDateBar(int endLabelSpan);
    // The layout of the lists with a key filter: the date bar, the grid
    // below it and the menu on the right.
    void layOutWithMenu();
    void setKeyFilter(const qelString& key) { keyFilter = key; }
    // Another default range than the month's (or the year's).
    void setDateRange(const qelString& start, const qelString& end);

    const Config& config;

private:
    void askForDate(qelString& date, qelTextField& field);
    void addPressed();
    void showDates();

    qelString startDate;
    qelString endDate;
    qelString keyFilter;
};

// Runs an entry form until its values are saved or it is cancelled: a
// refused save shows prefix and the reason and opens the form again with
// what was typed. True when saved.
template <class Form, class Save>
bool runEntryForm(qelComponent* parent, Form& form, const char16_t* prefix, Save save) {
    for (;;) {
        form.showModal(parent);
        if (!form.result) return false;
        qelString error;
        if (save(form, error)) return true;
        parent->showErrorMessage(prefix + error, qelString());
        form.result = 0;
    }
}

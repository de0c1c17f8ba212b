#pragma once
// The list screens of the fuel set-up (fuel types, tanks, pumps): a grid of
// the active rows with Add, Edit, Delete and Close, each row edited through
// a modal form that holds a copy of the record. Every change is written at
// once; a deleted row is only marked inactive.

#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class FuelSetupListDialog : public qelDialog, public qelMouseHandler {
public:
    struct Texts {
        const char16_t* title;
        const char16_t* gridTitle;
        // "fuel type": the row in the selection and deletion messages.
        const char16_t* noun;
        // Adding a row whose key is taken, and editing one into a taken key.
        const char16_t* duplicateText;
        const char16_t* duplicateTitle;
        const char16_t* anotherText;
        const char16_t* anotherTitle;
    };

    ~FuelSetupListDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    virtual void addRow() = 0;
    void editSelected();
    void deleteSelected();

    qelGridMemory grid;
    qelButton addButton, editButton, deleteButton, closeButton;
    int accepted = 0;

protected:
    explicit FuelSetupListDialog(const Texts& texts);
    // Columns, then the rows; called by the member's constructor.
    void build();
    virtual void addColumns() = 0;
    virtual void loadRows() = 0;
    virtual void editRow(int64_t row, const qelString& key) = 0;
    virtual bool removeRecord(const qelString& key) = 0;
    void addColumn(const char16_t* key, const char16_t* caption, int width, int shown = 1);
    void saveFailed(const qelString& message);

    Texts texts;

private:
    void finish(int flag);
};

// The list of one record class whose form holds a record (values) and its
// result flag (accepted). The member finds a row of the same key and fills
// a grid row.
template <class Record, class Form>
class FuelSetupList : public FuelSetupListDialog {
public:
    void addRow() override {
        Form form;
        form.showModal(this);
        if (form.accepted != 1) return;
        Record found;
        if (findByKey(form.values, found)) {
            showErrorMessage(texts.duplicateText, texts.duplicateTitle);
            return;
        }
        Record record = form.values;
        record.qeluid = qelString();
        record.NativeID = qelString();
        qelString message;
        if (!record.save(message)) return saveFailed(message);
        int64_t row = grid.addRow(1);
        if (row >= 0) fillRow(row, record);
    }

protected:
    explicit FuelSetupList(const FuelSetupListDialog::Texts& t) : FuelSetupListDialog(t) {}

    virtual bool findByKey(const Record& values, Record& found) = 0;
    virtual void fillRow(int64_t row, const Record& record) = 0;

    void loadRows() override {
        std::vector<Record> rows;
        if (!Record::loadList(rows)) return;
        for (const Record& r : rows) {
            int64_t row = grid.addRow(1);
            if (row >= 0) fillRow(row, r);
        }
    }

    void editRow(int64_t row, const qelString& key) override {
        Record record;
        if (!record.loadByUid(key)) return;
        Form form;
        form.values = record;
        form.showModal(this);
        if (form.accepted != 1) return;
        Record found;
        if (findByKey(form.values, found) && !found.qeluid.equalsNoCase(record.qeluid)) {
            showErrorMessage(texts.anotherText, texts.anotherTitle);
            return;
        }
        Record changed = form.values;
        changed.qeluid = record.qeluid;
        changed.NativeID = record.NativeID;
        qelString message;
        if (!changed.save(message)) return saveFailed(message);
        fillRow(row, changed);
    }

    bool removeRecord(const qelString& key) override { return Record::remove(key); }
};

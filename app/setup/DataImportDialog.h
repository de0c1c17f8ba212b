#pragma once
// "Data Import": customers, employees, suppliers, products or product parts
// from a delimited text file or the sheet "Sheet1" of an .xls workbook,
// target columns mapped to field numbers of the file.

#include "app/setup/ImportDialog.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/widgets/qelTextField.h"

class DataImportDialog : public ImportDialog, public qelDataChangeHandler {
public:
    DataImportDialog();
    ~DataImportDialog() override;

    void dataChanged(ChangeEvent* event) override;
    void chooseTextFile();
    void chooseWorkbook();

    qelLabel delimiterLabel, delimiterHint, fieldCountLabel, fieldCountHint;
    qelTextField delimiterField, fieldCountField;
    qelCheckBox excludeHeader;
    qelButton textFileButton, workbookButton;
    qelString filePath;
    std::vector<qelString> headerFields;
    int fileLoaded = 0;
    int workbook = 0;

protected:
    void buildForm() override;
    void sourceAction(ActionEvent* event) override;
    bool readyToPreview() override;
    void readMapping(int64_t row, ImportColumn& column) override;
    qelString mappingKey(const ImportColumn& column) const override;
    const char16_t* sourceWord() const override { return u"file"; }
    bool readRows(::ImportRowSink& sink, qelString& message) override;
    qelString completedText() const override { return u"Import Completed"; }

private:
    bool typeChosen();
    // The delimiter field's one character; false (after saying so) otherwise.
    bool delimiter(char16_t& c, qelString& message);
    bool pickFile(const char16_t* extension);
};

/*
 * Lets the user pick a delimited text file or an .xls workbook, reads its header fields and maps
 * target columns to field numbers of that file. Picking a file clears fileLoaded and headerFields,
 * and only a header that reads well sets fileLoaded again, which readyToPreview() insists on. The
 * workbook flag, set at the same moment, tells readRows() later which kind of file filePath names.
 * While the mapping is edited, headerFields supplies the text shown beside each column number.
 */
#include "app/setup/DataImportDialog.h"

#include "app/setup/FileImportReader.h"
#include "app/setup/SetupGrid.h"
#include "foundation/qelDataImport.h"
#include "foundation/qelFile.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"

namespace {

const char16_t* const kDelimiterMessage = u"The file delimiter must be exactly 1 character";

}  // namespace

DataImportDialog::DataImportDialog() {
    delimiterLabel.setText(u"Field Delimiter (Separator)");
    delimiterHint.setText(u" Character used to separate fields");
    delimiterHint.setAlignment(qelAlignLeft);
    delimiterField.setText(u"|");
    // One character or a small number: no room for the keyboard button.
    delimiterField.setKeyboardButtonEnabled(0);
    fieldCountField.setKeyboardButtonEnabled(0);
    fieldCountLabel.setText(u"Number of Fields Per Line:");
    fieldCountHint.setText(u" [Applies to Text Files ONLY]");
    fieldCountHint.setAlignment(qelAlignLeft);
    excludeHeader.setText(u"Exclude header line");
    setUpButton(textFileButton, u"Select Text File", u"select.gif", this);
    setUpButton(workbookButton, u"Select Excel File (.XLS ONLY)", u"select.gif", this);
    addGridColumn(mappingGrid, u"TargetColumnName", u"Target Column", 200, qelAlignLeft);
    addGridColumn(mappingGrid, u"Required", u"Required", 75, qelAlignCenter);
    addGridColumn(mappingGrid, u"SourceColumnNo", u"Source Column#", 100, qelAlignCenter, 1);
    addGridColumn(mappingGrid, u"DefaultValue", u"Default Value", 200, qelAlignLeft, 1);
    addGridColumn(mappingGrid, u"SourceColumnValue", u"Parsed Value", 100, qelAlignLeft);
    mappingGrid.setDataChangeHandler(this);
}

DataImportDialog::~DataImportDialog() = default;

void DataImportDialog::buildForm() {
    buildScreen(u"Data Import", u"SelectFilePanel");
    qelTablePanel& p = sourcePanel;
    for (int c : {200, 50, fill, 150, 150}) p.addColumn(c);
    // Rows 4 and 6 are gaps, and row 5 stretches so that the mapping grid takes the height left
    // over.
    for (int r : {30, 30, 30, 30, 5, fill, 10, 30}) p.addRow(r);
    p.add(&typeLabel, 0, 0);
    p.add(&typeSelector, 1, 0, 2);
    p.add(&workbookButton, 3, 0, 2);
    p.add(&fieldCountLabel, 0, 1);
    p.add(&fieldCountField, 1, 1);
    p.add(&fieldCountHint, 2, 1);
    p.add(&textFileButton, 3, 1, 2);
    p.add(&delimiterLabel, 0, 2);
    p.add(&delimiterField, 1, 2);
    p.add(&delimiterHint, 2, 2);
    p.add(&excludeHeader, 3, 2, 2);
    p.add(&statusLabel, 0, 3, 5);
    p.add(&mappingGrid, 0, 5, 5);
    p.add(&checkDuplicates, 0, 7, 3);
    p.add(&previewButton, 3, 7);
    p.add(&cancelButton, 4, 7);
}

void DataImportDialog::sourceAction(ActionEvent* event) {
    if (event->getSourceId() == textFileButton.getId()) chooseTextFile();
    else if (event->getSourceId() == workbookButton.getId()) chooseWorkbook();
}

// An empty key and the "Select..." entry both count as no choice. The message is shown here, so
// callers just return.
bool DataImportDialog::typeChosen() {
    const qelString key = typeSelector.getSelectedKey();
    if (!key.isEmpty() && !key.equalsNoCaseCStr(u"Select...")) return true;
    showErrorMessage(u"Please select the import type first!", qelString());
    return false;
}

bool DataImportDialog::delimiter(char16_t& c, qelString& message) {
    // Trimming comes before the length check: " | " yields the bar, while a lone space becomes
    // empty and is refused. On failure c is left alone and message is filled; showing it is up to
    // the caller.
    qelString text = delimiterField.getText();
    text.trim();
    if (text.length() != 1) {
        message = kDelimiterMessage;
        return false;
    }
    c = text.charAt(0);
    return true;
}

bool DataImportDialog::pickFile(const char16_t* extension) {
    std::vector<qelString> paths;
    // Cancelling returns before any state changes, so a file loaded earlier stays in use.
    if (!qelFile::showOpenDialog(this, paths, true, qelString(), qelString(), extension, qelString()) ||
        paths.empty())
        return false;
    // Once a new path is taken, the old header no longer belongs to it. Clearing both fields here
    // means that every later refusal in the callers leaves no file loaded, and a preview is turned
    // away until a header reads well.
    filePath = paths.front();
    fileLoaded = 0;
    headerFields.clear();
    return true;
}

void DataImportDialog::chooseTextFile() {
    char16_t c = 0;
    qelString message;
    // The delimiter is settled before the file is picked because reading the header needs it to
    // split the line.
    if (!delimiter(c, message)) {
        showErrorMessage(message, qelString());
        return;
    }
    if (!typeChosen() || !pickFile(u"csv")) return;
    qelDataImport import;
    if (!import.readTextHeader(filePath, c, headerFields, message)) {
        showErrorMessage(message, u"The file cannot be imported");
        return;
    }
    // A single field means the delimiter did not occur in the header: with a bar as delimiter,
    // "Name,Price,Stock" comes back as one field. For the same reason a text file of just one
    // column is refused.
    if (headerFields.size() > 1) {
        workbook = 0;
        fileLoaded = 1;
        return;
    }
    // The one unsplit field is dropped so that dataChanged() does not accept it as column 1.
    headerFields.clear();
    showErrorMessage(u"The selected file does not contain a matching delimiter, please make sure the delimiter you "
                     u"enter matches the delimiter used to separate fields in the file you are importing.",
                     qelString());
}

void DataImportDialog::chooseWorkbook() {
    if (!typeChosen()) return;
    showInfoMessage(u"Warning: The EXCEL sheet containing the data to be imported MUST be named \"Sheet1\", click OK "
                    u"to select the .XLS file to be imported.",
                    u"Warning");
    if (!pickFile(u"xls")) return;
    // The check is on the chosen path itself. pickFile() has already cleared fileLoaded, so
    // returning here leaves nothing to preview.
    if (!filePath.endsWith(u".xls", false)) {
        showErrorMessage(u"This program can only import the old XLS format", qelString());
        return;
    }
    qelDataImport import;
    qelString message;
    if (!import.readExcelHeader(filePath, FileImportReader::sheetName(), headerFields, message)) {
        showErrorMessage(message, u"The file cannot be imported");
        return;
    }
    // One column is enough for a workbook, unlike a text file, since no delimiter has to be proved
    // right.
    if (headerFields.empty()) {
        showErrorMessage(u"Selected file does not contain any columns/data", qelString());
        return;
    }
    // Both flags change only after the header has been read, so workbook describes the loaded file
    // even when an attempt with the other kind fails.
    workbook = 1;
    fileLoaded = 1;
}

void DataImportDialog::dataChanged(ChangeEvent* event) {
    if (event->getSourceId() != mappingGrid.getId()) return;
    if (headerFields.empty()) {
        showErrorMessage(u"You have not selected the file to be imported yet, please do so before setting the column "
                         u"numbers",
                         u"No file selected");
        return;
    }
    // Column numbers count from 1 and headerFields from 0. With 5 fields, 3 shows headerFields[2],
    // 9 shows the range message and an emptied cell clears the parsed value.
    qelString text;
    mappingGrid.getCellValue(event->row, u"SourceColumnNo", text);
    text.trim();
    const int number = text.toInt();
    qelString shown;
    if (number >= 1 && number <= int(headerFields.size())) shown = headerFields[size_t(number - 1)];
    else if (!text.isEmpty()) shown = u"Column# must be in the range 1-" + qelString::fromInt(int(headerFields.size()));
    mappingGrid.setCellValue(event->row, u"SourceColumnValue", shown);
}

bool DataImportDialog::readyToPreview() {
    if (fileLoaded) return true;
    showErrorMessage(u"Please select the file you wish to import", u"No file selected");
    return false;
}

void DataImportDialog::readMapping(int64_t row, ImportColumn& column) {
    qelString text;
    mappingGrid.getCellValue(row, u"SourceColumnNo", text);
    text.trim();
    // A blank cell leaves the column's number as the caller passed it in.
    if (!text.isEmpty()) column.sourceColumnNo = text.toInt();
}

qelString DataImportDialog::mappingKey(const ImportColumn& column) const {
    // A number below 1 means the column is not mapped and gives an empty key; column 3 gives "3".
    return column.sourceColumnNo >= 1 ? qelString::fromInt(column.sourceColumnNo) : qelString();
}

bool DataImportDialog::readRows(::ImportRowSink& sink, qelString& message) {
    FileImportReader reader;
    reader.path = filePath;
    reader.workbook = workbook;
    reader.skipHeader = excludeHeader.isChecked();
    // The delimiter and field count apply to text files only. The delimiter is read again here
    // because its field may have been edited since the file was picked.
    if (!workbook) {
        if (!delimiter(reader.delimiter, message)) return false;
        qelString count = fieldCountField.getText();
        reader.fieldCount = count.trim().toInt();
        // Returning false with message filled ends the read before the reader opens anything, so
        // the sink receives no rows.
        if (reader.fieldCount < 1) {
            message = u"Field count must be greater than zero";
            return false;
        }
    }
    return reader.read(sink, message);
}

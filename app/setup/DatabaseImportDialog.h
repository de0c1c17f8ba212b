#pragma once
// "Database Import": the rows of one table of another database (a MariaDB
// or SQL Server database or a SQLite file, opened only to be read) into
// customers, employees, suppliers, products or product parts, target
// columns mapped to the table's columns. The rows may be narrowed by a
// filter: a column of the table, an operator of a list and a value, which
// is bound, never pasted into the statement. Only real tables are offered,
// and an import reads at most rowLimit rows.

#include "app/setup/ImportDialog.h"
#include "db/qelDatabase.h"
#include "ui/widgets/qelTextField.h"

class DatabaseImportDialog : public ImportDialog {
public:
    DatabaseImportDialog();
    ~DatabaseImportDialog() override;

    void connect();
    void chooseTable();
    void chooseSourceColumn();

    // The comparisons the filter offers.
    static const std::vector<qelString>& filterOperators();

    // A table with more rows is not imported (narrow it with the filter).
    static constexpr int64_t defaultRowLimit = 1000000;
    int64_t rowLimit = defaultRowLimit;

    qelDatabase source;
    int connected = 0;
    qelString tableName;
    std::vector<qelString> sourceColumnNames;
    qelLabel filterLabel;
    qelComboBox filterColumn, filterOperator;
    qelTextField filterValue;
    qelButton connectButton, tableButton;

protected:
    void buildForm() override;
    void sourceAction(ActionEvent* event) override;
    bool readyToPreview() override;
    void readMapping(int64_t row, ImportColumn& column) override;
    qelString mappingKey(const ImportColumn& column) const override { return column.sourceColumnName; }
    const char16_t* sourceWord() const override { return u"table"; }
    bool readRows(::ImportRowSink& sink, qelString& message) override;
    qelString completedText() const override { return u"Importing of table " + tableName + u" completed"; }

private:
    bool connectWith(const class DatabaseConnectionDialog& values);
};

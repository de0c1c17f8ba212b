/*
 * Imports rows from a table of another database: the user connects, picks a table, maps its
 * columns to the target columns and may narrow the rows with one filter condition. Each step needs
 * the one before it, and the methods check for that with connected, tableName and
 * sourceColumnNames. The column names read when a table is chosen feed both the filter list and
 * the column picker, and readRows() checks the filter against them. The rows are then read through
 * a read-only cursor and passed one by one to the sink.
 */
#include "app/setup/DatabaseImportDialog.h"

#include "app/setup/DatabaseConnectionDialog.h"
#include "app/setup/SetupGrid.h"
#include "db/ReadOnlyCursor.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

const char16_t* const kEveryRow = u"(every row)";
const char16_t* const kSelectCommand = u"SourceColumnNameSelect";

}  // namespace

// The same list fills the combo box and serves as the check in readRows(). Its entries go into the
// statement as they stand, so a new one has to be valid SQL for all three database types.
const std::vector<qelString>& DatabaseImportDialog::filterOperators() {
    static const std::vector<qelString> operators = {u"=", u"<>", u"<", u"<=", u">", u">=", u"LIKE"};
    return operators;
}

DatabaseImportDialog::DatabaseImportDialog() {
    setUpButton(connectButton, u"Connect To Database", u"select.gif", this);
    setUpButton(tableButton, u"Select Table To Import", u"select.gif", this);
    filterLabel.setText(u"Only the rows where:");
    // The empty key is what marks this entry as no filter; readRows() adds a condition only for a
    // key that is not empty.
    filterColumn.addItem(kEveryRow, qelString(), 0);
    filterColumn.setSelectedIndex(0);
    for (const qelString& op : filterOperators()) filterOperator.addItem(op, op, 0);
    filterOperator.setSelectedIndex(0);
    checkDuplicates.setChecked(1);
    addGridColumn(mappingGrid, u"TargetColumnName", u"Target Column", 200, qelAlignLeft);
    addGridColumn(mappingGrid, u"Required", u"Required", 75, qelAlignCenter);
    addGridColumn(mappingGrid, u"SourceColumnName", u"Source Column", 200, qelAlignLeft);
    // The button column's name is also the command text by which sourceAction() recognises a press
    // on it.
    addGridColumn(mappingGrid, kSelectCommand, u"Select", 100, qelAlignCenter, 0, qelGridButton);
    addGridColumn(mappingGrid, u"DefaultValue", u"Default Value", 200, qelAlignLeft, 1);
    mappingGrid.setActionHandler(this);
}

DatabaseImportDialog::~DatabaseImportDialog() = default;

void DatabaseImportDialog::buildForm() {
    buildScreen(u"Database Import", u"ConnectionPanel");
    qelTablePanel& p = sourcePanel;
    for (int c : {200, 50, fill, 150, 150}) p.addColumn(c);
    for (int r : {30, 30, 30, 30, 5, fill, 10, 30}) p.addRow(r);
    p.add(&connectButton, 1, 0, 4);
    p.add(&typeLabel, 0, 1);
    p.add(&typeSelector, 1, 1, 2);
    p.add(&tableButton, 3, 1, 2);
    p.add(&filterLabel, 0, 2);
    p.add(&filterColumn, 1, 2, 2);
    p.add(&filterOperator, 3, 2);
    p.add(&filterValue, 4, 2);
    p.add(&statusLabel, 0, 3, 5);
    p.add(&mappingGrid, 0, 5, 5);
    p.add(&checkDuplicates, 0, 7, 3);
    p.add(&previewButton, 3, 7);
    p.add(&cancelButton, 4, 7);
}

void DatabaseImportDialog::sourceAction(ActionEvent* event) {
    if (event->getSourceId() == connectButton.getId()) connect();
    else if (event->getSourceId() == tableButton.getId()) chooseTable();
    else if (event->getSourceId() == mappingGrid.getId() && event->commandText.equalsNoCaseCStr(kSelectCommand))
        chooseSourceColumn();
}

// Translates the dialog's type key into the source's database kind, which must be set before
// connecting. A key that matches none of the three gives false without a connection attempt.
bool DatabaseImportDialog::connectWith(const DatabaseConnectionDialog& values) {
    const qelString& type = values.databaseType;
    if (type.equalsNoCaseCStr(u"SQLSERVER")) source.SetDatabaseType(IDatabase::KindSqlServer);
    else if (type.equalsNoCaseCStr(u"MARIADB")) source.SetDatabaseType(IDatabase::KindMariaDB);
    else if (type.equalsNoCaseCStr(u"SQLITE")) source.SetDatabaseType(IDatabase::KindSQLite);
    else return false;
    return source.ConnectReadOnly(values.databaseName, qelString(), values.serverName, values.port, values.userName,
                                  values.password, values.integratedSecurityFlag) == 1;
}

void DatabaseImportDialog::connect() {
    // The first successful connection stays for the life of the dialog; pressing the button again
    // does nothing.
    if (connected) return;
    DatabaseConnectionDialog first;
    first.showModal(this);
    DatabaseConnectionDialog* asked = &first;
    std::unique_ptr<DatabaseConnectionDialog> again;
    // Runs until a connection succeeds or the user leaves the parameter dialog with a result other
    // than 1.
    while (asked->getResult() == 1) {
        connected = connectWith(*asked) ? 1 : 0;
        if (connected) {
            showInfoMessage(u"Connected", qelString());
            return;
        }
        showErrorMessage(u"Error connecting to the database, please check the database parameters you provided.",
                         qelString());
        // Each retry gets a new dialog, prefilled with the values just tried so that only the
        // wrong one needs correcting.
        auto next = std::make_unique<DatabaseConnectionDialog>();
        next->serverName = asked->serverName;
        next->databaseName = asked->databaseName;
        next->userName = asked->userName;
        next->password = asked->password;
        next->port = asked->port;
        next->showModal(this);
        // The values had to be copied first: from the second retry on, this move destroys the
        // dialog that asked points to. asked is therefore pointed at the new one straight away,
        // before the loop condition reads it.
        again = std::move(next);
        asked = again.get();
    }
}

void DatabaseImportDialog::chooseTable() {
    if (!connected) {
        showErrorMessage(u"Please establish a database connection first", qelString());
        return;
    }
    const std::vector<qelString> tables = source.ListTables();
    if (tables.empty()) return;
    qelString chosen;
    // Cancelling or choosing nothing returns here, so the earlier table, its columns and the
    // filter stay as they were.
    if (!askListItem(this, tables, chosen, u"Please select the source table") || chosen.isEmpty()) return;
    tableName = chosen;
    // Columns and filter entries are rebuilt together, so that the filter offers only columns of
    // the table now chosen. The selection goes back to every row, as a condition on the previous
    // table would make no sense here.
    sourceColumnNames.clear();
    for (const ColumnInfo& c : source.ListColumns(tableName)) sourceColumnNames.push_back(c.name);
    filterColumn.removeAllItems();
    filterColumn.addItem(kEveryRow, qelString(), 0);
    for (const qelString& name : sourceColumnNames) filterColumn.addItem(name, name, 0);
    filterColumn.setSelectedIndex(0);
}

void DatabaseImportDialog::chooseSourceColumn() {
    if (mappingGrid.getSelectedRow() < 0) return;
    if (sourceColumnNames.empty()) {
        showErrorMessage(u"You must select the source table name before you can map column names", qelString());
        return;
    }
    qelString chosen;
    // Cancelling the list leaves the cell's present mapping in place.
    if (askListItem(this, sourceColumnNames, chosen, u"Please select the source column"))
        mappingGrid.setSelectedRowCellValue(u"SourceColumnName", chosen);
}

bool DatabaseImportDialog::readyToPreview() {
    if (!connected) {
        showErrorMessage(u"You must connect to a database first", u"Database connection not established");
        return false;
    }
    if (tableName.isEmpty()) {
        showErrorMessage(u"Please select the table you wish to import", u"No table selected");
        return false;
    }
    return true;
}

void DatabaseImportDialog::readMapping(int64_t row, ImportColumn& column) {
    qelString name;
    mappingGrid.getCellValue(row, u"SourceColumnName", name);
    // A column without a mapping keeps the source name it came with; if that is empty, readRows()
    // hands out an empty string for it.
    if (!name.isEmpty()) column.sourceColumnName = name;
}

bool DatabaseImportDialog::readRows(::ImportRowSink& sink, qelString& message) {
    // Quoting follows the source database's own dialect, as the three kinds do not all quote names
    // in the same way.
    const qelSqlDialect dialect = source.GetSqlBuilder().getDialect();
    qelSqlStatement statement{u"SELECT * FROM " + dialect.quoteIdentifier(tableName), {}};
    // Only a column of the table and an operator of the list reach the
    // statement; the value is bound.
    const qelString column = filterColumn.getSelectedKey();
    const qelString op = filterOperator.getSelectedKey();
    bool known = false;
    for (const qelString& name : sourceColumnNames) known = known || name == column;
    bool listed = false;
    for (const qelString& o : filterOperators()) listed = listed || o == op;
    // All three conditions must hold, otherwise the whole table is read. Column Price, operator >=
    // and value 10 add a WHERE on the quoted name followed by ">= ?", with the text 10 as the
    // parameter.
    if (!column.isEmpty() && known && listed) {
        statement.text = statement.text + u" WHERE " + dialect.quoteIdentifier(column) + u" " + op + u" ?";
        statement.params.push_back(qelSqlValue(filterValue.getText()));
    }
    ReadOnlyCursor cursor;
    if (!source.OpenCursor(cursor, statement)) {
        source.GetLastError(message);
        message = u"The table cannot be read: " + message;
        return false;
    }
    int64_t rows = 0;
    while (cursor.FetchNext()) {
        // The count goes up before the comparison, so exactly rowLimit rows are accepted. With a
        // limit of 1000, row 1001 ends the read with an error, after the sink has already been
        // given the first 1000.
        if (++rows > rowLimit) {
            message = qelString(u"The table has more than ") + qelString::fromInt64(rowLimit) +
                      u" rows, the most one import reads. Narrow the rows with the filter and import them in parts.";
            return false;
        }
        // The sink asks for values by column through this function. It refers to the local cursor
        // and reads the current row, so it is of use only during this call.
        const bool more = sink.row([&cursor](const ImportColumn& c) {
            return c.sourceColumnName.isEmpty() ? qelString() : cursor.GetFieldValue(c.sourceColumnName);
        });
        // A sink that wants no more rows is a normal end, not an error, hence true.
        if (!more) return true;
    }
    // FetchNext() ends the loop after the last row and on a failure alike. Without this check a
    // read that broke off halfway would pass for a complete one.
    if (cursor.HasError()) {
        message = u"The table cannot be read to its end: " + cursor.GetLastError();
        return false;
    }
    return true;
}

// The text export of a database: one file of table, column and row records,
// written as UTF-8 with CR LF line ends.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

namespace {

bool writeText(FILE* file, const qelString& text) {
    std::string bytes;
    text.toUtf8(bytes);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool writeLine(FILE* file, const qelString& text) { return writeText(file, text + u"\r\n"); }

// A new private file only: an existing file (or a link in its place) is never
// written.
FILE* createNew(const qelString& path) {
    std::string native;
    path.toUtf8(native);
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

}  // namespace

int qelDatabase::exportTable(FILE* file, const qelString& table) {
    qelString head = qelString(u"{Type:Table,TableName:") + table + u"}";
    if (!writeLine(file, head)) return 0;
    std::vector<ColumnInfo> columns = ListColumns(table);
    if (columns.empty()) return 1;
    qelSqlDialect dialect = GetSqlBuilder().getDialect();
    qelString names = qelString(u"{Type:Columns,TableName:") + table;
    qelString select;
    for (const ColumnInfo& c : columns) {
        names = names + u",ColumnName:" + c.name;
        select = select + (select.length() > 0 ? u"," : u"") + dialect.quoteIdentifier(c.name);
    }
    if (!writeLine(file, names + u"}")) return 0;
    ReadOnlyCursor cursor;
    qelString sql = qelString(u"SELECT ") + select + u" FROM " + dialect.quoteIdentifier(table);
    if (OpenCursor(cursor, {sql, {}}) && cursor.GetColumnCount() > 0) {
        int count = cursor.GetColumnCount();
        while (cursor.FetchNext()) {
            qelString row = qelString(u"{Type:RowValues,TableName:") + table;
            for (int i = 0; i < count && i < static_cast<int>(columns.size()); ++i)
                row = row + u"," + columns[static_cast<size_t>(i)].name + u":" + cursor.GetFieldValueAt(i);
            if (!writeLine(file, row + u"}")) return 0;
        }
        if (cursor.HasError()) lastError = cursor.GetLastError();
    }
    return writeText(file, qelString(u"\r\n\r\n")) ? 1 : 0;
}

int qelDatabase::ExportToTextFile(const qelString& path) {
    if (!connected) {
        lastError = qelString(u"The database is not connected");
        return 0;
    }
    FILE* file = createNew(path);
    if (!file) {
        lastError = qelString(u"The export file could not be created (it may exist already): ") + path;
        return 0;
    }
    int written = 1;
    for (const qelString& table : ListTables()) {
        if (!exportTable(file, table)) {
            written = 0;
            break;
        }
    }
    if (std::fclose(file) != 0) written = 0;
    if (!written) {
        // A file that was cut short is no export.
        std::string native;
        path.toUtf8(native);
        ::unlink(native.c_str());
        lastError = qelString(u"The export file could not be written: ") + path;
    }
    return written;
}

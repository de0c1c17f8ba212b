/*
 * Feeds the rows of a delimited text file or a workbook sheet to an ImportRowSink. qelDataImport
 * does the reading and calls FieldRows for a row, which drops blank rows, refuses overlong lines
 * and otherwise gives the sink a function that finds a column's field by number.
 */
#include "app/setup/FileImportReader.h"

#include "foundation/qelDataImport.h"

namespace {

class FieldRows : public qelDataImportListener {
public:
    FieldRows(ImportRowSink& sink, int fieldCount) : sink(sink), fieldCount(fieldCount) {}

    int rowRead(std::vector<qelString> fields) override {
        bool blank = true;
        for (const qelString& f : fields) {
            qelString t = f;
            if (!t.trim().isEmpty()) blank = false;
        }
        if (blank) return 1;
        // A count of 0, which read() passes for a workbook, turns this check off; with 4, a line
        // of 5 fields is refused.
        if (fieldCount > 0 && int(fields.size()) > fieldCount)
            return sink.refused(u"the line has " + qelString::fromInt(int(fields.size())) + u" fields, more than the " +
                                qelString::fromInt(fieldCount) + u" of a line")
                       ? 1
                       : 0;
        // Field numbers start at 1, so column 3 takes fields[2]; a number past the end of a short
        // line gives empty text.
        return sink.row([&fields](const ImportColumn& c) {
            return c.sourceColumnNo >= 1 && c.sourceColumnNo <= int(fields.size()) ? fields[size_t(c.sourceColumnNo - 1)]
                                                                                    : qelString();
        }) ? 1 : 0;
    }

private:
    ImportRowSink& sink;
    int fieldCount;
};

}  // namespace

bool FileImportReader::read(ImportRowSink& sink, qelString& message) const {
    qelDataImport import;
    if (workbook) {
        FieldRows rows(sink, 0);
        return import.importExcel(path, sheetName(), skipHeader, &rows, message) == 1;
    }
    FieldRows rows(sink, fieldCount);
    return import.importText(path, delimiter, fieldCount, skipHeader, &rows, message) == 1;
}

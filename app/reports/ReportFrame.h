#pragma once
// The frame every business report is laid out on: its title, the line of
// its period, the column headings over a rule, the body columns bound by
// name to the columns of its statement, and the statement with its values.

#include <vector>

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"
#include "foundation/qelUtilities.h"

class qelReportViewer;

namespace ReportFrame {

// How a body column looks: plain follows the user's theme; summed and
// emphasised keep the report's own colours and are totalled.
enum class Style { Plain, Summed, Emphasised };
// Format codes of a body column.
constexpr int text = 1;
constexpr int date = 7;
constexpr int dateTime = 8;
constexpr int number = 6;
constexpr int amount = 18;
// Up to two decimals without trailing zeros, alike on every database.
constexpr int quantity = quantityDisplay;

struct Column {
    const char16_t* heading;
    int weight;
    int alignment;
    const char16_t* field;
    int format;
    Style style;
    // The values' alignment where it differs from the heading's.
    int bodyAlignment = -1;
};

// The report's title line; large titles are left-aligned.
struct Title {
    const char16_t* text;
    int size = 12;
    bool boldHeadings = false;
};

// The centred title cell the screen's and the reports' top lines use.
void addTitleRow(qelReportViewer& report, const qelString& text, int size);
// "from - to", "Since from", "Up to to" or, without dates, "All dates",
// in a row of its own followed by a new row.
void addDateRangeRow(qelReportViewer& report, const qelString& from, const qelString& to);
// The text of that line.
qelString dateRangeText(const qelString& from, const qelString& to);
// Title, blank line, date-range line (when withDates), headings, rule, the
// body columns and the statement.
void layOut(qelReportViewer& report, const Title& title, bool withDates, const qelString& from, const qelString& to,
            const std::vector<Column>& columns, const qelSqlStatement& statement);

}  // namespace ReportFrame

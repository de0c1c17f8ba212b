/*
 * Lays a business report out on a qelReportViewer in a fixed order: title, optional period line,
 * headings, body columns, then the statement that supplies their values. layOut drives the helpers
 * and keeps no state of its own; rows and cells build up in the viewer, so the order of the calls
 * is the layout. A cell goes into the row started last, which is why row and cell calls must not
 * be swapped.
 */
#include "app/reports/ReportFrame.h"

#include "foundation/qelDateTime.h"
#include "print/qelReportViewer.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"

namespace ReportFrame {

namespace {

// The report's own colours: those of the built-in default theme.
const qelColor kHeadingBackground(255, 255, 255);
const qelColor kHeadingText(0, 0, 0);

void heading(qelReportViewer& report, const Column& c, bool bold) {
    report.addHeaderCell(c.heading, c.weight, c.alignment, text, kHeadingBackground, kHeadingText, defaultFontName(),
                         10, bold ? 1 : 0, 0, 0, 0);
}

void body(qelReportViewer& report, const Column& c) {
    // A negative bodyAlignment, -1 by default, falls back to the heading's alignment; 0 is a real
    // alignment, hence the test for >= 0.
    const int alignment = c.bodyAlignment >= 0 ? c.bodyAlignment : c.alignment;
    if (c.style == Style::Plain) {
        report.addColumnHeaderCell(c.field, c.weight, alignment, c.format, themeComponentBackgroundColor(),
                                   themeComponentForegroundColor(), u"ARIAL", 9, 0, 0, 0, 0, 0);
        return;
    }
    report.addColumnHeaderCell(c.field, c.weight, alignment, c.format, kHeadingBackground, kHeadingText,
                               defaultFontName(), defaultFontSize(), c.style == Style::Emphasised ? 1 : 0, 0, 0, 0, 1);
}

// Only the length is tested; an empty date, of length 0, leaves that end of the range open.
bool isDay(const qelString& date) { return date.length() == 8; }

}  // namespace

void addTitleRow(qelReportViewer& report, const qelString& title, int size) {
    report.addHeaderRow(0, 0, 0);
    report.addHeaderCell(title, 100, size > 12 ? 0 : 4, text, kHeadingBackground, kHeadingText, defaultFontName(),
                         size, 1, 0, 0, 0);
}

qelString dateRangeText(const qelString& from, const qelString& to) {
    if (isDay(from) && isDay(to)) return formatDisplayDate(from) + u" - " + formatDisplayDate(to);
    if (isDay(from)) return qelString(u"Since ") + formatDisplayDate(from);
    if (isDay(to)) return qelString(u"Up to ") + formatDisplayDate(to);
    return u"All dates";
}

void addDateRangeRow(qelReportViewer& report, const qelString& from, const qelString& to) {
    report.addHeaderCell(dateRangeText(from, to), 100, 4, text, kHeadingBackground, kHeadingText, defaultFontName(), 12,
                         1, 0, 0, 0);
    report.addHeaderRow(0, 0, 0);
}

void layOut(qelReportViewer& report, const Title& title, bool withDates, const qelString& from, const qelString& to,
            const std::vector<Column>& columns, const qelSqlStatement& statement) {
    addTitleRow(report, title.text, title.size);
    report.addHeaderRow(0, 0, 0);
    // This second row takes the date-range cell, or the headings themselves when withDates is
    // false.
    report.addHeaderRow(0, 0, 0);
    if (withDates) addDateRangeRow(report, from, to);
    for (const Column& c : columns) heading(report, c, title.boldHeadings);
    report.addHeaderRow(0, 0, 1);
    report.setColumnRowFlags(0, 0, 0);
    for (const Column& c : columns) body(report, c);
    report.setSql(statement.text, statement.params);
}

}  // namespace ReportFrame

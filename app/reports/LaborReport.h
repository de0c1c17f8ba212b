#pragma once
// The labor report: each employee's clocked time over a period, one line
// per employee, previewed and printed like the other reports. A period is
// counted from its clock-in to its clock-out as the wall clock of this
// machine's time zone shows them, so periods across midnight or a change to
// or from summer time count what they really lasted; the parts before the
// first day and after the last day of the report's period are left out.
// Periods not yet clocked out are listed as open, and a clock-out before
// its clock-in is listed as such; neither adds to the time.

#include <vector>

#include "foundation/qelString.h"

struct LaborLine {
    qelString employeeId;
    qelString name;
    int minutes = 0;
    int openPeriods = 0;
    int reversedPeriods = 0;
};

// The lines of the employees with clock records in the period, in the
// order of their keys. False with the database's reason when the records
// cannot be read.
bool computeLaborLines(const qelString& from, const qelString& to, std::vector<LaborLine>& lines,
                       qelString& message);
// "8 Hours and 30 Minutes".
qelString laborTimeText(const LaborLine& line);
// The periods that did not count: "1 still clocked in, 1 clocked out
// before clocked in", empty when every period counted.
qelString laborNotCountedText(const LaborLine& line);

class qelReportViewer;
// The labor report's entry: lays the report out on the component, which
// previews it and prints it like every other report, one line per
// employee; false with a message when the records cannot be read.
bool printLaborReport(qelReportViewer& report, const qelString& from, const qelString& to, qelString& message);

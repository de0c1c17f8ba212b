#pragma once
// The list of business reports the report screen offers, and the one
// dispatch from a report's name to what runs it: which builder with which
// of the screen's filters, whether a customer, employee or supplier is
// chosen first, which right it needs, and whether it is previewed or is a
// maintenance run.

#include <vector>

#include "foundation/qelProperty.h"
#include "foundation/qelString.h"

class App_Software;
class EmployeePermissions;
class qelReportViewer;

// The screen's filters as chosen: "YYYYMMDD" dates and keys, empty for none.
struct ReportFilters {
    qelString from, to, karatId, categoryId;
};

enum class ReportChoice { None, Customer, Employee, Supplier, ProductQuantities };
enum class ReportOutput { Preview, Maintenance, Nothing };

// What a report needs the user to choose before it runs.
class ReportChooser {
public:
    virtual ~ReportChooser() = default;
    // False when the user cancelled.
    virtual bool choose(ReportChoice choice, qelString& id) = 0;
    // The planned quantity of each product (name: its key, value: the
    // quantity); false when the user cancelled. Without a grid: none.
    virtual bool chooseQuantities(std::vector<qelProperty>& entries) {
        entries.clear();
        return true;
    }
};

// The call a report name comes to: the builder and its arguments after the
// report component.
struct ReportCall {
    qelString builder;
    std::vector<qelString> arguments;
    // The planned quantities of a report that takes them.
    std::vector<qelProperty> quantities;
    ReportOutput output = ReportOutput::Nothing;
};

// The report names the list offers in this edition, in their order; the
// maintenance entries only to a user holding the administrator right.
std::vector<qelString> reportNames(const App_Software& edition, const EmployeePermissions* rights);

// Whether a report of that name (ignoring case) exists.
bool isReportName(const qelString& name);

// Why the user may not run the report (empty when they may).
qelString reportRefusal(const qelString& name, const EmployeePermissions* rights);

// The call for the report with that name: false when there is no such
// report or the user cancelled a choice (then nothing is to run).
bool planReport(const qelString& name, const ReportFilters& filters, ReportChooser& chooser, ReportCall& call);

// Builds a planned call on the component and previews it, or runs the
// maintenance. False with a message when it could not; shown is set when
// the component has shown the message itself (a failing statement).
bool runReport(qelReportViewer& report, const ReportCall& call, qelString& message, bool& shown);

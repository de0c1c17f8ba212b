#pragma once
// The report screen: the list of business reports, the period and the
// karat and category filters, and the report area where the chosen report
// is previewed, then printed or exported. What a report name runs is the
// report dispatch's; the screen asks for what a report needs to be chosen
// first and shows what went wrong.

#include "app/reports/ReportDispatch.h"
#include "print/qelReportViewer.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelListBox.h"
#include "ui/widgets/qelTextField.h"

class ReportViewerDialog : public qelDialog, public ReportChooser {
public:
    ReportViewerDialog();
    ~ReportViewerDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    // Runs the report selected in the list.
    void displayReport();
    // ReportChooser: a customer, employee or supplier picked by the user.
    bool choose(ReportChoice choice, qelString& id) override;
    // The quantity of each product that has ingredients, in a grid.
    bool chooseQuantities(std::vector<qelProperty>& entries) override;

    int getResult() const { return result; }
    const ReportFilters& getFilters() const { return filters; }

    qelListBox reportList;
    qelTablePanel filterPanel;
    qelLabel startLabel, endLabel, karatLabel, categoryLabel;
    qelTextField startField, endField;
    qelComboBox karatList, categoryList;
    qelButton startButton, endButton, displayButton, excelButton, csvButton, printButton, closeButton;
    qelReportViewer reportArea;

private:
    void layOutFilters();
    void fillReportList();
    void fillChoices(qelComboBox& list, const qelString& table, bool leaveOutSystem, const qelString& order);
    void addCompanyLines();
    void askForDate(bool start);
    // A date ("YYYYMMDD") as the start or end of the period, shown in display form.
    void setDate(bool start, const qelString& date);
    void finish(int flag);

    ReportFilters filters;
    qelString companyLines[3];
    int result = 0;
};

// Whether the current user holds the administrator right that the report
// screens need; others are told over parent that they may not.
bool mayOpenReports(qelComponent* parent);
// Opens the report screen over parent for a user with the administrator
// right; others are told they may not.
void openReportViewer(qelComponent* parent);

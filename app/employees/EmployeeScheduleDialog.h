#pragma once
// The work schedule: every employee's hours on one weekday, or one
// employee's whole week; each time changed in the grid is stored at once,
// one row per employee and day.

#include <vector>

#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonSelector.h"
#include "ui/widgets/qelLabel.h"

class EmployeeScheduleDialog : public qelDialog, public qelDataChangeHandler {
public:
    EmployeeScheduleDialog();
    ~EmployeeScheduleDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { closeAccepted(); }
    void cancelPressed() override { closeCancelled(); }
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void fillGrid();
    bool saveRow(int64_t row, qelString& message);
    void closeAccepted();
    void closeCancelled();

    struct ScheduleLine {
        qelString employeeId, name, department, dayName;
        qelString scheduleKey, startTime, endTime;
    };

    int showAllEmployees = 1;
    qelString scheduleEmployeeId;
    std::vector<ScheduleLine> employeeRows, dayRows;
    int result = 0;

    qelLabel heading;
    qelButton closeButton, allEmployeesButton, selectEmployeeButton;
    qelButtonSelector daySelector;
    qelGridMemory grid;

private:
    void createControls();
    void showOneEmployee();
    void showAll();
    qelString selectedDay() const;
    void addTimeColumns();
    void addRow(const ScheduleLine& line, const qelString& employeeId);
};

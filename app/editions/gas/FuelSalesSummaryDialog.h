#pragma once
// What the daily and the weekly fuel sales summaries share: a read-only
// multi-grid of tables in two sections, filled when the screen is built,
// and Close.

#include "app/editions/gas/FuelSalesLines.h"
#include "ui/core/qelDialog.h"
#include "ui/tables/qelMultiGrid.h"
#include "ui/widgets/qelButton.h"

class FuelSalesSummaryDialog : public qelDialog {
public:
    ~FuelSalesSummaryDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    int getResult() const { return result; }

    qelMultiGrid grid;
    qelButton closeButton;

protected:
    FuelSalesSummaryDialog();
    // A table in the next section in turn, with the theme's title colours.
    int addTable(const qelString& title);
    // A table of pumps, volumes and amounts filled with the lines; the
    // lines' totals come back.
    void fillPumpTable(int table, const std::vector<PumpLine>& lines, double& volume, double& amount);
    void addPumpColumns(int table);

private:
    void finish(int flag);
    int nextSection = 0;
    int result = 0;
};

// "Fuel Sales Daily Summary": a table per fuel type of one day.
class App_FuelSalesDailySummaryDialog : public FuelSalesSummaryDialog {
public:
    explicit App_FuelSalesDailySummaryDialog(const qelString& date);
};

// "Fuel Sales Weekly Summary": a table per day of up to seven days over all
// fuel types, and a summary table of the days.
class App_FuelSalesWeeklySummaryDialog : public FuelSalesSummaryDialog {
public:
    App_FuelSalesWeeklySummaryDialog(const qelString& firstDate, const qelString& lastDate);
};

// The Monday-to-Sunday week that holds the date.
void weekOf(const qelString& date, qelString& firstDay, qelString& lastDay);

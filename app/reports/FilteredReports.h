#pragma once
// The "Filtered Reports" screen: one of eight fixed table views in a
// database grid, narrowed by one condition on one of the view's columns,
// printed, or exported to workbooks or a pipe-delimited text file. The
// administration card opens it for a user with the administrator right.

#include <vector>

#include "app/reports/FilteredViews.h"
#include "foundation/qelProperty.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/tables/qelGridComputedColumnListener.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class FilteredReports : public qelDialog, public qelSelectionHandler, public qelGridComputedColumnListener {
public:
    static constexpr int exportToExcelCommand = 2024;
    static constexpr int exportToTextCommand = 2025;

    FilteredReports();
    ~FilteredReports() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    // A view chosen in the report type list.
    void selectionChanged(SelectionEvent* event) override;
    // The category, weight and karat of a line's product and the line's profit.
    qelString getComputedValue(int gridId, int64_t row, const qelString& columnName) override;

    // Opens the grid on the chosen view under the condition set, if any.
    void displayReport();
    void accept();
    void cancel();

    int getResult() const { return result; }
    const qelString& getTableName() const { return tableName; }
    const std::vector<qelProperty>& getCategoryNames() const { return categoryNames; }
    const std::vector<qelProperty>& getKaratNames() const { return karatNames; }

    qelGridDatabase grid;
    qelLabel reportTypeLabel, filterLabel, operatorLabel, valueLabel;
    qelComboBox reportTypeList, filterColumnList, operatorList;
    qelTextField filterValueField;
    qelButton displayButton, exportButton, clearValueButton, filterValueButton, printButton, closeButton;

private:
    void layOut();
    void chooseView(const FilteredViews::View& chosen);
    // Fills the value field from a picker for the columns that hold keys.
    void pickFilterValue();
    void showExportMenu();
    void finish(int flag);
    static void loadNames(std::vector<qelProperty>& names, const qelString& table);
    // The product column of the line's product, empty when there is none.
    qelString productValue(int64_t row, const char16_t* column);
    qelString lineProfit(int64_t row);

    std::vector<qelProperty> categoryNames;
    std::vector<qelProperty> karatNames;
    const FilteredViews::View* view = nullptr;
    qelString tableName;
    qelString sortColumn;
    int sortDirection = 1;
    int result = 0;
};

// Opens the screen over parent for a user with the administrator right;
// others are told they may not.
void openFilteredReports(qelComponent* parent);

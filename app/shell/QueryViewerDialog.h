#pragma once
// Shows the rows of one query as a read-only table, with an optional Print
// button. The query's values are bound to its '?' placeholders.

#include <vector>

#include "db/qelSqlValue.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridCache.h"
#include "ui/widgets/qelButton.h"

class QueryViewerDialog : public qelDialog, public qelMouseHandler {
public:
    QueryViewerDialog(const qelString& query, const qelSqlParams& values, int showPrint);
    ~QueryViewerDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent*) override {}

    // Kept within 700 to 1000.
    void setDialogWidth(int width);
    int getDialogWidth() const { return dialogWidth; }
    // The printout's heading lines: three on the left, three on the right.
    void setHeaderTexts(const qelString& t1, const qelString& t2, const qelString& t3, const qelString& t4,
                        const qelString& t5, const qelString& t6);
    // A column of the query's result.
    void addColumn(const qelString& column, const qelString& caption, int width, int type);
    int getResult() const { return result; }
    // Reads the query's rows into the grid.
    void loadRows();

    qelGridCache grid;
    qelButton printButton;
    qelButton okButton;
    qelButton cancelButton;

private:
    void printRows();

    int dialogWidth = 1000;
    qelString query;
    qelSqlParams values;
    int showPrint = 0;
    std::vector<qelString> columnNames;
    int result = 0;
};

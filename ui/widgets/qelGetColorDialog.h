#pragma once
// Picks a colour from the chart or by its red, green and blue values.

#include "foundation/qelColor.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelColorChart.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelGetColorDialog : public qelStandardDialog, public qelSelectionHandler, public qelDataChangeHandler {
public:
    qelGetColorDialog();
    ~qelGetColorDialog() override;

    void selectionChanged(SelectionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    qelColorChart chart;
    qelTextField redField;
    qelTextField greenField;
    qelTextField blueField;
    qelLabel swatch;
    qelColor colour{0, 0, 0};

protected:
    void buildForm() override;
    int acceptInput() override;

private:
    void showSwatch(const qelColor& c);
};

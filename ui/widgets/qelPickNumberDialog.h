#pragma once
// Picks a whole number from a grid of buttons sized to the range; a range of
// more than 100 numbers is paged by the grid.

#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelStandardDialog.h"

class qelPickNumberDialog : public qelStandardDialog {
public:
    qelPickNumberDialog(int minimum, int maximum, const qelString& unitName, const qelString& captionPrefix);
    ~qelPickNumberDialog() override;

    void fillButtons();
    // Columns and rows for a count of numbers: shrinking by turns (rows first)
    // from 10 x 10 while the page still holds them all.
    static void gridShape(int count, int& columns, int& rows);

    qelButtonGrid buttonGrid;
    int minimum;
    int maximum;
    qelString unitName;
    qelString captionPrefix;
    int selected = -1;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;
};

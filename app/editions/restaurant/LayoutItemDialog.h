#pragma once
// The form of one table of the floor plan: name, action name, picture, the
// two colours and its size in cells. The caller fills the values (and the
// cell the table starts at, which bounds its spans), runs it modally and
// reads them back when result is 1.

#include "foundation/qelColor.h"
#include "records/FloorLayoutItem.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelColorChooserField.h"
#include "ui/widgets/qelIconGrid.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTextField.h"

class LayoutItemDialog : public qelDialog {
public:
    static constexpr int gridSize = 10;

    LayoutItemDialog();
    ~LayoutItemDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    // A picture is a file name of the images folder: no folder, no "..".
    static bool isPictureName(const qelString& text);
    // The stored picture's file in the images folder; empty for none.
    static qelString picturePath(const qelString& stored);
    // The table's tile on a floor plan, with its picture.
    static void addTableIcon(qelIconGrid& grid, const FloorLayoutItem& table);

    qelString name, actionName, imagePath;
    qelColor background = qelColor(255, 255, 255);
    qelColor foreground = qelColor(0, 0, 0);
    int columnSpan = 1, rowSpan = 1;
    // The cell the table starts at: the spans stay within the grid.
    int startRow = 0, startColumn = 0;
    int result = 0;

    qelLabel nameLabel, actionLabel, imageLabel, backgroundLabel, foregroundLabel, columnSpanLabel, rowSpanLabel;
    qelTextField nameField, actionField, imageField;
    qelColorChooserField backgroundField, foregroundField;
    qelSpinner columnSpanSpinner, rowSpanSpinner;
    qelButton okButton, cancelButton;

private:
    void accept();
};

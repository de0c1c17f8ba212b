/*
 * Copies one table's values into a form and back, and supplies the picture and tile helpers for
 * drawing that table on a grid. windowOpening fills the widgets from the public members, and
 * accept writes them back only after all its checks have passed, so a refused or cancelled form
 * leaves the caller's values as they were. startRow and startColumn must be set before the window
 * opens, because they bound the spans there and again in accept.
 */
#include "app/editions/restaurant/LayoutItemDialog.h"

#include <algorithm>

#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// Forces the typed number into 1 to most: with most at 4, "7" gives 4 and "0" gives 1. The inner
// max keeps the upper bound at 1 or more, since std::clamp must not be given a high bound below
// its low one.
int spanOf(const qelSpinner& spinner, int most) {
    return std::clamp(static_cast<int>(spinner.getText().toLong()), 1, std::max(1, most));
}

}  // namespace

LayoutItemDialog::LayoutItemDialog() = default;

LayoutItemDialog::~LayoutItemDialog() = default;

// Looks at the text alone, not at the disk. Empty text passes, which lets accept take a table
// without a picture, while two dots in a row are refused wherever they stand, as in "a..b.gif".
bool LayoutItemDialog::isPictureName(const qelString& text) {
    return !text.contains(u"/") && !text.contains(u"\\") && !text.contains(u"..");
}

// The name is tested again here, not just on input, so a stored value that holds a folder draws no
// picture instead of being turned into a path.
qelString LayoutItemDialog::picturePath(const qelString& stored) {
    qelString name = stored;
    name.trim();
    if (name.isEmpty() || !isPictureName(name)) return qelString();
    return standardButtonImagePath(name);
}

// The grid takes columns before rows, both for the start cell and for the spans; swapping them
// would still compile.
void LayoutItemDialog::addTableIcon(qelIconGrid& grid, const FloorLayoutItem& t) {
    grid.addIcon(t.getUid(), t.Name, t.ActionName, t.StartColumn, t.StartRow, t.ColumnSpan, t.RowSpan,
                 picturePath(t.ImagePath), t.BackgroundColor, t.ForegroundColor);
}

void LayoutItemDialog::windowOpening(WindowEvent*) {
    setSize(450, 320);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(10, 10, 10, 10);
    // Rows are counted from 0: row 2 stays empty between the action name and the picture, row 8 is
    // the 10-high gap, row 9 holds the buttons and the last row takes up the rest.
    for (int r : {25, 25, 25, 25, 25, 25, 25, 25, 10, 25, fill}) pane->addRow(r);
    for (int c : {140, 130, 100}) pane->addColumn(c);
    const std::pair<qelLabel*, const char16_t*> labels[] = {
        {&nameLabel, u"Name:"},          {&actionLabel, u"Action Name:"},         {&imageLabel, u"Image Path:"},
        {&backgroundLabel, u"Background Color:"}, {&foregroundLabel, u"Foreground Color:"},
        {&columnSpanLabel, u"Column Span:"}, {&rowSpanLabel, u"Row Span:"}};
    for (const auto& [label, text] : labels) label->setText(text);
    pane->add(&nameLabel, 0, 0);
    pane->add(&nameField, 1, 0, 2);
    pane->add(&actionLabel, 0, 1);
    pane->add(&actionField, 1, 1, 2);
    pane->add(&imageLabel, 0, 3);
    pane->add(&imageField, 1, 3, 2);
    pane->add(&backgroundLabel, 0, 4);
    pane->add(&backgroundField, 1, 4);
    pane->add(&foregroundLabel, 0, 5);
    pane->add(&foregroundField, 1, 5);
    pane->add(&columnSpanLabel, 0, 6);
    pane->add(&columnSpanSpinner, 1, 6);
    pane->add(&rowSpanLabel, 0, 7);
    pane->add(&rowSpanSpinner, 1, 7);
    pane->add(&okButton, 1, 9);
    pane->add(&cancelButton, 2, 9);
    setUpButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    // A table never reaches past the grid's edge.
    columnSpanSpinner.setRange(1, gridSize - startColumn, 1);
    // A table that starts at row 7 may span at most 10 - 7 = 3 rows.
    rowSpanSpinner.setRange(1, gridSize - startRow, 1);
    nameField.setText(name);
    actionField.setText(actionName);
    imageField.setText(imagePath);
    backgroundField.setColor(background);
    foregroundField.setColor(foreground);
    columnSpanSpinner.setText(qelString::fromInt(columnSpan));
    rowSpanSpinner.setText(qelString::fromInt(rowSpan));
    // Cleared at each opening, so a dialog object run a second time does not keep the 1 of its
    // first run.
    result = 0;
}

void LayoutItemDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == okButton.getId()) {
        accept();
    } else if (event->getSourceId() == cancelButton.getId()) {
        result = 0;
        closeWindow();
    }
}

void LayoutItemDialog::accept() {
    qelString typedName = nameField.getText(), typedAction = actionField.getText(), picture = imageField.getText();
    // trim works on the string itself, so the name stored below has also lost its outer blanks;
    // the action name and the picture are trimmed the same way by their own checks.
    if (typedName.trim().isEmpty()) {
        showErrorMessage(u"Please enter a name", qelString());
        return;
    }
    if (typedAction.trim().isEmpty()) {
        showErrorMessage(u"Please enter the action name", qelString());
        return;
    }
    if (!isPictureName(picture.trim())) {
        showErrorMessage(u"Please enter the picture as a file name of the images folder", qelString());
        return;
    }
    name = typedName;
    actionName = typedAction;
    imagePath = picture;
    columnSpan = spanOf(columnSpanSpinner, gridSize - startColumn);
    rowSpan = spanOf(rowSpanSpinner, gridSize - startRow);
    background = backgroundField.getColor();
    foreground = foregroundField.getColor();
    result = 1;
    closeWindow();
}

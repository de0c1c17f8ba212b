#include "ui/widgets/qelStandardDialog.h"

qelStandardDialog::qelStandardDialog() = default;

qelStandardDialog::~qelStandardDialog() = default;

void qelStandardDialog::redirectEnterAndEscape() {
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void qelStandardDialog::windowOpening(WindowEvent*) {
    setCentered(1);
    result = 0;
    okButton.setText(qelString(u"OK"));
    okButton.setActionHandler(this);
    okButton.setImage(standardButtonImagePath(qelString(u"ok.gif")), 0);
    cancelButton.setText(qelString(u"Cancel"));
    cancelButton.setActionHandler(this);
    cancelButton.setImage(standardButtonImagePath(qelString(u"cancel.gif")), 0);
    buildForm();
}

void qelStandardDialog::acceptPressed() {
    if (!acceptInput()) return;
    result = 1;
    closeWindow();
}

void qelStandardDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void qelStandardDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) {
        acceptPressed();
    } else if (event->getSourceId() == cancelButton.getId()) {
        cancelPressed();
    } else {
        otherAction(event);
    }
}

void qelStandardDialog::layOut(int left, int top, int right, int bottom, std::initializer_list<int> columns,
                               std::initializer_list<int> rows) {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(left, top, right, bottom);
    for (int c : columns) pane->addColumn(c);
    for (int r : rows) pane->addRow(r);
}

void qelStandardDialog::layOutPromptForm(qelComponent& prompt, qelComponent& field, int spacer) {
    layOut(20, 10, 20, 10, {fill, fill, 100, 100}, {25, 25, spacer, 30});
    place(prompt, 0, 0, 4);
    place(field, 0, 1, 4);
    place(okButton, 2, 3);
    place(cancelButton, 3, 3);
}

void qelStandardDialog::place(qelComponent& c, int column, int row, int columnSpan, int rowSpan, int maxWidth) {
    getContentPane()->add(&c, column, row, columnSpan, rowSpan, maxWidth);
}

qelString qelStandardDialog::flattenLines(const qelString& text) {
    qelString flat = text;
    for (int i = 0; i < flat.length(); ++i) {
        if (flat.charAt(i) == u'\n' || flat.charAt(i) == u'\r') flat.setCharAt(i, u' ');
    }
    return flat;
}

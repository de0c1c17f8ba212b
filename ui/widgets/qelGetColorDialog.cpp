#include "ui/widgets/qelGetColorDialog.h"

qelGetColorDialog::qelGetColorDialog() { setTitle(qelString(u"Color Selector")); }

qelGetColorDialog::~qelGetColorDialog() = default;

void qelGetColorDialog::buildForm() {
    setSize(500, 500);
    redField.setPlaceholderText(qelString(u"Red"));
    greenField.setPlaceholderText(qelString(u"Green"));
    blueField.setPlaceholderText(qelString(u"Blue"));
    for (qelTextField* f : {&redField, &greenField, &blueField}) f->setDataChangeHandler(this);
    chart.setSelectionHandler(this);
    layOut(20, 10, 20, 10, {fill, 10, fill, 10, fill}, {fill, 5, 30, 5, 30, 15, 30});
    place(chart, 0, 0, 5);
    place(redField, 0, 2);
    place(greenField, 2, 2);
    place(blueField, 4, 2);
    place(swatch, 0, 4, 5);
    place(okButton, 2, 6);
    place(cancelButton, 4, 6);
}

void qelGetColorDialog::showSwatch(const qelColor& c) {
    swatch.setBackgroundColor(c);
    swatch.repaint();
}

void qelGetColorDialog::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() != chart.getId()) return;
    qelColor c;
    if (!chart.getColorAt(static_cast<int>(event->extraText.toLong()), c)) return;
    redField.setText(qelString::fromInt(c.red));
    greenField.setText(qelString::fromInt(c.green));
    blueField.setText(qelString::fromInt(c.blue));
    showSwatch(c);
}

void qelGetColorDialog::dataChanged(ChangeEvent*) {
    showSwatch(qelColor(static_cast<int>(redField.getText().toLong()), static_cast<int>(greenField.getText().toLong()),
                        static_cast<int>(blueField.getText().toLong())));
}

int qelGetColorDialog::acceptInput() {
    const long r = redField.getText().toLong(), g = greenField.getText().toLong(), b = blueField.getText().toLong();
    const auto channel = [](long v) { return v >= 0 && v <= 255; };
    const bool allZeroTexts = redField.getText() == u"0" && greenField.getText() == u"0" && blueField.getText() == u"0";
    if (!channel(r) || !channel(g) || !channel(b) || (r == 0 && g == 0 && b == 0 && !allZeroTexts)) {
        showErrorMessage(qelString(u"No color selected"), qelString());
        return 0;
    }
    colour = qelColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    return 1;
}

#include "ui/widgets/qelKeyboardDialog.h"

#include "foundation/qelApplication.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonGrid.h"

namespace {

// One key: its caption and the text it types (the caption when empty).
struct KeyCap {
    const char16_t* caption;
    const char16_t* keyText;
};

const KeyCap letterKeys[] = {
    {u"Q", nullptr}, {u"W", nullptr}, {u"E", nullptr}, {u"R", nullptr}, {u"T", nullptr},
    {u"Y", nullptr}, {u"U", nullptr}, {u"I", nullptr}, {u"O", nullptr}, {u"P", nullptr},
    {u"A", nullptr}, {u"S", nullptr}, {u"D", nullptr}, {u"F", nullptr}, {u"G", nullptr},
    {u"H", nullptr}, {u"J", nullptr}, {u"K", nullptr}, {u"L", nullptr}, {u"DEL", nullptr},
    {u"Z", nullptr}, {u"X", nullptr}, {u"C", nullptr}, {u"V", nullptr}, {u"B", nullptr},
    {u"N", nullptr}, {u"M", nullptr}, {u" ", u" "}, {u"SPACE", u" "}, {u"BACK", nullptr},
    // The colon key shows what it types.
    {u",", nullptr}, {u":", u":"}, {u"=", nullptr}, {u"_", nullptr}, {u"*", nullptr},
    {u"!", nullptr}, {u"@", nullptr}, {u"#", nullptr}, {u"$", nullptr}, {u"%", nullptr},
    {u"&&", u"&"}, {u"(", nullptr}, {u")", nullptr}, {u"{", nullptr}, {u"}", nullptr},
    {u"[", nullptr}, {u"]", nullptr}, {u"|", nullptr}, {u"LEFT", nullptr}, {u"RIGHT", nullptr},
};

const KeyCap digitKeys[] = {
    {u"/", nullptr}, {u"*", nullptr}, {u"+", nullptr}, {u"7", nullptr}, {u"8", nullptr},
    {u"9", nullptr}, {u"4", nullptr}, {u"5", nullptr}, {u"6", nullptr}, {u"1", nullptr},
    {u"2", nullptr}, {u"3", nullptr}, {u"-", nullptr}, {u"0", nullptr}, {u".", nullptr},
};

template <std::size_t N>
void addKeysTo(qelButtonGrid& grid, const KeyCap (&keys)[N]) {
    for (const KeyCap& key : keys) {
        grid.addItem(key.caption, key.keyText ? qelString(key.keyText) : qelString(key.caption), qelString(),
                     defaultButtonBackgroundColor(), defaultButtonForegroundColor());
    }
}

}  // namespace

qelKeyboardDialog::qelKeyboardDialog(int editMode, const qelString& maskText, int decimals)
    : mode(editMode), letterGrid(std::make_unique<qelButtonGrid>()), digitGrid(std::make_unique<qelButtonGrid>()) {
    setTitle(u"Keyboard");
    textField.setKeyboardButtonEnabled(0);
    maskedField.setKeyboardButtonEnabled(0);
    switch (mode) {
        case passwordMode: textField.setPasswordMode(); break;
        case maskMode: maskedField.setMask(maskText); break;
        case numberMode: maskedField.setNumeric(decimals); break;
        case emailMode: maskedField.setEmailMode(); break;
        case phoneMode: maskedField.setPhoneMode(); break;
        default: break;
    }
}

qelKeyboardDialog::~qelKeyboardDialog() = default;

int qelKeyboardDialog::usesMaskedField() const {
    return mode == maskMode || mode == numberMode || mode == emailMode || mode == phoneMode;
}

qelComponent& qelKeyboardDialog::getEditField() {
    if (usesMaskedField()) return maskedField;
    return textField;
}

void qelKeyboardDialog::setInitialText(const qelString& text) {
    textField.setText(text);
    maskedField.setText(text);
}

qelString qelKeyboardDialog::getResultText() const {
    return usesMaskedField() ? maskedField.getText() : textField.getText();
}

void qelKeyboardDialog::setUpGrid(qelButtonGrid& grid, int columns) {
    grid.setColumnCount(columns);
    grid.setRowCount(5);
    grid.setShowImageSizeHint(0);
    grid.setColumnGap(3);
    grid.setRowGap(3);
    grid.setButtonFont(defaultFontSize(), 1);
    grid.setActionHandler(this);
    // Every tap types, the second tap of a double click too.
    grid.setReleaseOnPress(1);
}

void qelKeyboardDialog::addKeys() {
    addKeysTo(*letterGrid, letterKeys);
    addKeysTo(*digitGrid, digitKeys);
}

void qelKeyboardDialog::windowOpening(WindowEvent*) {
    setSize(900, 450);
    setCentered(1);
    okButton.setText(u"OK");
    okButton.setImage(standardButtonImagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(standardButtonImagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    setUpGrid(*letterGrid, 10);
    setUpGrid(*digitGrid, 3);
    if (letterGrid->itemCount() == 0) addKeys();
    qelTablePanel* pane = getContentPane();
    if (pane->getChildren().empty()) {
        pane->setInsets(20, 20, 20, 20);
        pane->addColumn(300);
        pane->addColumn(qelTablePanel::fillSize);
        pane->addColumn(100);
        pane->addColumn(100);
        pane->addRow(25);
        pane->addRow(5);
        pane->addRow(qelTablePanel::fillSize);
        pane->addRow(15);
        pane->addRow(25);
        pane->add(&getEditField(), 0, 0, 4, 1);
        pane->add(letterGrid.get(), 0, 2, 2, 1);
        pane->add(digitGrid.get(), 2, 2, 2, 1);
        pane->add(&okButton, 2, 4);
        pane->add(&cancelButton, 3, 4);
    }
    result = 0;
}

void qelKeyboardDialog::finish(int confirmed) {
    result = confirmed;
    closeWindow();
}

void qelKeyboardDialog::acceptPressed() { finish(1); }

void qelKeyboardDialog::cancelPressed() { finish(0); }

void qelKeyboardDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->sourceId == okButton.getId()) return finish(1);
    if (event->sourceId == cancelButton.getId()) return finish(0);
    if (event->sourceId == letterGrid->getId() || event->sourceId == digitGrid->getId()) {
        pressKey(event->commandText);
    }
}

// Sends the key to the edit field's own slot, without modifiers.
void qelKeyboardDialog::pressKey(const qelString& keyText) {
    if (keyText.isEmpty()) return;
    qelComponent& target = getEditField();
    KeyEvent key;
    key.commandId = target.getId();
    key.sourceId = target.getId();
    if (keyText.equalsNoCaseCStr(u"BACK")) {
        key.keyCode = qelKey::backspace;
        target.keyBackspace(&key);
    } else if (keyText.equalsNoCaseCStr(u"DEL")) {
        key.keyCode = qelKey::deleteKey;
        target.keyDelete(&key);
    } else if (keyText.equalsNoCaseCStr(u"LEFT")) {
        key.keyCode = qelKey::left;
        target.keyLeft(&key);
    } else if (keyText.equalsNoCaseCStr(u"RIGHT")) {
        key.keyCode = qelKey::right;
        target.keyRight(&key);
    } else {
        key.keyChar = keyText.charAt(0);
        key.keyCode = key.keyChar;
        target.keyTyped(&key);
    }
}

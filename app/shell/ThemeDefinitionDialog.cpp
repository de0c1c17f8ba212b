/*
 * Lets the user try colours on sample components and stores the result as text. The samples
 * themselves hold the edited state: the stored file is applied to them when the form is built, the
 * colour buttons change them, and saving reads their colours back. Key k belongs to sample k / 2,
 * with even keys for the background and odd ones for the text, and loading and saving both rely on
 * that.
 */
#include "app/shell/ThemeDefinitionDialog.h"

#include "foundation/qelColor.h"
#include "foundation/qelFile.h"
#include "foundation/qelServices.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

// Must keep the order of the pairs in ThemeSettings::keys: key 5, "titlefg", is the text colour of
// sample 5 / 2 = 2, "Title Bar".
const char16_t* const kSampleTexts[ThemeDefinitionDialog::SampleCount] = {
    u"Button", u"Component", u"Title Bar", u"Column Header", u"Sub-Title", u"Footer Bar", u"Window", u"Selection"};

const char16_t* const kRestartText = u"You must re-start this application in order for the new colors to take effect";

bool isBackgroundKey(int keyIndex) { return keyIndex % 2 == 0; }

}  // namespace

ThemeDefinitionDialog::ThemeDefinitionDialog() = default;

ThemeDefinitionDialog::~ThemeDefinitionDialog() = default;

qelComponent& ThemeDefinitionDialog::sample(int i) {
    // Index 0 is the button and 1 to 7 map to labels 0 to 6, which lets loops treat all eight
    // alike. The index is not checked, so callers must stay below SampleCount.
    if (i == 0) return buttonSample;
    return labelSamples[static_cast<size_t>(i - 1)];
}

void ThemeDefinitionDialog::buildForm() {
    setSize(600, 460);
    setTitle(u"Theme Definition");
    okButton.setText(u"Save");
    resetButton.setText(u"Reset Colors");
    resetButton.setActionHandler(this);
    // Samples take the even rows 0 to 14, with gaps of 2 between them. Row 15 is the wider gap and
    // row 16 holds the three buttons, so another sample would need two more rows and new button
    // positions.
    layOut(20, 10, 20, 10, {fill, 20, 150, 150},
           {30, 2, 30, 2, 30, 2, 30, 2, 30, 2, 30, 2, 30, 2, 30, 20, 30});
    buttonSample.setText(kSampleTexts[0]);
    for (int i = 0; i < SampleCount; ++i) {
        if (i > 0) labelSamples[static_cast<size_t>(i - 1)].setText(kSampleTexts[i]);
        qelButton& bk = backgroundButtons[static_cast<size_t>(i)];
        qelButton& fg = textButtons[static_cast<size_t>(i)];
        bk.setText(u"Background Color");
        fg.setText(u"Text Color");
        bk.setActionHandler(this);
        fg.setActionHandler(this);
        place(sample(i), 0, i * 2);
        place(bk, 2, i * 2);
        place(fg, 3, i * 2);
    }
    place(resetButton, 0, 16);
    place(okButton, 2, 16);
    place(cancelButton, 3, 16);
    applyStoredColors();
}

void ThemeDefinitionDialog::applyStoredColors() {
    ThemeSettings settings;
    // The result can be ignored: the values are emptied before the load, so without a file every
    // key is skipped below.
    readThemeFile(settings);
    for (int k = 0; k < ThemeSettings::KeyCount; ++k) {
        qelColor color;
        // A missing or unreadable colour leaves the sample with the colour it already has.
        if (settings.values[k].isEmpty() || !parseColor(settings.values[k], color)) continue;
        if (isBackgroundKey(k))
            sample(k / 2).setBackgroundColor(color);
        else
            sample(k / 2).setForegroundColor(color);
    }
}

void ThemeDefinitionDialog::chooseColor(int sampleIndex, bool background) {
    qelComponent& s = sample(sampleIndex);
    // The chooser starts from the sample's current colour. Cancelling changes nothing, and an
    // accepted colour stays on the screen only until Save.
    qelColor color = background ? s.getBackgroundColor() : s.getForegroundColor();
    if (!askColor(this, color)) return;
    if (background)
        s.setBackgroundColor(color);
    else
        s.setForegroundColor(color);
    s.repaint();
}

void ThemeDefinitionDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == resetButton.getId()) {
        resetColors();
        return;
    }
    for (int i = 0; i < SampleCount; ++i) {
        if (source == backgroundButtons[static_cast<size_t>(i)].getId()) chooseColor(i, true);
        if (source == textButtons[static_cast<size_t>(i)].getId()) chooseColor(i, false);
    }
}

// Save: only the colours that differ from the component defaults are written.
int ThemeDefinitionDialog::acceptInput() {
    saveTheme();
    return 1;
}

void ThemeDefinitionDialog::saveTheme() {
    // The whole file is written anew from the samples, so a colour set back to the default loses
    // its old line. If no colour differs, just the section heading is left.
    qelString text(u"[Theme]\n");
    for (int k = 0; k < ThemeSettings::KeyCount; ++k) {
        const qelComponent& s = sample(k / 2);
        const bool background = isBackgroundKey(k);
        const qelColor color = background ? s.getBackgroundColor() : s.getForegroundColor();
        const qelColor standard = background ? themeComponentBackgroundColor() : themeComponentForegroundColor();
        if (color.equals(standard)) continue;
        text += qelString(ThemeSettings::keys[static_cast<size_t>(k)]) + u"=" + color.toString() + u"\n";
    }
    qelFile::writeTextFile(themeFilePath(), text);
    showInfoMessage(kRestartText, qelString());
}

void ThemeDefinitionDialog::resetColors() {
    // Any answer but Yes leaves the file and the dialog as they were.
    if (askQuestion(u"Are you sure you want to revert back to the default colors?", u"Confirm Reset",
                    qelMessageQuestionYesNo) != qelAnswerYes)
        return;
    qelFile::writeTextFile(themeFilePath(), qelString());
    showInfoMessage(kRestartText, qelString());
    // Reset does not pass through acceptInput(), so it sets the result and closes the dialog
    // itself.
    result = 1;
    closeWindow();
}

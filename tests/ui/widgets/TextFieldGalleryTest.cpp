// One picture of the text entry family: plain, placeholder, password,
// required-empty and disabled text fields, date, phone and number masked
// fields and a text area with a selection, saved under the build folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "TextFieldTestSupport.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

using namespace textWidgets;

namespace {

// Fills eight single-line fields and one text area in a single host window, drives mouse and
// keyboard to leave a selection in the area, and saves a screenshot. Texts and modes are set
// before the window runs, while validation, clicks and the picture happen inside the run callback.
// The assertions cover the formatted phone text and the existence of the picture file, so
// legibility itself is left to whoever looks at the picture.
class TextFieldGalleryTest : public TextHostTest {};

TEST_F(TextFieldGalleryTest, EntryWidgetsArePaintedLegibly) {
    host.setSize(420, 470);
    qelTextField plain, hint, password, required, disabled;
    qelMaskedField date, phone, number;
    qelTextArea notes;
    plain.setText(u"Coffee & cake, large");
    hint.setPlaceholderText(u"Scan or type a SKU");
    password.setText(u"secret");
    password.setPasswordMode();
    required.setRequired(1);
    required.setPlaceholderText(u"Required");
    disabled.setText(u"Read only");
    disabled.setEnabled(0);
    date.setMask(u"##/##/####");
    date.setText(u"12/31/2024");
    phone.setPhoneMode();
    phone.setText(u"5551234567");
    number.setNumeric(2);
    number.setText(u"1234.50");
    notes.setText(u"First line of the note\n\nThird line after an empty one\nlast");
    for (qelComponent* c : std::initializer_list<qelComponent*>{&plain, &hint, &password, &required, &disabled,
                                                                 &date, &phone, &number}) {
        addRow(*c, 24, 380);
    }
    addRow(notes, 110, 380);
    run([&] {
        // An empty required field changes its colour on validation, so this has to come before the
        // picture.
        required.validate();
        clickCenter(plain);
        key(win32::VK_HOME);
        for (int i = 0; i < 6; ++i) shiftKey(win32::VK_RIGHT);
        const qelRect& first = notes.lines[0].rect;
        click(first.x + 2, first.y + first.height / 2);
        shiftKey(win32::VK_DOWN);
        shiftKey(win32::VK_DOWN);
        saveScreenshot("widgets-text");
    });
    EXPECT_EQ(str(phone.getValue()), u"(555) 123-4567");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QEL_BUILD_DIR) / "screenshots" / "widgets-text.png"));
}

}  // namespace

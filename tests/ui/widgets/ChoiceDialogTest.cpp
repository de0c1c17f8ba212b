// The choice questions: number picker, drive, list, colour and font, each
// answered inside its modal loop.

#include "DialogTestSupport.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelDropdownList.h"
#include "ui/widgets/qelGetColorDialog.h"
#include "ui/widgets/qelGetDriveDialog.h"
#include "ui/widgets/qelGetFontDialog.h"
#include "ui/widgets/qelListDialog.h"
#include "ui/widgets/qelPickNumberDialog.h"
#include "ui/widgets/qelPictureZoomDialog.h"

using namespace dialogTests;

namespace {

class ChoiceDialogTest : public DialogHostTest {};

void clickRect(qelWindow& w, const qelRect& r) { clickIn(w, r.x + r.width / 2, r.y + r.height / 2); }

TEST_F(ChoiceDialogTest, NumberGridShapeFollowsTheRange) {
    struct Case {
        int count, columns, rows;
    };
    for (const Case& c : std::vector<Case>{{100, 10, 10}, {150, 10, 10}, {12, 4, 3}, {3, 2, 2}, {50, 8, 7}, {2, 2, 1}}) {
        int columns = 0, rows = 0;
        qelPickNumberDialog::gridShape(c.count, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.count;
        EXPECT_EQ(rows, c.rows) << c.count;
    }
    qelPickNumberDialog single(7, 7, qelString(), u"Table");
    ASSERT_EQ(single.buttonGrid.itemCount(), 1);
    EXPECT_EQ(str(single.buttonGrid.items[0].firstCaption()), u"7");
    EXPECT_EQ(str(single.unitName), u"number");
    qelPickNumberDialog wide(1, 150, u"Guests", u"Seat");
    EXPECT_EQ(wide.buttonGrid.itemCount(), 150) << "a range past 100 is paged, not cut";
    EXPECT_EQ(str(wide.buttonGrid.items[149].firstCaption()), u"Seat 150");
}

TEST_F(ChoiceDialogTest, PickNumberSelectsOnPressAndConfirmsOnlyOnOk) {
    int value = -1, answered = 0;
    run([&] {
        answer<qelPickNumberDialog>([&](qelPickNumberDialog& d) {
            EXPECT_EQ(d.buttonGrid.columnCount, 4);
            EXPECT_EQ(d.buttonGrid.rowCount, 3);
            answerBox();
            clickOn(d, d.okButton);
            clickRect(d, d.buttonGrid.items[4].screenRect);
            EXPECT_EQ(d.selected, 5);
            EXPECT_TRUE(d.isRunning()) << "a number button only selects";
            keyIn(d, win32::VK_RETURN);
        });
        answered = pickNumber(&host, 1, 12, value, u"Guests", qelString());
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(value, 5);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please select a Guests");
    EXPECT_EQ(boxes[0].title, u"Nothing selected");
}

TEST_F(ChoiceDialogTest, InvertedRangeIsRefusedWithoutADialog) {
    int value = 9;
    int answered = -1;
    run([&] { answered = pickNumber(&host, 5, 3, value, u"Guests", qelString()); });
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(value, 9);
}

TEST_F(ChoiceDialogTest, DriveListsTheLettersAndRefusesNoChoice) {
    qelString drive(u"C");
    std::vector<std::u16string> letters;
    run([&] {
        answer<qelGetDriveDialog>([&](qelGetDriveDialog& d) {
            for (int i = 0; i < d.driveCombo.getItemCount(); ++i) {
                qelString text, key;
                d.driveCombo.getItem(i, text, key);
                letters.push_back(str(text));
            }
            answerBox();
            keyIn(d, win32::VK_RETURN);
            d.setFocus(&d.driveCombo);
            keyIn(d, win32::VK_END);
            keyIn(d, win32::VK_RETURN);
        });
        askDrive(&host, drive, u"Backup");
    });
    ASSERT_EQ(letters.size(), 26u);
    EXPECT_EQ(letters.front(), u"A");
    EXPECT_EQ(letters.back(), u"Z");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please select a drive");
    EXPECT_EQ(boxes[0].title, u"No drive selected");
    EXPECT_EQ(str(drive), u"Z");
}

TEST_F(ChoiceDialogTest, ListItemIsShownSortedAndNeedsASelection) {
    qelString selected, none;
    std::vector<std::u16string> shown;
    run([&] {
        answer<qelListDialog>([&](qelListDialog& d) {
            for (int i = 0; i < d.list.getItemCount(); ++i) shown.push_back(str(d.list.itemAt(i).text));
            ASSERT_GE(d.list.getRowRects().size(), 2u);
            clickRect(d, d.list.getRowRects()[1]);
            clickOn(d, d.okButton);
        });
        askListItem(&host, {u"pears", u"Apples", u"bananas"}, selected, u"Fruit");
        answer<qelListDialog>([&](qelListDialog& d) {
            answerBox();
            clickOn(d, d.okButton);
            clickOn(d, d.cancelButton);
        });
        askListItem(&host, {}, none, u"Nothing");
    });
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"Apples", u"bananas", u"pears"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"No item is currently selected");
    EXPECT_EQ(str(selected), u"bananas");
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(ChoiceDialogTest, ColourFromTheChartOrTheFieldsWithTheChecksOfAccept) {
    qelColor colour(1, 2, 3);
    run([&] {
        answer<qelGetColorDialog>([&](qelGetColorDialog& d) {
            EXPECT_EQ(str(d.getTitle()), u"Color Selector");
            for (const char16_t* v : {u"", u"256", u"-1"}) {
                retype(d, d.redField, v);
                answerBox();
                clickOn(d, d.okButton);
            }
            clickRect(d, d.chart.getCellRect(48));
            EXPECT_EQ(str(d.redField.getText()), u"65");
            EXPECT_EQ(str(d.blueField.getText()), u"40");
            EXPECT_EQ(rgb(d.swatch.getBackgroundColor()), "65,46,40");
            retype(d, d.greenField, u"200");
            EXPECT_EQ(rgb(d.swatch.getBackgroundColor()), "65,200,40");
            d.repaint();
            const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(d.getModalState()->backBuffer.savePng(
                qelString::fromUtf8((folder / "widgets-colour-chooser.png").string())));
            clickOn(d, d.okButton);
        });
        EXPECT_EQ(askColor(nullptr, colour), 0) << "no parent: no dialog";
        askColor(&host, colour);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"No color selected");
    EXPECT_EQ(rgb(colour), "65,200,40");
}

TEST_F(ChoiceDialogTest, BlackNeedsThreeZeros) {
    qelColor colour(9, 9, 9);
    run([&] {
        answer<qelGetColorDialog>([&](qelGetColorDialog& d) {
            retype(d, d.redField, u"0");
            retype(d, d.greenField, u"0");
            retype(d, d.blueField, u"0");
            clickOn(d, d.okButton);
        });
        askColor(&host, colour);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(rgb(colour), "0,0,0");
}

TEST_F(ChoiceDialogTest, FontNeedsANameAndASizeAboveSeven) {
    ASSERT_FALSE(getSystemFontNames().empty());
    qelString name;
    double size = 5.7;
    int bold = 0, italic = 1, underline = 0;
    std::u16string shownSize;
    run([&] {
        answer<qelGetFontDialog>([&](qelGetFontDialog& d) {
            shownSize = str(d.sizeField.getText());
            EXPECT_TRUE(d.italicBox.isChecked());
            answerBox();
            clickOn(d, d.okButton);
            d.setFocus(&d.fontCombo);
            keyIn(d, win32::VK_DOWN);
            for (const char16_t* s : {u"7", u""}) {
                retype(d, d.sizeField, s);
                answerBox();
                clickOn(d, d.okButton);
            }
            retype(d, d.sizeField, u"8");
            clickOn(d, d.boldBox);
            clickOn(d, d.okButton);
        });
        askFont(&host, name, size, bold, italic, underline);
    });
    EXPECT_EQ(shownSize, u"10");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Please select a font name");
    EXPECT_EQ(boxes[1].text, u"Please select a font size that is greater than 7");
    EXPECT_EQ(str(name), str(getSystemFontNames().front()));
    EXPECT_EQ(size, 8.0);
    EXPECT_EQ(bold, 1);
    EXPECT_EQ(italic, 1);
}

TEST_F(ChoiceDialogTest, PictureZoomClosesWithDone) {
    int answered = 0;
    run([&] {
        answer<qelPictureZoomDialog>([&](qelPictureZoomDialog& d) {
            EXPECT_EQ(str(d.doneButton.getText()), u"Done");
            clickOn(d, d.doneButton);
        });
        answered = showPictureZoom(&host, u"/nonexistent/photo.gif", u"Photo Zoom");
    });
    EXPECT_EQ(answered, 1);
}

}  // namespace

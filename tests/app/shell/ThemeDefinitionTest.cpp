// The theme dialog: stored colours shown on the samples, Save writing only
// the colours that differ from the component defaults, Reset emptying the file.

#include "app/shell/ThemeDefinitionDialog.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/core/qelTheme.h"

using namespace dialogTests;
using shelltest::readFile;
using shelltest::writeFile;

namespace {

// Runs the theme dialog against an AppTheme.ini in a private folder; folders outlives TearDown, so
// resetTheme still runs with those folders set.
class ThemeDefinitionTest : public DialogHostTest {
protected:
    void TearDown() override {
        resetTheme();
        DialogHostTest::TearDown();
    }
    // The script act is queued first because showModal returns only when the dialog has closed, so
    // act itself must close it. A result of -1 means the body never reached getResult.
    int runDialog(std::function<void(ThemeDefinitionDialog&)> act) {
        int result = -1;
        run([&] {
            answer<ThemeDefinitionDialog>(act);
            ThemeDefinitionDialog dialog;
            dialog.showModal(&host);
            result = dialog.getResult();
        });
        return result;
    }
    shelltest::AppFolders folders;
};

TEST_F(ThemeDefinitionTest, StoredColoursShowAndSaveWritesOnlyWhatDiffers) {
    // One usable entry, despite its leading space and capitals, and two bad ones: 300 exceeds a
    // channel's 255, and 1,2 lacks a third channel.
    writeFile(folders.file("AppTheme.ini"), "[Theme]\n WindowBK = 10,20,30\nbuttonfg=300,0,0\nheaderbk=1,2\n");
    std::string windowSample;
    const int result = runDialog([&](ThemeDefinitionDialog& d) {
        windowSample = rgb(d.sample(6).getBackgroundColor());
        EXPECT_EQ(rgb(d.sample(0).getForegroundColor()), rgb(themeComponentForegroundColor()))
            << "a channel above 255 is ignored";
        // Queued before the click, since the restart message opens while the click is still being
        // handled.
        answerBox();
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(windowSample, "10,20,30");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"You must re-start this application in order for the new colors to take effect");
    // Both bad entries are gone, and the key comes back in lower case with CRLF line ends.
    EXPECT_EQ(readFile(folders.file("AppTheme.ini")), "[Theme]\r\nwindowbk=10,20,30\r\n");
}

TEST_F(ThemeDefinitionTest, ResetEmptiesTheFileOnlyAfterYes) {
    writeFile(folders.file("AppTheme.ini"), "[Theme]\nwindowbk=10,20,30\n");
    int result = runDialog([&](ThemeDefinitionDialog& d) {
        answerBox(1);  // No
        clickOn(d, d.resetButton);
        // After No the dialog is still open, so Cancel has to end it, giving result 0.
        clickOn(d, d.cancelButton);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(folders.file("AppTheme.ini")), "[Theme]\nwindowbk=10,20,30\n");

    result = runDialog([&](ThemeDefinitionDialog& d) {
        answerBox(0);  // Yes
        answerBox(0);  // the restart message
        // No closing click follows: a confirmed Reset closes the dialog itself with result 1.
        clickOn(d, d.resetButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(readFile(folders.file("AppTheme.ini")), "");
}

}  // namespace

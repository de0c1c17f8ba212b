// The program's message boxes and the question function, answered by clicks
// and keys inside their modal loop.

#include "DialogTestSupport.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelAskFunctions.h"

using namespace dialogTests;

namespace {

class MessageBoxTest : public DialogHostTest {};

TEST_F(MessageBoxTest, QuestionAnswersByButtonKind) {
    struct Case {
        int buttons;
        int buttonIndex;
        int expected;
        std::vector<std::u16string> captions;
    };
    const std::vector<Case> cases = {
        {7, 0, 3, {u"OK", u"Cancel"}},        {7, 1, 4, {u"OK", u"Cancel"}},
        {6, 0, 1, {u"Yes", u"No", u"Cancel"}}, {6, 1, 2, {u"Yes", u"No", u"Cancel"}},
        {6, 2, 4, {u"Yes", u"No", u"Cancel"}}, {5, 1, 2, {u"Yes", u"No"}},
        {0, 0, 1, {u"Yes", u"No"}},            {99, 1, 2, {u"Yes", u"No"}},
    };
    for (const Case& c : cases) {
        int answered = 0;
        std::vector<std::u16string> captions;
        run([&] {
            answer<qelMessageBox>([&](qelMessageBox& box) {
                for (int i = 0; i < box.getButtonCount(); ++i) captions.push_back(str(box.getButton(i).getText()));
                EXPECT_EQ(box.getIcon(), qelMessageBox::questionIcon);
                clickOn(box, box.getButton(c.buttonIndex));
            });
            answered = askQuestion(&host, u"Save the changes?", u"Question", c.buttons);
        });
        EXPECT_EQ(answered, c.expected) << "buttons " << c.buttons << " index " << c.buttonIndex;
        EXPECT_EQ(captions, c.captions) << "buttons " << c.buttons;
    }
}

TEST_F(MessageBoxTest, EnterPressesTheFirstButtonAndEscapeCancels) {
    int enter = 0, escape = 0;
    run([&] {
        answer<qelMessageBox>([](qelMessageBox& box) { keyIn(box, win32::VK_RETURN); });
        enter = askQuestion(&host, u"Go on?", u"Question", 6);
        answer<qelMessageBox>([](qelMessageBox& box) { keyIn(box, win32::VK_ESCAPE); });
        escape = askQuestion(&host, u"Go on?", u"Question", 6);
    });
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(escape, 4);
}

TEST_F(MessageBoxTest, ClosingTheBoxAnswersOther) {
    int closed = 0;
    run([&] {
        answer<qelMessageBox>([](qelMessageBox& box) { sendTo(box, Win32Message::make(win32::WM_CLOSE)); });
        closed = askQuestion(&host, u"Go on?", u"Question", 5);
    });
    EXPECT_EQ(closed, 4);
}

TEST_F(MessageBoxTest, ComponentMessagesReachTheBoxWithTheirIconsAndDisableTheOwner) {
    int ownerEnabledWhileShown = 1;
    run([&] {
        answer<qelMessageBox>([&](qelMessageBox& box) {
            ownerEnabledWhileShown = host.getPeer()->isEnabled();
            boxes.push_back(SeenBox{str(box.getText()), str(box.getTitle()), box.getIcon()});
            keyIn(box, win32::VK_RETURN);
        });
        host.showErrorMessage(u"The file could not be saved.", u"Error");
        answerBox();
        host.showWarningMessage(u"Careful", u"Warning");
        answerBox();
        host.showInfoMessage(u"Done", u"Information");
    });
    EXPECT_EQ(ownerEnabledWhileShown, 0);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"The file could not be saved.");
    EXPECT_EQ(boxes[0].title, u"Error");
    EXPECT_EQ(boxes[0].icon, qelMessageBox::errorIcon);
    EXPECT_EQ(boxes[1].icon, qelMessageBox::warningIcon);
    EXPECT_EQ(boxes[2].icon, qelMessageBox::informationIcon);
}

TEST_F(MessageBoxTest, ABoxWithoutAnyWindowStillRunsAndLongTextWraps) {
    int answered = 0;
    std::size_t lines = 0;
    answer<qelMessageBox>([&](qelMessageBox& box) {
        lines = box.getLines().size();
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        box.repaint();
        EXPECT_TRUE(box.getModalState()->backBuffer.savePng(
            qelString::fromUtf8((folder / "widgets-message-box.png").string())));
        clickOn(box, box.getButton(0));
    });
    answered = askQuestion(nullptr,
                           u"The connection to the database failed. Check the server name, the port and the "
                           u"password in the settings, then try again.\nDo you want to open the settings now?",
                           u"Connection Error", 7);
    EXPECT_EQ(answered, 3);
    EXPECT_GE(lines, 3u);
}

// Without a window manager the box draws its own title bar: the icon and
// every line of a long text stand below it.
TEST_F(MessageBoxTest, WithItsOwnTitleBarTheIconAndTheTextStandBelowIt) {
    Win32Window::setFramedByPlatformForTests(0);
    std::vector<std::pair<std::u16string, int>> drawn;
    int paneTop = -1;
    run([&] {
        answer<qelMessageBox>([&](qelMessageBox& box) {
            paneTop = box.getContentPane()->getBounds().y;
            watchDrawnTexts([&](const qelDrawnText& t) { drawn.emplace_back(str(t.text), t.box.y); });
            box.repaint();
            watchDrawnTexts({});
            clickOn(box, box.getButton(0));
        });
        host.showInfoMessage(u"Response: approved\nAuthorization Code: A1\nTransaction ID: 2\nAmount: 8.95\nVoided.",
                             u"Approval Status");
    });
    Win32Window::setFramedByPlatformForTests(-1);
    EXPECT_GE(paneTop, 26);
    ASSERT_GE(drawn.size(), 7u) << "the title, the icon's glyph, five lines and the button";
    for (const auto& [text, top] : drawn) {
        if (qelString(text).trim() == qelString(u"Approval Status")) EXPECT_LT(top, paneTop);
        else EXPECT_GE(top, paneTop) << qelString(text).toUtf8();
    }
}

}  // namespace

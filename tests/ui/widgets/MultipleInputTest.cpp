// The two-, three- and four-value questions and their form.

#include "DialogTestSupport.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelMultipleInputDialog.h"

using namespace dialogTests;

namespace {

class MultipleInputTest : public DialogHostTest {};

TEST_F(MultipleInputTest, TwoValuesAreEditedAndReadBackOnOk) {
    qelString first(u"Ann"), second(u"Lee");
    int width = 0, height = 0, span = 0;
    std::u16string label;
    run([&] {
        answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& d) {
            width = d.getWidth();
            height = d.getHeight();
            span = d.getField(1).field.columnSpan;
            label = str(d.getField(0).label.getText());
            retype(d, d.getField(1).field, u"Smith");
            keyIn(d, win32::VK_RETURN);
        });
        askTwoValues(&host, u"First\nname", first, u"Last name", second, u"Customer", 0, 3, -1);
    });
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 220);
    EXPECT_EQ(span, 3);
    EXPECT_EQ(label, u"First name");
    EXPECT_EQ(str(first), u"Ann");
    EXPECT_EQ(str(second), u"Smith");
}

TEST_F(MultipleInputTest, CancelKeepsEveryValueAndFourFieldsMakeATallerForm) {
    qelString a(u"1"), b(u"2"), c(u"3"), e(u"4");
    int height = 0, width = 0;
    int answered = -1;
    run([&] {
        answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& d) {
            height = d.getHeight();
            width = d.getWidth();
            retype(d, d.getField(0).field, u"x");
            keyIn(d, win32::VK_ESCAPE);
        });
        answered = askFourValues(&host, u"A", a, u"B", b, u"C", c, u"D", e, u"Four", 7, 1, 2, 3, 401);
    });
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(height, 320);
    EXPECT_EQ(width, 401);
    EXPECT_EQ(str(a), u"1");
    EXPECT_EQ(str(e), u"4");
}

TEST_F(MultipleInputTest, RequiredFieldsAreListedAndOutOfRangeIndexesGiveNothing) {
    qelMultipleInputDialog form(500);
    form.addField(u"Code", qelString(), 1, 2);
    form.addField(u"Name", u"x", 1, 6);
    form.addField(u"Note", qelString(), 0, 6);
    run([&] {
        answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& d) {
            retype(d, d.getField(1).field, u" ");
            answerBox();
            keyIn(d, win32::VK_RETURN);
            retype(d, d.getField(0).field, u"A1");
            retype(d, d.getField(1).field, u"Alpha");
            keyIn(d, win32::VK_RETURN);
        });
        form.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The following fields are required:\nCode\nName");
    EXPECT_EQ(boxes[0].title, u"Required Data is Missing");
    EXPECT_EQ(form.result, 1);
    EXPECT_EQ(str(form.getValue(0)), u"A1");
    EXPECT_EQ(str(form.getValue(5)), u"");
}

TEST_F(MultipleInputTest, ThreeValues) {
    qelString a, b, c;
    run([&] {
        answer<qelMultipleInputDialog>([&](qelMultipleInputDialog& d) {
            EXPECT_EQ(d.getFieldCount(), 3);
            retype(d, d.getField(2).field, u"3");
            clickOn(d, d.okButton);
        });
        askThreeValues(&host, u"Months", a, u"Weeks", b, u"Days", c, u"Skip");
    });
    EXPECT_EQ(str(c), u"3");
}

}  // namespace

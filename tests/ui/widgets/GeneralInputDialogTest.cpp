// The general input dialog: a form built from typed fields, answered inside
// its modal loop, its listener and its required-field check.

#include "DialogTestSupport.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTextField.h"

using namespace dialogTests;

namespace {

struct ListenerRecorder : qelGeneralInputDialogListener {
    void fieldActionPerformed(qelGeneralInputDialogField* f) override { seen.push_back(str(u"action " + f->key)); }
    void fieldMouseEvent(qelGeneralInputDialogField* f) override { seen.push_back(str(u"mouse " + f->key)); }
    void fieldSelectionChanged(qelGeneralInputDialogField* f, const qelString& text) override {
        seen.push_back(str(u"select " + f->key + u"=" + text));
        if (dialog) dialog->setValue(u"name", u"chosen " + text);
    }
    void fieldDataChanged(qelGeneralInputDialogField* f, const qelString&) override {
        seen.push_back(str(u"data " + f->key));
    }
    qelGeneralInputDialog* dialog = nullptr;
    std::vector<std::u16string> seen;
};

class GeneralInputDialogTest : public DialogHostTest {
protected:
    int runForm(qelGeneralInputDialog& form, std::function<void(qelGeneralInputDialog&)> act) {
        int ran = 0;
        run([&] {
            answer<qelGeneralInputDialog>(act);
            ran = form.showModal(&host);
        });
        return ran;
    }
};

TEST_F(GeneralInputDialogTest, EmptyFormIsOnlyTheButtonsAndOkConfirms) {
    qelGeneralInputDialog form;
    int width = 0, height = 0;
    runForm(form, [&](qelGeneralInputDialog& d) {
        width = d.getWidth();
        height = d.getHeight();
        keyIn(d, win32::VK_RETURN);
        EXPECT_TRUE(d.isRunning()) << "Enter is not redirected";
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 160);
    EXPECT_EQ(form.result, 1);
}

TEST_F(GeneralInputDialogTest, WidthIsBoundedAndTwoTextFieldsGiveFourRows) {
    qelGeneralInputDialog form;
    form.setDialogWidth(1500);
    EXPECT_EQ(form.getDialogWidth(), 1000);
    form.setDialogWidth(-5);
    EXPECT_EQ(form.getDialogWidth(), -1);
    form.setDialogWidth(0);
    form.addTextField(u"a", u"A:", 0, qelString(), 1, -1, 0);
    form.addTextField(u"b", u"B:", 1, u"preset", 0, -1, 0);
    int height = 0, width = 0;
    runForm(form, [&](qelGeneralInputDialog& d) {
        height = d.getHeight();
        width = d.getWidth();
        clickOn(d, d.cancelButton);
    });
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 280);
    EXPECT_EQ(form.result, 0);
    EXPECT_EQ(form.getField(1).type, 15);
    EXPECT_FALSE(form.getField(1).component->isEnabled());
    EXPECT_EQ(str(form.getValue(u"B")), u"preset");
}

TEST_F(GeneralInputDialogTest, RequiredBlankFieldIsRefusedWithItsLabelAndKey) {
    qelGeneralInputDialog form;
    form.addTextField(u"name", u"Name:", 0, qelString(), 1, -1, 1);
    form.addCheckBox(u"vip", u"VIP", 0, -1, 1);
    runForm(form, [&](qelGeneralInputDialog& d) {
        auto* field = static_cast<qelTextField*>(d.getField(0).component.get());
        retype(d, *field, u"   ");
        answerBox();
        clickOn(d, d.okButton);
        retype(d, *field, u"Ann");
        clickOn(d, d.okButton);
    });
    ASSERT_EQ(boxes.size(), 1u) << "a check box never blocks OK";
    EXPECT_EQ(boxes[0].text, u"Field Name:(name) is required");
    EXPECT_EQ(boxes[0].title, u"Missing value");
    EXPECT_EQ(form.result, 1);
    EXPECT_EQ(str(form.getValue(u"NAME")), u"Ann");
}

TEST_F(GeneralInputDialogTest, ValuesByTypeAndKeysIgnoringCase) {
    qelGeneralInputDialog form;
    form.addCheckBox(u"Vip", u"VIP", 1, -1, 0);
    form.addSpinner(u"low", u"Minutes", 15, 360, 15, 0, -1, 0);
    form.addSpinner(u"high", u"Minutes", 15, 360, 15, 400, -1, 0);
    form.addNumberField(u"qty", u"Quantity", 0, 5, -1, 0);
    form.addNumberField(u"price", u"Price", 2, 2.5, -1, 0);
    form.addTimeField(u"StartTime", u"Start", u"0930", 15, -1, 0);
    form.addComboBox(u"kind", u"Kind", {{u"R", u"Retail"}, {u"W", u"Wholesale"}}, u"W", -1, 0);
    EXPECT_EQ(str(form.getValue(u"vip")), u"true");
    form.setValue(u"VIP", u"1");
    EXPECT_EQ(str(form.getValue(u"vip")), u"false");
    form.setValue(u"VIP", u"YES");
    EXPECT_EQ(str(form.getValue(u"vip")), u"true");
    EXPECT_EQ(str(form.getValue(u"low")), u"15");
    EXPECT_EQ(str(form.getValue(u"high")), u"360");
    EXPECT_EQ(str(form.getValue(u"qty")), u"5") << "a whole-number field holds no decimals";
    EXPECT_EQ(str(form.getValue(u"price")), u"2.50");
    EXPECT_EQ(str(form.getValue(u"starttime")), u"0930");
    EXPECT_EQ(str(form.getValue(u"kind")), u"W");
    EXPECT_EQ(str(form.getValue(u"missing")), u"");
    form.setValue(u"missing", u"x");
    EXPECT_FALSE(form.getField(0).hasLabelRow);
}

TEST_F(GeneralInputDialogTest, ListenerHearsTheFieldsAndMayRewriteOthers) {
    qelGeneralInputDialog form;
    ListenerRecorder listener;
    listener.dialog = &form;
    form.setListener(&listener);
    form.addTextField(u"name", u"Name:", 0, qelString(), 1, -1, 0);
    form.addComboBox(u"kind", u"Kind", {{u"R", u"Retail"}, {u"W", u"Wholesale"}}, qelString(), -1, 0);
    form.addCheckBox(u"vip", u"VIP customer", 0, -1, 0);
    form.addSpinner(u"visits", u"Visits", 0, 10, 1, 2, -1, 0);
    form.addTimeField(u"start", u"Start", u"1015", 1, -1, 0);
    form.addNumberField(u"credit", u"Credit limit", 2, 150, -1, 0);
    runForm(form, [&](qelGeneralInputDialog& d) {
        auto* combo = static_cast<qelComboBox*>(d.getField(1).component.get());
        d.setFocus(combo);
        keyIn(d, win32::VK_DOWN);
        clickOn(d, *d.getField(2).component);
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        d.repaint();
        EXPECT_TRUE(d.getModalState()->backBuffer.savePng(
            qelString::fromUtf8((folder / "widgets-entry-form.png").string())));
        EXPECT_GT(huePixels(d, d.okButton, 'g'), 20) << "OK shows its green tick from the installed pictures";
        EXPECT_GT(huePixels(d, d.cancelButton, 'r'), 20) << "Cancel shows its red cross";
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(str(form.getValue(u"name")), u"chosen R");
    const std::vector<std::u16string> expected = {u"select kind=R", u"action vip"};
    std::vector<std::u16string> relevant;
    for (const auto& s : listener.seen)
        if (s.rfind(u"data", 0) != 0) relevant.push_back(s);
    EXPECT_EQ(relevant, expected);
    EXPECT_EQ(str(form.getValue(u"vip")), u"true");
}

}  // namespace

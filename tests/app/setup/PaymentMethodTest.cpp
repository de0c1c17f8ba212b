// The payment methods screen: methods added for their types (one each but
// for credit cards), deactivated and renamed except cash and gift cards,
// and pictures kept in their own folder under names made from the method's
// key, checked to be GIF pictures.

#include <filesystem>

#include "app/setup/PaymentMethodDialog.h"
#include "records/PaymentMethod.h"
#include "tests/app/setup/SetupTestSupport.h"
#include "ui/widgets/qelFileDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace setuptest;
namespace fs = std::filesystem;

namespace {

// The tests work the dialog through scripts: rows are found by the name they show, and boxes keeps
// the messages that were answered, in order. What a script leaves behind is then read from the
// database or the picture folder after the dialog has closed.
class PaymentMethodTest : public SetupHost {
protected:
    // Each call builds a new dialog, so its list comes from the stored methods and not from what
    // an earlier one showed.
    void open(std::function<void(PaymentMethodDialog&)> script) {
        PaymentMethodDialog dialog;
        runDialog<PaymentMethodDialog>(dialog, script);
    }
    // A refusal's box is answered when refused is set.
    void add(PaymentMethodDialog& d, const std::u16string& name, int typeIndex, bool refused = false) {
        retype(d, d.nameField, name);
        // A negative index leaves the type as the dialog has it.
        if (typeIndex >= 0) choose(d, d.typeSelector, typeIndex);
        // The answer must be waiting before the click, which opens the box.
        if (refused) answerBox();
        clickOn(d, d.addButton);
    }
    // Selects the list's row that shows the name.
    void select(PaymentMethodDialog& d, const std::u16string& name) {
        d.repaint();
        for (int64_t row = 0; row < d.methodList.getRowCount(); ++row) {
            if (cell(d.methodList, row, u"paymentmethodname") != name) continue;
            // Clicks in column 1 of the row found. A row without a painted region gets no click,
            // and the selection stays where it was.
            for (const GridCellRegion& r : d.methodList.getCellRegions())
                if (r.row == row && r.column == 1) clickIn(d, r.rect.x + 5, r.rect.y + r.rect.height / 2);
            return;
        }
        ADD_FAILURE() << "no row shows the method";
    }
    std::vector<std::u16string> names(PaymentMethodDialog& d) {
        std::vector<std::u16string> out;
        for (int64_t row = 0; row < d.methodList.getRowCount(); ++row) out.push_back(cell(d.methodList, row, u"paymentmethodname"));
        return out;
    }
    static std::string bytesOf(const fs::path& p) { return shelltest::readFile(p.string()); }
    fs::path images() const { return fs::path(getApplication().getImagesFolder().toUtf8()); }
};

TEST_F(PaymentMethodTest, OneMethodPerTypeButCreditCardsAndTheCashAndGiftCardMethodsStay) {
    // The types are listed sorted: Cash, Check, CreditCard, GiftCard, Other, Transfer.
    open([&](PaymentMethodDialog& d) {
        EXPECT_EQ(d.methodList.getRowCount(), 0);
        add(d, u"Cash", 0);
        add(d, u"Gift Card", 3);
        add(d, u"Visa", 2);
        add(d, u"Master Card", 2);
        add(d, u"Bank Transfer", 5);
        // No type is chosen here, and the refusal shows that the successful add before it cleared
        // the selector, which stood at 5.
        add(d, u"Cheque", -1, true);
        // Cash has its one method already, whereas the second CreditCard above was taken.
        add(d, u"Till", 0, true);
        EXPECT_EQ(u16(d.nameField.getText()), u"Till") << "a refused entry stays";
        // A name of spaces alone counts as empty, even with the free type Check selected.
        add(d, u"   ", 1, true);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0].title, u"No method type selected");
        EXPECT_EQ(boxes[1].text, u"A payment method for the selected payment type already exists");
        EXPECT_EQ(boxes[2].title, u"No name entered");
        EXPECT_EQ(names(d), (std::vector<std::u16string>{u"Cash", u"Gift Card", u"Visa", u"Master Card", u"Bank Transfer"}));

        // Starts the count of boxes again, so the indexes below belong to this step.
        boxes.clear();
        // Two boxes for each method, first the refused deactivation and then the refused renaming:
        // 0 and 1 are for Cash, 2 and 3 for the gift card.
        for (const char16_t* fixed : {u"Cash", u"Gift Card"}) {
            select(d, fixed);
            answerBox();
            clickOn(d, d.deleteButton);
            answerBox();
            clickOn(d, d.renameButton);
        }
        ASSERT_EQ(boxes.size(), 4u);
        EXPECT_EQ(boxes[0].text, u"You cannot deactivate the CASH and/or GiftCard payment methods.");
        EXPECT_EQ(boxes[1].text, u"You cannot rename the CASH and/or GiftCard payment methods.");
        EXPECT_EQ(boxes[0].title, u"Warning");

        select(d, u"Bank Transfer");
        answerBox(0);  // Yes
        // The delete button makes the method inactive. Its row stays in the table, as the check on
        // isActive below shows.
        clickOn(d, d.deleteButton);
        select(d, u"Master Card");
        answer<qelGetStringDialog>([](qelGetStringDialog& s) {
            typeIn(s, u"MC Euro");
            clickOn(s, s.okButton);
        });
        clickOn(d, d.renameButton);
        EXPECT_EQ(names(d), (std::vector<std::u16string>{u"Cash", u"Gift Card", u"Visa", u"MC Euro"}));
        // A second Transfer is accepted because the first is now inactive: the rule of one per
        // type looks at active methods.
        add(d, u"Transfer", 5);
        clickOn(d, d.cancelButton);
    });
    EXPECT_EQ(scalar("SELECT isActive FROM PaymentMethod WHERE Name = 'Bank Transfer'"), "N") << "kept, inactive";
    // The code follows the new name, in small letters and without the space: "MC Euro" gives
    // "mceuro".
    EXPECT_EQ(scalar("SELECT Code FROM PaymentMethod WHERE Name = 'MC Euro'"), "mceuro");
    // Bank Transfer, inactive, and the new Transfer.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentMethod WHERE PaymentType = 'Transfer'"), "2");
    open([&](PaymentMethodDialog& d) {
        // Cash, Gift Card, Visa, MC Euro and Transfer.
        EXPECT_EQ(names(d).size(), 5u) << "the inactive method is not listed";
        clickOn(d, d.cancelButton);
    });
}

TEST_F(PaymentMethodTest, PicturesAreGifFilesNamedByTheMethodsKeyInTheirOwnFolder) {
    PaymentMethod ok;
    // Named like the program's own ok.gif, so a picture stored under the method's name in the
    // images folder would overwrite that file.
    ok.Name = u"ok";
    ok.PaymentType = u"Check";
    qelString message;
    ASSERT_TRUE(ok.save(message));
    // A folder of its own, so that the picture is listed in the file browser's
    // first rows however many pictures the program has.
    const fs::path picture = fs::path(folders.file("pictures")) / "payment.gif";
    fs::create_directories(picture.parent_path());
    fs::copy_file(images() / "payment.gif", picture);
    const fs::path fakeGif = fs::path(folders.file("photo.gif"));
    // The name ends in .gif but the content is not a GIF, so a check of the ending alone would let
    // it pass.
    shelltest::writeFile(fakeGif.string(), "\x89PNG\r\n\x1a\n not a gif");
    // Read before the dialog opens, to compare with the same file at the end.
    const std::string okPicture = bytesOf(images() / "ok.gif");
    open([&](PaymentMethodDialog& d) {
        select(d, u"ok");
        answerFile(fakeGif);
        answerBox();
        clickOn(d, d.pictureButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Only GIF type image files are supported");

        answerFile(picture);
        clickOn(d, d.pictureButton);
        // Still the one box from the refused file: the real GIF is taken without a message.
        EXPECT_EQ(boxes.size(), 1u);
        screenshot(d, "setup-payment-methods");
        clickOn(d, d.cancelButton);
    });
    // The path is asked of the record saved above, whose key the dialog used for the same method.
    const fs::path stored = fs::path(ok.picturePath().toUtf8());
    EXPECT_EQ(stored.parent_path(), images() / "paymentmethods");
    // The picture is copied byte for byte, not converted.
    EXPECT_EQ(bytesOf(stored), bytesOf(picture));
    EXPECT_EQ(bytesOf(images() / "ok.gif"), okPicture) << "the program's own picture is untouched";
}

}  // namespace

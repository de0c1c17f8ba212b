#pragma once
// Shared set-up of the payment screen tests: a SQLite file as the
// application's database with the program's schema, the program's pictures,
// the store's payment methods, and helpers to fill the screens' fields.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/SchemaBuild.h"
#include "foundation/qelApplication.h"
#include "print/qelPrintDialog.h"
#include "records/Employee.h"
#include "records/GiftCertificate.h"
#include "records/PaymentMethod.h"
#include "records/qelRecordStore.h"
#include "tests/app/payments/OpenShift.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/tables/qelGrid.h"
#include "ui/widgets/qelButtonMenu.h"

namespace paymentstest {

using dbtest::ascii;
using dbtest::q;
using namespace dialogTests;

// The application's folders in a private folder, with the program's pictures.
class Folders {
public:
    Folders() {
        getApplication().setFolders(q(folder.path), componentTests::programPicturesFolder(),
                                    q(folder.file("QoRental.ini")));
    }
    ~Folders() { getApplication().setFolders(qelString(), qelString(), qelString()); }
    std::string file(const std::string& name) const { return folder.file(name); }
    dbtest::TempFolder folder;
};

class PaymentsTest : public DialogHostTest {
protected:
    explicit PaymentsTest(dbtest::Backend backend = dbtest::Backend::SQLite) : database(backend) {}

    void SetUp() override {
        DialogHostTest::SetUp();
        std::string skip;
        ASSERT_TRUE(database.openBuilt(skip)) << database.lastError();
        qelRecordStore::useDatabase(&database.db());
        getApplication().setCurrentUser(q("0"), q("admin"), qelString());
        // Cash is taken in the cashier's open shift.
        openCashierShift();
    }
    void TearDown() override {
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        qelRecordStore::useDatabase(nullptr);
        DialogHostTest::TearDown();
    }

    // An answer for a window that opens only after the current one has
    // closed: it waits, queued again, until such a window is the newest.
    template <typename T>
    void answerWhenOpen(std::function<void(T&)> act, int tries = 2000) {
        Win32Dispatcher::get().postCall([this, act, tries] {
            T* dialog = dynamic_cast<T*>(newestWindow());
            if (!dialog || !dialog->getPeer()->isWindow()) {
                if (tries > 0) answerWhenOpen<T>(act, tries - 1);
                else ADD_FAILURE() << "the expected window never opened";
                return;
            }
            act(*dialog);
        });
    }
    // The next print dialog, once open, prints to the file.
    void answerPrintToFile(const std::string& path) {
        answerWhenOpen<qelPrintDialog>([path](qelPrintDialog& p) {
            if (!p.toFile.isChecked()) clickOn(p, p.toFile);
            retype(p, p.fileName, std::u16string(qelString::fromUtf8(path).view()));
            clickOn(p, p.okButton);
        });
    }
    void answerBoxWhenOpen(int buttonIndex = 0) {
        answerWhenOpen<qelMessageBox>([this, buttonIndex](qelMessageBox& box) {
            boxes.push_back(SeenBox{str(box.getText()), str(box.getTitle()), box.getIcon()});
            clickOn(box, box.getButton(buttonIndex));
        });
    }

    // Cash, Check, Gift Certificate and Credit Card, as a store sets them up.
    void addStoreMethods() {
        addMethod("Cash", "Cash");
        addMethod("Check", "Check");
        addMethod("Gift Certificate", "GiftCard");
        addMethod("Credit Card", "CreditCard");
    }
    void addMethod(const char* name, const char* type) {
        PaymentMethod m;
        m.Name = q(name);
        m.PaymentType = q(type);
        qelString message;
        ASSERT_TRUE(m.save(message)) << ascii(message);
    }
    qelString addEmployee(const char* first, const char* last) {
        Employee e;
        e.FirstName = q(first);
        e.LastName = q(last);
        e.LocationNumber = q("1");
        e.UserName = q(first);
        e.Password = q("secret-1");
        qelString message;
        EXPECT_TRUE(e.save(message)) << ascii(message);
        return e.getUid();
    }
    // A certificate of that value; its NativeID.
    qelString addCertificate(const char* number, double value) {
        GiftCertificate c;
        c.CertificateNumber = q(number);
        c.CustomerID = q("99999999");
        c.IssuedToName = q("Dora");
        c.PurchaseValue = value;
        qelString message;
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getNativeId();
    }

    shelltest::AppDatabase database;
    Folders folders;
};

// A click on the row of a grid where its last paint drew it.
inline void clickRow(qelDialog& dialog, qelGrid& grid, int64_t row, bool twice = false) {
    dialog.repaint();
    for (const GridCellRegion& r : grid.getCellRegions()) {
        if (r.row != row || r.column != 0) continue;
        const int x = r.rect.x + r.rect.width / 2, y = r.rect.y + r.rect.height / 2;
        clickIn(dialog, x, y);
        if (twice) {
            sendTo(dialog, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
            sendTo(dialog, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
        }
        return;
    }
    ADD_FAILURE() << "row " << row << " is not on the page";
}

// A click on the menu item with that key.
inline void pressMenuItem(qelDialog& dialog, qelButtonMenu& menu, const char* key) {
    dialog.repaint();
    for (const qelButtonMenuItem& item : menu.items) {
        if (item.key.toUtf8() != key) continue;
        clickIn(dialog, item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
        return;
    }
    ADD_FAILURE() << "no menu item " << key;
}

// Whether the dialog is still open (its platform window still there).
inline bool isOpen(qelDialog& dialog) { return dialog.getPeer()->isWindow(); }

// A dialog's back buffer as <build>/screenshots/<name>.png.
inline void saveGalleryPicture(qelDialog& dialog, const char* name) {
    dialog.repaint();
    const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (std::string(name) + ".png")).string();
    EXPECT_TRUE(dialog.getModalState()->backBuffer.savePng(qelString::fromUtf8(path)));
}

}  // namespace paymentstest

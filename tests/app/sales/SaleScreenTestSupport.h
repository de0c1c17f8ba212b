#pragma once
// The sale screen's tests: the program's edition, folders, pictures and a
// database of either kind with the whole schema; a logged-in user with the
// rights a test gives; products to sell; payment screens of the test's own
// that tender cash; the print dialog answered to print into a file; and
// readers of what the database holds afterwards.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/sales/App_SaleDialog.h"
#include "app/sales/SalePayments.h"
#include "app/sales/SaleScreens.h"
#include "app/shell/App_Startup.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/SchemaBuild.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelServices.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/Product.h"
#include "records/TaxRate.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelProgramImages.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/widgets/qelPickNumberDialog.h"

namespace saletest {

using namespace printTests;
using shelltest::ascii;
using shelltest::q;

// The payment screens as a test stands in for them: each collection tenders
// the next amount of the list in cash (nothing left: the user cancels), and
// an over-payment is given out as the test says.
class CashTender : public SalePayments {
public:
    std::vector<double> tenders;
    std::vector<double> amountsAsked;
    bool allocate = true;
    double tipShare = 0.0;
    int allocationsAsked = 0;
    std::vector<qelString> tipEmployeesProposed;
    int salesPaidInFull = 0;

    bool collectPayments(qelComponent*, double amountDue, std::vector<PaymentEntry>& rows, bool) override {
        amountsAsked.push_back(amountDue);
        if (tenders.empty()) return false;
        PaymentEntry cash;
        cash.PaymentType = u"Cash";
        cash.PaymentMethodName = u"Cash";
        cash.PaymentAmount = tenders.front();
        tenders.erase(tenders.begin());
        rows.push_back(cash);
        return true;
    }
    bool allocateOverPayment(qelComponent*, double orderTotal, double paymentsTotal, double& tipAmount,
                             double& refundAmount, qelString& tipEmployeeId) override {
        ++allocationsAsked;
        tipEmployeesProposed.push_back(tipEmployeeId);
        if (!allocate) return false;
        const double excess = paymentsTotal - orderTotal;
        tipAmount = tipShare;
        refundAmount = excess - tipShare;
        tipEmployeeId = qelString();
        return true;
    }
    void salePaidInFull(qelComponent*) override { ++salesPaidInFull; }
    // A return's money goes back whole by the tender offered first; what
    // was asked is kept.
    struct RefundAsked {
        double amount = 0.0;
        qelString firstType;
        qelString cardTransaction;
    };
    std::vector<RefundAsked> refundsAsked;
    bool collectRefund(qelComponent*, double amount, const qelString&, const qelString& firstType,
                       const PaymentEntry* paidByCard,
                       std::vector<PaymentEntry>& refunds) override {
        refundsAsked.push_back({amount, firstType, paidByCard ? paidByCard->GatewayTransactionID : qelString()});
        PaymentEntry given;
        given.PaymentType = firstType;
        given.PaymentAmount = amount;
        refunds = {given};
        return true;
    }
    // The tenders of each sale discarded, as handed over.
    std::vector<std::vector<PaymentEntry>> discarded;
    void saleDiscarded(qelComponent*, const std::vector<PaymentEntry>& payments) override {
        discarded.push_back(payments);
    }
};

// The later screens as a test stands in for them: the add-ons it chooses,
// and the gift certificate it issues (none while issue is empty).
class LaterScreens : public SaleScreens {
public:
    std::vector<Choice> addOns;
    std::function<bool(const qelString& customerId, qelString& number)> issue;
    bool chooseAddOns(qelComponent*, const qelString&, std::vector<Choice>& chosen) override {
        chosen = addOns;
        return true;
    }
    bool chooseModifiers(qelComponent*, std::vector<Choice>&) override { return false; }
    void showCustomerNotes(qelComponent*, const qelString&) override {}
    bool issueGiftCertificate(qelComponent*, const qelString& customerId, qelString& number) override {
        return issue && issue(customerId, number);
    }
};

class SaleScreenTest : public PrintHostTest, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    explicit SaleScreenTest(dbtest::Backend backend = dbtest::Backend::SQLite) : database(backend) {}

    void SetUp() override {
        PrintHostTest::SetUp();
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        installRightsServices();
        configureEdition();
        installProgramImages(getApplication().getImagesFolder());
        std::string skip;
        if (!database.openBuilt(skip)) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database.lastError();
        }
        qelRecordStore::useDatabase(&database.db());
        qelString error;
        Category general;
        general.Name = u"General";
        general.CategoryType = u"STOCK";
        ASSERT_TRUE(general.save(error)) << ascii(error);
        generalCategory = general.getUid();
        TaxRate rates;
        rates.TaxEffectiveDate = u"20000101";
        rates.Tax1Rate = u"8";
        rates.Tax2Rate = u"0";
        rates.Tax3Rate = u"0";
        ASSERT_TRUE(rates.save(error)) << ascii(error);
        logIn(u"0", u"ADMIN");
        installSalePayments(&tender);
    }
    void TearDown() override {
        installSalePayments(nullptr);
        installSaleScreens(nullptr);
        qelRecordStore::useDatabase(nullptr);
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        CurrentUserRights::forget();
        rightsServices() = qelRightsServices();
        qelSecuritySettings::reset();
        PrintHostTest::TearDown();
    }

    void logIn(const qelString& id, const qelString& name) {
        getApplication().setCurrentUser(id, name, qelString());
        CurrentUserRights::forget();
    }
    // An employee with only the rights the test names, logged in.
    void logInClerk(std::initializer_list<int EmployeePermissions::*> rights) {
        Employee e;
        e.FirstName = u"Casey";
        e.LastName = u"Clerk";
        e.UserName = u"clerk";
        e.Password = u"pw-clerk";
        e.LocationNumber = u"1";
        qelString message;
        ASSERT_TRUE(e.save(message)) << ascii(message);
        EmployeePermissions granted;
        granted.EmployeeID = e.getUid();
        for (int EmployeePermissions::*right : rights) granted.*right = 1;
        ASSERT_TRUE(granted.save(message)) << ascii(message);
        logIn(e.getUid(), e.UserName);
    }

    Product addProduct(const char16_t* sku, const char16_t* name, double price, bool vatIncluded = false,
                       double vatPerUnit = 0.0, const char16_t* addOnSet = u"") {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = generalCategory;
        p.Price = price;
        p.ReturnPrice = price;
        p.VATIncluded = vatIncluded ? 1 : 0;
        p.VATAmount = vatPerUnit;
        p.ProductAddOn = addOnSet;
        p.CurrentInventory = 10;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p;
    }
    // A pickup order, not yet stored, of one unit of the product at its
    // price and 8 % tax for the customer.
    OrderHeader orderOfOne(const Product& product, const qelString& customerId) {
        OrderHeader order;
        order.CustomerID = customerId;
        order.OrderType = u"Pickup";
        EXPECT_GE(order.addLine(product.getUid(), product.Sku, qelString(), generalCategory, product.Name, 1,
                                product.Price, qelString(), 8, 0, 0, 0, false, u"1", false, false, qelString(),
                                u"SALE", qelString()),
                  0);
        return order;
    }
    qelString addCustomer(const char16_t* first, const char16_t* last) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        qelString message;
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getUid();
    }

    // Runs a new order's screen; the script acts inside its modal loop, then
    // the screen is left (nothing more is asked when nothing is unsaved).
    int runNewOrder(App_SaleDialog& screen, std::function<void(App_SaleDialog&)> script,
                    const qelString& customerId = qelString()) {
        int result = -1;
        run([&] {
            answer<App_SaleDialog>([script](App_SaleDialog& d) {
                script(d);
                if (isOpen(d)) d.closeWithResult(d.getResultFlag());
            });
            qelString saved;
            result = screen.showNewOrder(&host, u"Pickup", saved, customerId);
        });
        return result;
    }

    static bool isOpen(qelWindow& w) { return w.getPeer() && w.getPeer()->isWindow(); }
    // Answers the next picker: the text searched, the one row it finds chosen.
    void pickTheOneFound(const std::u16string& text) {
        answer<qelIncrementalSearchDialog>([text](qelIncrementalSearchDialog& picker) {
            clickOn(picker, picker.searchText);
            typeIn(picker, text);
            ASSERT_EQ(picker.grid.getRowCount(), 1);
            picker.grid.setSelectedRow(0);
            clickOn(picker, picker.selectButton);
        });
    }
    // Types a SKU into the entry line and presses Enter, as a scanner does.
    static void scan(App_SaleDialog& d, const std::u16string& sku) {
        retype(d, d.skuField, sku);
        keyIn(d, win32::VK_RETURN);
    }
    // Presses the action button with the command id.
    static void press(App_SaleDialog& d, int command) {
        for (const qelButtonGridItem& item : d.actionGrid.items)
            if (item.key == qelString::fromLong(command)) {
                const qelRect r = item.screenRect;
                clickIn(d, r.x + r.width / 2, r.y + r.height / 2);
                return;
            }
        ADD_FAILURE() << "no action button " << command;
    }
    // Presses the button of the sale screen's menu grid with the caption.
    static bool pressMenuButton(App_SaleDialog& d, const char16_t* caption) {
        d.productGrid.repaint();
        for (const qelButtonGridItem& item : d.productGrid.items)
            if (item.firstCaption() == caption) {
                const qelRect r = item.screenRect;
                clickIn(d, r.x + r.width / 2, r.y + r.height / 2);
                return true;
            }
        return false;
    }
    // Orders the dish from the sale screen's menu (the category "General",
    // then the dish); a restaurant line then asks for its seat: number 1.
    void orderDish(App_SaleDialog& d, const char16_t* dish, bool asksSeat = true) {
        pressMenuButton(d, u"General");
        if (asksSeat) answer<qelPickNumberDialog>([](qelPickNumberDialog& picker) {
            const qelRect r = picker.buttonGrid.items[0].screenRect;
            clickIn(picker, r.x + r.width / 2, r.y + r.height / 2);
            keyIn(picker, win32::VK_RETURN);
        });
        EXPECT_TRUE(pressMenuButton(d, dish)) << ascii(qelString(dish)) << " is not on the menu";
        pressMenuButton(d, u"Back to Categories");
    }
    static double cartTotal(App_SaleDialog& d) {
        double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
        d.cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
        return total;
    }
    static int lineCount(App_SaleDialog& d) {
        int count = 0;
        d.cart.getLineCount(count);
        return count;
    }

    // The screen's back buffer as <build>/screenshots/<name>.png.
    static void saveScreenshot(App_SaleDialog& d, const std::string& name) {
        d.repaint();
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(d.getModalState()->backBuffer.back.savePng(
            qelString::fromUtf8((folder / (name + ".png")).string())));
    }

    // One value the database answers.
    std::string scalar(const std::string& sql, const qelSqlParams& params = {}) {
        return dbtest::scalar(database.db(), sql, params);
    }

    CashTender tender;
    shelltest::AppFolders folders;
    shelltest::AppDatabase database;
    qelString generalCategory;
};

}  // namespace saletest

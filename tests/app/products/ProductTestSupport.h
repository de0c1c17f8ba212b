#pragma once
// Shared set-up of the product screen tests: the application's folders in a
// private folder, a database of either kind with the program's schema as the
// application's one, the edition the identity names, a few rows to work on,
// and readers that check the outcome in the database itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/SchemaBuild.h"
#include "foundation/App_Software.h"
#include "records/Category.h"
#include "records/CustomerNote.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelProgramImages.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelComboBox.h"

namespace producttest {

using namespace dialogTests;
using shelltest::ascii;
using shelltest::q;

// The edition the identity names while it lives; the previous one afterwards.
class ScopedEdition {
public:
    explicit ScopedEdition(const char16_t* name) : previous(App_Software::getInstance().getEditionName()) {
        set(name);
    }
    ~ScopedEdition() { set(previous); }
    ScopedEdition(const ScopedEdition&) = delete;
    ScopedEdition& operator=(const ScopedEdition&) = delete;

private:
    // The identity has one setter only, for the edition of this build.
    struct Access : App_Software {
        static qelString App_Software::*member() { return &Access::editionName; }
    };
    static void set(const qelString& name) { App_Software::getInstance().*Access::member() = name; }
    qelString previous;
};

// Chooses the entry with the text in a list box with the keys a user presses.
inline void choose(qelWindow& w, qelComboBox& box, const std::u16string& text) {
    w.setFocus(&box);
    keyIn(w, win32::VK_HOME);
    for (int i = 0; i < box.getItemCount() && str(box.getSelectedText()) != text; ++i) keyIn(w, win32::VK_DOWN);
    EXPECT_EQ(str(box.getSelectedText()), text) << "no such entry";
}

// Chooses the first row that the search dialog offers.
inline void pickFirstRow(qelIncrementalSearchDialog& d) {
    ASSERT_GT(d.grid.getRowCount(), 0);
    d.grid.setSelectedRow(0);
    clickOn(d, d.selectButton);
}

class ProductScreenTest : public DialogHostTest {
protected:
    explicit ProductScreenTest(dbtest::Backend backend = dbtest::Backend::SQLite) : database(backend) {}

    void SetUp() override {
        DialogHostTest::SetUp();
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        std::string skip;
        if (!database.open(skip)) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database.lastError();
        }
        qelRecordStore::useDatabase(&database.db());
        qelString error;
        ASSERT_TRUE(buildSchema(database.db(), error)) << ascii(error);
        getApplication().setCurrentUser(u"7", u"clerk", qelString());
    }
    void TearDown() override {
        qelRecordStore::useDatabase(nullptr);
        getApplication().setCurrentUser(qelString(), qelString(), qelString());
        qelSecuritySettings::reset();
        DialogHostTest::TearDown();
    }

    template <class R>
    qelString stored(R& record) {
        qelString message;
        EXPECT_TRUE(record.save(message)) << ascii(message);
        return record.getUid();
    }
    qelString category(const char16_t* name, int sortOrder = 0) {
        Category c;
        c.Name = name;
        c.CategoryType = u"STOCK";
        c.SortOrder = sortOrder;
        return stored(c);
    }
    qelString supplier(const char16_t* name, const char16_t* email = u"") {
        Supplier s;
        s.Name = name;
        s.ContactEmail = email;
        return stored(s);
    }
    qelString product(const char16_t* sku, const char16_t* name, const qelString& categoryId, double price = 10,
                      double cost = 4) {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = categoryId;
        p.Price = price;
        p.ProductCost = cost;
        return stored(p);
    }

    // The first column of the first row of the query, "<none>" without one.
    std::string one(const std::string& sql, const qelSqlParams& params = {}) {
        return dbtest::scalar(database.db(), sql, params);
    }
    double number(const std::string& sql, const qelString& key) {
        return qelString::fromUtf8(one(sql, {qelSqlValue(key)})).toDouble();
    }
    double stock(const qelString& productId) {
        return number("SELECT CurrentInventory FROM Product WHERE qeluid = ?", productId);
    }
    // Paints the dialog and saves its back buffer as <build>/screenshots/<name>.png.
    static void shot(qelDialog& d, const char* name) {
        d.repaint();
        saveScreenshotOf(d, name);
    }
    void installPictures() { installProgramImages(getApplication().getImagesFolder()); }

    shelltest::AppFolders folders;
    shelltest::AppDatabase database;
    ScopedEdition edition{u"QoRental"};
};

// The same tests on SQLite and on the MariaDB server of the test run.
class ProductScreenBackendTest : public ProductScreenTest, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    ProductScreenBackendTest() : ProductScreenTest(GetParam()) {}
};

#define PRODUCT_TEST_BACKENDS(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, suite, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), \
                             dbtest::backendName)

}  // namespace producttest

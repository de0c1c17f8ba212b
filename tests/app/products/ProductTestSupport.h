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
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelGetStringDialog.h"
#include "ui/widgets/qelMultipleInputDialog.h"

namespace producttest {

using namespace dialogTests;
using shelltest::ascii;
using shelltest::q;

// The edition the identity names while it lives; the previous one afterwards.
class ScopedEdition {
public:
    explicit ScopedEdition(const char16_t* name) : previous(App_Software::getInstance().getEditionName()) { set(name); }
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

// Presses the menu's item with the caption.
inline void menuItem(qelWindow& w, qelButtonMenu& menu, const char16_t* caption) {
    for (const qelButtonMenuItem& item : menu.items)
        if (item.caption == caption) {
            clickIn(w, item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
            return;
        }
    ADD_FAILURE() << "no menu item " << qelString(caption).toUtf8();
}

// Clicks the cell, clears it and types the text, as a user edits a cell.
inline void typeIntoCell(qelWindow& w, qelGrid& grid, int64_t row, const char16_t* column, const std::u16string& text) {
    grid.repaint();
    const int index = grid.findColumn(column);
    for (const GridCellRegion& r : grid.getCellRegions())
        if (r.row == row && r.column == index) {
            clickIn(w, r.rect.x + r.rect.width / 2, r.rect.y + r.rect.height / 2);
            keyIn(w, win32::VK_END);
            for (int i = 0; i < 10; ++i) keyIn(w, win32::VK_BACK);
            typeIn(w, text);
            return;
        }
    ADD_FAILURE() << "the cell is not shown";
}

// Answers the one-line question with the text.
inline void answerText(qelGetStringDialog& d, const std::u16string& text) {
    retype(d, d.field, text);
    clickOn(d, d.okButton);
}

// Answers the question of several values with these, in order.
inline void answerValues(qelMultipleInputDialog& d, std::initializer_list<std::u16string> values) {
    int i = 0;
    for (const std::u16string& v : values) retype(d, d.getField(i++).field, v);
    clickOn(d, d.okButton);
}

// Chooses the search row whose column shows the text.
inline void pickWhere(qelIncrementalSearchDialog& d, const char16_t* column, const std::u16string& value) {
    for (int64_t row = 0; row < d.grid.getRowCount(); ++row) {
        qelString text;
        d.grid.getCellValue(row, column, text);
        if (str(text) != value) continue;
        d.grid.setSelectedRow(row);
        clickOn(d, d.selectButton);
        return;
    }
    ADD_FAILURE() << "no row shows " << qelString(value.c_str()).toUtf8();
    clickOn(d, d.cancelButton);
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
        if (!database.openBuilt(skip)) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database.lastError();
        }
        qelRecordStore::useDatabase(&database.db());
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

#define PRODUCT_TEST_BACKENDS(suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Backends, suite, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), \
                             dbtest::backendName)

}  // namespace producttest

// The employee editor: an administrator creates an employee with two rights
// in one save (rights, services and the default week with it); a holder of
// Edit Employees who is no administrator cannot grant a right they lack,
// nor change "Is Administrator" or their own rights; user names are unique
// in any letter case; empty dates stay empty and the password is never
// shown.

#include <algorithm>
#include <string>
#include <vector>

#include "app/employees/EmployeeDialog.h"
#include "app/products/GridColumns.h"
#include "app/shell/CurrentUserRights.h"
#include "records/BusinessSettings.h"
#include "records/Category.h"
#include "records/Product.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "records/EmployeeService.h"
#include "tests/app/employees/EmployeesTestSupport.h"
#include "ui/core/qelDrawnTexts.h"

using namespace employeestest;

namespace {

// Drives the employee editor through its window as a user would. Each test opens an EmployeeDialog
// inside run, and the handler given to answer types and clicks in it while showModal waits. A
// stored employee is brought in by loading d.employee and calling loadForm, since the dialogs are
// all opened with 0. What was saved is then read back from the database, while the display tests
// collect the texts a control draws. CurrentUserRights is told to forget when the user changes and
// after each test, so one user's rights do not carry over to the next.
class EmployeeEditorTest : public EmployeesTest {
protected:
    void TearDown() override {
        CurrentUserRights::forget();
        EmployeesTest::TearDown();
    }
    // The current user and the rights looked up for them are held apart, so both have to change
    // here; otherwise a later check could still go by the rights of the user before.
    void logInAs(const qelString& id, const char* name) {
        getApplication().setCurrentUser(id, q(name), qelString());
        CurrentUserRights::forget();
    }
    // The first repaint lets the tab bar settle its rectangles before the middle of one is
    // clicked, and the second draws the page now showing. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    static void showTab(EmployeeDialog& d, int index) {
        d.repaint();
        const TabItem* tab = d.tabs.getTabBar().getTab(index);
        ASSERT_NE(tab, nullptr);
        clickIn(d, tab->rect.x + tab->rect.width / 2, tab->rect.y + tab->rect.height / 2);
        d.repaint();
    }
    // A click on the line of the rights table with that label, scrolled
    // into view with the arrow key first.
    static void clickRight(EmployeeDialog& d, const char* label) {
        qelMultiOptionsTable& table = d.rightsTable;
        int index = -1;
        // Group headers are rows of the same table, so the index counts them too and can be
        // compared with the visible row numbers below.
        for (int i = 0; i < table.getRowCount(); ++i)
            if (ascii(table.getRows()[static_cast<size_t>(i)].text) == label) index = i;
        ASSERT_GE(index, 0) << "no right " << label;
        d.repaint();
        // The arrow keys below go to the control with the focus, so the table is clicked first.
        clickIn(d, table.getX() + table.getWidth() / 2, table.getY() + 10);
        // The visible range is read again after each key and repaint. The limit of 30 presses ends
        // the loop if the table does not scroll, instead of hanging the test.
        for (int n = 0; n < 30 && index > table.getLastVisibleRow(); ++n) {
            keyIn(d, win32::VK_DOWN);
            d.repaint();
        }
        for (int n = 0; n < 30 && index < table.getFirstVisibleRow(); ++n) {
            keyIn(d, win32::VK_UP);
            d.repaint();
        }
        // Read only after the scrolling, because rowArea is the line's place in the window and
        // moves with it.
        const qelRect& area = table.getRows()[static_cast<size_t>(index)].rowArea;
        clickIn(d, area.x + 10, area.y + area.height / 2);
    }
    // The user name is typed after the names so that it replaces any the editor makes from them;
    // Mo Ray becomes MRay in the last test, where none is typed. The user name and password need
    // the first tab showing. The dates are not touched.
    static void fillNew(EmployeeDialog& d, const std::u16string& first, const std::u16string& last,
                        const std::u16string& user) {
        retype(d, d.firstNameField, first);
        retype(d, d.lastNameField, last);
        showTab(d, 0);
        retype(d, d.userNameField, user);
        retype(d, d.passwordField, u"pw-123456");
        d.locationCombo.setSelectedIndex(0);
    }
    // Reads the stored row afresh, so the tests compare what was saved and not what a window
    // holds. If loading fails, the test is marked as failed and the record is returned as it
    // stands.
    EmployeePermissions rightsOf(const qelString& id) {
        EmployeePermissions p;
        EXPECT_TRUE(p.loadByEmployeeId(id));
        return p;
    }
};

TEST_F(EmployeeEditorTest, AnAdministratorCreatesAnEmployeeWithTwoRightsInOneSave) {
    BusinessSettings settings;
    ASSERT_TRUE(settings.load());
    // Sunday gets hours of its own so that the new employee's first day can be traced to them: "
    // 09" and "00" become 0900, the space dropped, and "17" and "30" become 1730. They must be
    // saved before the editor creates the week.
    settings.SundayStartHour = q(" 09");
    settings.SundayStartMinute = q("00");
    settings.SundayEndHour = q("17");
    settings.SundayEndMinute = q("30");
    qelString message;
    ASSERT_TRUE(settings.save(message)) << ascii(message);

    run([&] {
        EmployeeDialog dialog(0);
        answer<EmployeeDialog>([&](EmployeeDialog& d) {
            fillNew(d, u"Cy", u"Dee", u"  cyd ");
            EXPECT_TRUE(d.hireDate.getDate().isEmpty());
            saveGalleryPicture(d, "employees_editor_detail");
            showTab(d, 1);
            clickRight(d, "Edit Employees");
            clickRight(d, "Edit Labor Hours");
            saveGalleryPicture(d, "employees_editor_rights");
            // Nothing has been stored up to here, so this one press has to write the employee,
            // both rights and the seven days.
            clickOn(d, d.saveCloseButton);
            EXPECT_FALSE(isOpen(d));
            EXPECT_EQ(d.result, 1);
        });
        dialog.showModal(&host);
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : ascii(qelString(boxes[0].text.c_str())));

    Employee cy;
    ASSERT_TRUE(cy.loadByUserName(q("cyd"))) << "the user name is stored trimmed";
    EXPECT_TRUE(cy.HireDate.isEmpty() && cy.TerminationDate.isEmpty() && cy.DateOfBirth.isEmpty())
        << "dates left empty stay empty";
    EXPECT_TRUE(Employee::verifyPassword(q("cyd"), q("pw-123456")));
    const EmployeePermissions rights = rightsOf(cy.getUid());
    EXPECT_EQ(rights.EditEmployees, 1);
    EXPECT_EQ(rights.EditLaborHours, 1);
    EXPECT_EQ(rights.EditPayrollEntries, 0);
    EXPECT_EQ(rights.IsAdministrator, 0);
    std::vector<EmployeeSchedule> week;
    // Sorted by DayNumber, which puts Sunday at index 0 and Saturday at index 6.
    ASSERT_TRUE(EmployeeSchedule::loadList(week, {{u"EmployeeID", u"=", cy.getUid()}}, u"DayNumber", 1));
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(ascii(week[0].DayName + u" " + week[0].StartTime + u"-" + week[0].EndTime), "Sunday 0900-1730");
    EXPECT_EQ(ascii(week[6].DayName), "Saturday");

    // The stored employee opens with an empty password field, and another
    // employee cannot take the user name in other letters.
    run([&] {
        EmployeeDialog dialog(0);
        answer<EmployeeDialog>([&](EmployeeDialog& d) {
            d.employee.loadByUid(cy.getUid());
            d.loadForm();
            EXPECT_TRUE(d.passwordField.getText().isEmpty());
            // The password saved above begins with "pw-", so the hint must not contain that
            // either.
            EXPECT_EQ(ascii(d.passwordField.getPlaceholderText()).find("pw-"), std::string::npos);
            // Turns the window back to a new employee. If Cy were still loaded, CYD would be the
            // employee's own name and no conflict.
            d.employee.clear();
            d.loadForm();
            fillNew(d, u"Di", u"Fox", u"CYD");
            answerBox();
            clickOn(d, d.saveButton);
            // The refused save leaves the window open, and showModal returns only once it is
            // closed.
            d.closeWindow();
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    // The first 24 characters end just after "is"; they quote the name as typed, in capitals, and
    // not the stored "cyd".
    EXPECT_EQ(boxes[0].text.substr(0, 24), u"The user name ( CYD ) is");
    std::vector<Employee> employees;
    ASSERT_TRUE(Employee::loadList(employees));
    EXPECT_EQ(employees.size(), 1u);
}

TEST_F(EmployeeEditorTest, AManagerWhoIsNoAdministratorCannotGrantARightTheyLackNorTheirOwn) {
    const qelString ann = addEmployee("Ann", "Lee"), cy = addEmployee("Cy", "Dee");
    EmployeePermissions rights;
    rights.EmployeeID = ann;
    rights.EditEmployees = 1;
    rights.EditLaborHours = 1;
    qelString message;
    ASSERT_TRUE(rights.save(message)) << ascii(message);
    // Takes Ann's row and rights out of the record before it is used for Cy. Cy must start without
    // Edit Labor Hours, because the last part of the test grants it.
    rights.clear();
    rights.EmployeeID = cy;
    rights.EditEmployees = 1;
    ASSERT_TRUE(rights.save(message)) << ascii(message);
    logInAs(ann, "Ann");

    // One refused save: whose rights are opened, the line clicked in the rights table (null for
    // none), whether the administrator box is clicked, and the exact text of the refusal. The
    // employee is pointed to, so the ids above must outlive the table.
    struct Case {
        const qelString* employee;
        const char* right;
        bool administrator;
        const char16_t* refusal;
    };
    // The last case breaks two rules at once, as Ann does not hold Edit Tax Rates either; the
    // refusal about her own rights is the one shown.
    const Case cases[] = {
        {&cy, "Edit Tax Rates", false, u"You cannot grant the right \"Edit Tax Rates\", which you do not hold"},
        {&cy, nullptr, true, u"Only an administrator may change \"Is Administrator\""},
        {&ann, "Edit Tax Rates", false, u"You cannot change your own rights"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        run([&] {
            EmployeeDialog dialog(0);
            answer<EmployeeDialog>([&](EmployeeDialog& d) {
                d.employee.loadByUid(*c.employee);
                d.loadForm();
                showTab(d, 1);
                if (c.right) clickRight(d, c.right);
                if (c.administrator) clickOn(d, d.administratorBox);
                answerBox();
                clickOn(d, d.saveCloseButton);
                EXPECT_TRUE(isOpen(d));
                d.closeWindow();
            });
            dialog.showModal(&host);
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.refusal);
        EXPECT_EQ(boxes[0].title, u"Unauthorized");
    }
    // Read after all three refusals, so a save that wrote its rights before refusing would show up
    // here.
    EXPECT_EQ(rightsOf(cy).EditTaxRates, 0);
    EXPECT_EQ(rightsOf(cy).IsAdministrator, 0);
    EXPECT_EQ(rightsOf(ann).EditTaxRates, 0);

    // A right Ann holds she may grant.
    boxes.clear();
    run([&] {
        EmployeeDialog dialog(0);
        answer<EmployeeDialog>([&](EmployeeDialog& d) {
            d.employee.loadByUid(cy);
            d.loadForm();
            showTab(d, 1);
            clickRight(d, "Edit Labor Hours");
            clickOn(d, d.saveCloseButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(rightsOf(cy).EditLaborHours, 1);
    // The right Cy already had must survive the save that adds another.
    EXPECT_EQ(rightsOf(cy).EditEmployees, 1);
}

TEST_F(EmployeeEditorTest, IsAdministratorTicksEveryRightAndUntickingItKeepsThem) {
    const qelString cy = addEmployee("Cy", "Dee");
    int ticked = -1;
    run([&] {
        EmployeeDialog dialog(0);
        answer<EmployeeDialog>([&](EmployeeDialog& d) {
            d.employee.loadByUid(cy);
            d.loadForm();
            showTab(d, 1);
            // The first click ticks the box and with it the whole list; the second unticks the box
            // alone. The ticks are then counted before saving, to tell a fault in the table from
            // one in storing.
            clickOn(d, d.administratorBox);
            clickOn(d, d.administratorBox);
            std::vector<qelMultiOptionsTable::SelectedOption> chosen;
            d.rightsTable.getSelectedOptions(chosen);
            ticked = static_cast<int>(chosen.size());
            clickOn(d, d.saveCloseButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(ticked, 22);
    const EmployeePermissions rights = rightsOf(cy);
    EXPECT_EQ(rights.IsAdministrator, 0);
    // The rights are numbered from 1 to 22, matching the 22 ticks counted; Is Administrator is
    // checked apart from them.
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(rights.right(i), 1) << i;
}

TEST_F(EmployeeEditorTest, TheServicesChosenAreStoredWithTheEmployeeAndTheirTermsChangedAtOnce) {
    Category services;
    services.Name = q("Services");
    services.CategoryType = q("SERVICE");
    qelString message;
    ASSERT_TRUE(services.save(message)) << ascii(message);
    // EXPECT is used because the lambda returns a value, and ASSERT works only where the return
    // type is void.
    const auto addService = [&](const char* sku, const char* name, int minutes, double price, double cost) {
        Product p;
        p.Sku = q(sku);
        p.Name = q(name);
        p.CategoryID = services.getUid();
        p.IsServiceProduct = 1;
        p.ServiceDuration = minutes;
        p.Price = price;
        p.ProductCost = cost;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.getUid();
    };
    const qelString cut = addService("CUT", "Cut", 30, 20.0, 5.0);
    addService("COL", "Color", 60, 45.0, 12.0);
    const qelString cy = addEmployee("Cy", "Dee");
    // Rows are found by name, so the test does not rely on the order of the grid. A missing name
    // gives -1, for which clickCell finds no cell and reports a failure. Both returns must be
    // int64_t, as the lambda's return type is deduced from them.
    const auto rowOf = [](EmployeeDialog& d, const char* name) {
        for (int64_t r = 0; r < d.servicesGrid.getRowCount(); ++r)
            if (ascii(cellOf(d.servicesGrid, r, u"ProductName")) == name) return r;
        return int64_t{-1};
    };
    // Opens Cy on the services tab, lets act work there and saves. Each call makes a new dialog,
    // so the second one starts from what the first stored.
    const auto edit = [&](const std::function<void(EmployeeDialog&)>& act) {
        run([&] {
            EmployeeDialog dialog(0);
            answer<EmployeeDialog>([&](EmployeeDialog& d) {
                d.employee.loadByUid(cy);
                d.loadForm();
                showTab(d, 2);
                act(d);
                clickOn(d, d.saveCloseButton);
            });
            dialog.showModal(&host);
        });
    };
    edit([&](EmployeeDialog& d) {
        ASSERT_EQ(d.servicesGrid.getRowCount(), 2);
        clickCell(d, d.servicesGrid, rowOf(d, "Cut"), u"IsSelected");
        clickCell(d, d.servicesGrid, rowOf(d, "Color"), u"IsSelected");
    });
    std::vector<EmployeeService> stored;
    ASSERT_TRUE(EmployeeService::loadList(stored, {{u"EmployeeID", u"=", cy}}));
    ASSERT_EQ(stored.size(), 2u);

    edit([&](EmployeeDialog& d) {
        const int64_t row = rowOf(d, "Cut");
        EXPECT_EQ(ascii(cellOf(d.servicesGrid, row, u"IsSelected")), "Y");
        // The handler has to be waiting before the double click below, which opens the input form.
        // The cost is left alone, so it should keep the product's 5.00.
        answer<qelGeneralInputDialog>([](qelGeneralInputDialog& f) {
            f.setValue(u"duration", u"45");
            f.setValue(u"price", u"25.00");
            clickOn(f, f.okButton);
        });
        clickCell(d, d.servicesGrid, row, u"ProductName", true);
        // The grid shows the new duration straight away, before the employee is saved.
        EXPECT_EQ(ascii(cellOf(d.servicesGrid, row, u"Duration")), "45");
        // Color was selected by the first edit, so this click takes it off again.
        clickCell(d, d.servicesGrid, rowOf(d, "Color"), u"IsSelected");
    });
    // The vector is filled anew, not added to: it held two services before and must hold one now.
    ASSERT_TRUE(EmployeeService::loadList(stored, {{u"EmployeeID", u"=", cy}}));
    ASSERT_EQ(stored.size(), 1u) << "the service unselected is removed";
    EXPECT_EQ(stored[0].ProductID, cut);
    EXPECT_EQ(stored[0].Duration, 45);
    EXPECT_DOUBLE_EQ(stored[0].Price, 25.0);
    EXPECT_DOUBLE_EQ(stored[0].Cost, 5.0);
}

TEST_F(EmployeeEditorTest, TheRightsListIsReadableAtBothScreenSizes) {
    // The taller screen has to show twice as many lines, 18 against 9.
    const struct {
        int width, height, shownAtLeast;
    } screens[] = {{1024, 768, 9}, {1280, 1024, 18}};
    for (const auto& screen : screens) {
        // Set before the dialog is built, so that it is laid out for this size.
        Win32Window::setScreenSizeForTests(screen.width, screen.height);
        std::vector<qelDrawnText> drawn;
        run([&] {
            EmployeeDialog dialog(0);
            answer<EmployeeDialog>([&](EmployeeDialog& d) {
                showTab(d, 1);
                const qelRect table(d.rightsTable.getX(), d.rightsTable.getY(), d.rightsTable.getWidth(),
                                    d.rightsTable.getHeight());
                // Only texts whose box starts inside the table are kept, so a cut label elsewhere
                // in the window does not count.
                watchDrawnTexts([&](const qelDrawnText& t) {
                    if (table.contains(t.box.x, t.box.y)) drawn.push_back(t);
                });
                d.rightsTable.repaint();
                // The watcher refers to table, which ends with this handler, so it is taken off
                // here; this also keeps the later repaints out of the list.
                watchDrawnTexts({});
                EXPECT_GE(d.rightsTable.getVisibleItemCount(), screen.shownAtLeast) << screen.width;
                for (int i = d.rightsTable.getFirstVisibleRow(); i <= d.rightsTable.getLastVisibleRow(); ++i) {
                    const qelMultiOptionsTable::Row& row = d.rightsTable.getRows()[static_cast<size_t>(i)];
                    // A group header is not a line to tick, so the finger height does not apply to
                    // it.
                    if (row.isGroupHeader) continue;
                    EXPECT_GE(row.rowArea.height, 22) << "a line a finger can tick";
                }
                saveGalleryPicture(d, ("employees_editor_rights_" + std::to_string(screen.width)).c_str());
                clickOn(d, d.closeButton);
            });
            dialog.showModal(&host);
        });
        std::vector<std::string> texts;
        for (const qelDrawnText& t : drawn) {
            texts.push_back(ascii(t.text));
            EXPECT_FALSE(t.isCut()) << ascii(t.text) << " is cut off at " << screen.width;
        }
        for (const char* heading : {"Allowed", "Permission"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading << " labels a column";
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "0.00"), texts.end()) << "rights have no price";
    }
    // The screen size is shared by all windows, so the usual one is put back for the tests that
    // follow.
    Win32Window::setScreenSizeForTests(1024, 768);
}

TEST_F(EmployeeEditorTest, ThePasswordHintShowsWholeAtBothScreenSizes) {
    for (const auto& screen : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        Win32Window::setScreenSizeForTests(screen.first, screen.second);
        std::vector<qelDrawnText> hints;
        run([&] {
            EmployeeDialog dialog(0);
            answer<EmployeeDialog>([&](EmployeeDialog& d) {
                showTab(d, 0);
                watchDrawnTexts([&](const qelDrawnText& t) {
                    // The hint is known by the start of what was drawn, so one cut off at its end
                    // is still collected and then caught by isCut below.
                    if (t.shown.startsWith(u"Empty:")) hints.push_back(t);
                });
                d.passwordField.repaint();
                watchDrawnTexts({});
                // Closing may or may not bring up a question, and an answer is ready in either
                // case.
                answerBoxIfAsked();
                clickOn(d, d.closeButton);
            });
            dialog.showModal(&host);
        });
        // Without this the loop below would pass when no hint was drawn at all.
        ASSERT_FALSE(hints.empty()) << "a new employee's password field says what an empty one means";
        for (const qelDrawnText& t : hints)
            EXPECT_FALSE(t.isCut()) << ascii(t.text) << " is cut off at " << screen.first;
    }
    Win32Window::setScreenSizeForTests(1024, 768);
}

TEST_F(EmployeeEditorTest, AShopWithOneLocationSavesANewEmployeeWithoutAskingForIt) {
    run([&] {
        EmployeeDialog dialog(0);
        answer<EmployeeDialog>([&](EmployeeDialog& d) {
            ASSERT_EQ(d.locationCombo.getItemCount(), 1) << "the shop has one location";
            retype(d, d.firstNameField, u"Mo");
            retype(d, d.lastNameField, u"Ray");
            showTab(d, 0);
            retype(d, d.passwordField, u"pw-123456");
            // If the save did ask something, the box would be answered and recorded, and the check
            // that boxes is empty would fail instead of the test waiting.
            answerBoxIfAsked();
            clickOn(d, d.saveCloseButton);
            EXPECT_FALSE(isOpen(d));
        });
        dialog.showModal(&host);
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : ascii(qelString(boxes[0].text.c_str())));
    Employee mo;
    // No user name was typed: it comes from the first letter of Mo and the whole of Ray.
    ASSERT_TRUE(mo.loadByUserName(q("MRay")));
    EXPECT_EQ(ascii(mo.LocationNumber), "1");
}

}  // namespace

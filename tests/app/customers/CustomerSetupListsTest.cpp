// The customer editor's lists on a till's two screens, 1280 x 1024 and
// 1024 x 768: the Payment Term list of the finance group near the editor's
// bottom opens inside the editor, and its last term, "NONE", is chosen with
// a click.

#include <string>
#include <utility>

#include "app/customers/CustomerDialog.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/win32/Win32PopupMenu.h"

using namespace dialogTests;
using dashtest::u16;

namespace {

// Opens the customer editor once per screen size, clicks its Payment Term list and, while the
// list's popup menu is up, measures and clicks the last item. The clicks run inside the modal
// editor, so measurements are copied into locals of the loop and checked after the editor has
// closed.
class CustomerSetupListsTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        installProgramImages(getApplication().getImagesFolder());
    }
    // Maps the client origin to screen coordinates, so the result covers the client area without
    // the window's frame.
    static qelRect windowOnScreen(qelWindow& w) {
        qelPoint origin;
        w.clientToScreen(&origin);
        return qelRect(origin.x, origin.y, w.getClientWidth(), w.getClientHeight());
    }
};

TEST_F(CustomerSetupListsTest, PaymentTermListOpensInsideTheEditorAndReachesItsLastTerm) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Win32Window::setScreenSizeForTests(width, height);
        qelRect editorArea, lastTerm;
        int menus = 0;
        std::u16string chosen;
        CustomerDialog editor(1, 0, 0);
        run([&] {
            answer<CustomerDialog>([&](CustomerDialog& d) {
                editorArea = windowOnScreen(d);
                // Posted before the click on the list, because that click does not return until
                // the menu has gone; the posted call runs meanwhile.
                Win32Dispatcher::get().postCall([&] {
                    Win32PopupMenu* menu = Win32PopupMenu::getShowing();
                    if (!menu) return;
                    ++menus;
                    Win32Window* popup = menu->getPopupWindow();
                    const qelRect r = menu->getItemRect(menu->getItemCount() - 1);
                    popup->getScreenPosition(&lastTerm.x, &lastTerm.y);
                    // Item rectangles are relative to the popup; adding its screen position makes
                    // them comparable with the editor's area.
                    lastTerm = qelRect(lastTerm.x + r.x, lastTerm.y + r.y, r.width, r.height);
                    Win32Dispatcher::get().deliver(
                        popup, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 4, r.y + r.height / 2));
                });
                clickOn(d, d.paymentTermList);
                chosen = u16(d.paymentTermList.getSelectedText());
                // Arranged before Cancel, which may ask about the changed term.
                answerBoxIfAsked(0);
                clickOn(d, d.cancelButton);
            });
            editor.editCustomer(&host, qelString());
        });
        // Stops here if no menu showed, since lastTerm would then hold no measurement.
        ASSERT_EQ(menus, 1);
        EXPECT_GE(lastTerm.y, editorArea.y);
        EXPECT_LE(lastTerm.y + lastTerm.height, editorArea.y + editorArea.height)
            << "the last term stands at " << lastTerm.y << ", the editor ends at " << editorArea.y + editorArea.height;
        EXPECT_EQ(chosen, u"NONE");
    }
}

}  // namespace

#include "ui/widgets/qelWidgetServices.h"

#include "foundation/qelServices.h"
#include "foundation/qelFile.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelDatabaseExportDialog.h"
#include "ui/widgets/qelFileDialog.h"
#include "ui/widgets/qelMessageBox.h"
#include "ui/widgets/qelMonthCalendar.h"
#include "ui/widgets/qelPicture.h"
#include "ui/widgets/qelTabBar.h"

void installWidgetServices() {
    qelMessageServices& messages = messageServices();
    messages.messageBox = [](qelComponent* parent, const qelString& text, const qelString& title, int style) {
        return qelMessageBox::show(parent, text, title, style);
    };
    messages.askDrive = [](qelComponent* parent, const qelString& title, qelString& drive) {
        return askDrive(parent, drive, title);
    };
    qelFile::setOpenDialog(qelFileDialog::showOpenDialog);
    windowServices().databaseExport = qelDatabaseExportDialog::openFromHotKey;
    qelPicture::setZoomFunction(showPictureZoom);
    qelTabBar::setRenamePrompt([](qelComponent* parent, const qelString& prompt, qelString& value,
                                  const qelString& title) { return askString(parent, prompt, value, 0, title); });
    qelMonthCalendar::setSkipAsker([](qelComponent* parent, qelString& months, qelString& weeks, qelString& days) {
        return askThreeValues(parent, qelString(u"Months"), months, qelString(u"Weeks"), weeks, qelString(u"Days"),
                              days, qelString(u"Skip"), 6, 6, 6, 250);
    });
}

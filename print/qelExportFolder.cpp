#include "print/qelExportFolder.h"

#include "ui/widgets/qelGetStringDialog.h"

int askExportFolder(qelComponent* owner, qelString& folder) {
    static qelString lastFolder;
    qelGetStringDialog dialog(420);
    dialog.setTitle(qelString(u"Export"));
    dialog.prompt = u"Folder to export to";
    dialog.field.setText(lastFolder);
    dialog.showModal(owner);
    if (!dialog.getResult()) return 0;
    qelString chosen = dialog.field.getText();
    chosen.trim();
    if (chosen.isEmpty()) return 0;
    folder = lastFolder = chosen;
    return 1;
}

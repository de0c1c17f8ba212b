/*
 * Runs a modal file dialog in folder mode and hands back the first path selected; folder keeps its
 * old value unless 1 is returned.
 */
#include "print/qelExportFolder.h"

#include <vector>

#include "ui/widgets/qelFileDialog.h"

int askExportFolder(qelComponent* owner, qelString& folder) {
    qelFileDialog dialog;
    dialog.setFolderMode(1);
    dialog.setMultiSelect(0);
    dialog.showModal(owner);
    if (!dialog.getResult()) return 0;
    std::vector<qelString> paths;
    dialog.getSelectedFiles(paths);
    if (paths.empty() || paths.front().isEmpty()) return 0;
    folder = paths.front();
    return 1;
}

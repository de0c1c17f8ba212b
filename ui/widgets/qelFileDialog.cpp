#include "ui/widgets/qelFileDialog.h"


qelFileDialog::qelFileDialog() = default;

qelFileDialog::~qelFileDialog() = default;

void qelFileDialog::setFolderMode(int flag) {
    folderMode = flag;
    fileBrowser.setFolderMode(flag);
}

void qelFileDialog::buildForm() {
    setSize(800, 520);
    setTitle(dialogTitle);
    fileNameLabel.setText(qelString(u"File Name:"));
    layOut(20, 20, 20, 20, {120, fill, 20, 100, 5, 100}, {fill, 10, 30});
    place(fileBrowser, 0, 0, 6);
    if (!folderMode) {
        place(fileNameLabel, 0, 2);
        place(fileNameField, 1, 2);
    }
    place(okButton, 3, 2);
    place(cancelButton, 5, 2);
    fileBrowser.setActionHandler(this);
}

int qelFileDialog::acceptInput() {
    std::vector<qelString> chosen;
    getSelectedFiles(chosen);
    if (!chosen.empty()) return 1;
    showWarningMessage(qelString(u"No file(s) selected."), qelString(u"No selected file(s)"));
    return 0;
}

void qelFileDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() == fileBrowser.getId()) acceptPressed();
}

int qelFileDialog::showOpenDialog(qelComponent* parent, std::vector<qelString>& paths, bool, const qelString& title,
                                  const qelString& initialName, const qelString&, const qelString& initialFolder) {
    qelFileDialog dialog;
    if (!title.isEmpty()) dialog.setDialogTitle(title);
    if (!initialFolder.isEmpty()) dialog.fileBrowser.setDirectory(initialFolder);
    dialog.fileNameField.setText(initialName);
    dialog.showModal(parent);
    std::vector<qelString> chosen;
    dialog.getSelectedFiles(chosen);
    if (!dialog.isAccepted() || chosen.empty()) return 0;
    paths.push_back(chosen.front());
    return 1;
}

/*
 * Wraps the file browser in a modal dialog with a file name field. acceptInput decides what OK
 * means: a typed full path to an existing file comes first, then the browser's selection, and
 * without either a message is shown. getSelectedFiles repeats that choice afterwards from the
 * stored typedFile.
 */
#include "ui/widgets/qelFileDialog.h"

#include "foundation/qelFile.h"

qelFileDialog::qelFileDialog() = default;

qelFileDialog::~qelFileDialog() = default;

// Both copies of the flag must agree: this one governs the layout and the typed name, the
// browser's governs the list and the selection.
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

void qelFileDialog::getSelectedFiles(std::vector<qelString>& paths) const {
    if (typedFile.isEmpty()) {
        fileBrowser.getSelectedFiles(paths);
        return;
    }
    paths.clear();
    paths.push_back(typedFile);
}

qelString qelFileDialog::typedExistingFile() const {
    qelString typed = fileNameField.getText();
    typed.trim();
    // Only a path that starts with a slash counts. For "/data/a.txt" the folder part is listed and
    // a non-folder called "a.txt" is looked for.
    if (folderMode || typed.isEmpty() || (typed.charAt(0) != u'/' && typed.charAt(0) != u'\\')) return qelString();
    const qelString name = qelFile::getFileName(typed);
    std::vector<qelFileEntry> entries;
    if (name.isEmpty() || !qelFile::listDirectory(entries, qelFile::getDirectory(typed), qelString())) return qelString();
    for (const qelFileEntry& e : entries)
        if (!e.isFolder && e.name == name) return typed;
    return qelString();
}

int qelFileDialog::acceptInput() {
    // A file double-clicked in the browser wins over text left in the field.
    typedFile = pickedInBrowser ? qelString() : typedExistingFile();
    if (!typedFile.isEmpty()) return 1;
    std::vector<qelString> chosen;
    fileBrowser.getSelectedFiles(chosen);
    if (!chosen.empty()) return 1;
    qelString typed = fileNameField.getText();
    typed.trim();
    if (!folderMode && !typed.isEmpty()) {
        showWarningMessage(qelString(u"\"") + typed + u"\" is not the full path of an existing file.",
                           qelString(u"No selected file(s)"));
        return 0;
    }
    showWarningMessage(qelString(u"No file(s) selected."), qelString(u"No selected file(s)"));
    return 0;
}

void qelFileDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() != fileBrowser.getId()) return;
    pickedInBrowser = 1;
    acceptPressed();
    pickedInBrowser = 0;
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
    // The acceptance test is needed because the browser can still have a current file after a
    // cancel.
    if (!dialog.isAccepted() || chosen.empty()) return 0;
    paths.push_back(chosen.front());
    return 1;
}

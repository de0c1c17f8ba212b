#pragma once
// The modal "Browse" dialog around the file browser: a screen builds it on
// its stack, chooses folder mode or multi-select, shows it and, when it was
// accepted, reads the chosen paths.

#include <vector>

#include "foundation/qelString.h"
#include "ui/widgets/qelFileBrowser.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelComponent;

class qelFileDialog : public qelStandardDialog {
public:
    qelFileDialog();
    ~qelFileDialog() override;

    // Before the dialog is shown: the layout depends on it.
    void setFolderMode(int flag);
    void setMultiSelect(int flag) { fileBrowser.setMultiSelect(flag); }
    // The full path typed into the file name when it named an existing file
    // at OK, else the browser's selection.
    void getSelectedFiles(std::vector<qelString>& paths) const;
    // 1 after OK with a selection or a typed path to an existing file (or a
    // double-clicked file), else 0.
    int isAccepted() const { return result; }
    // The caption; "Browse" unless set.
    void setDialogTitle(const qelString& text) { dialogTitle = text; }

    // The program's file-open dialog for the file facade: 1 and the chosen
    // file added to paths, 0 when cancelled.
    static int showOpenDialog(qelComponent* parent, std::vector<qelString>& paths, bool mustExist,
                              const qelString& title, const qelString& initialName,
                              const qelString& defaultExtension, const qelString& initialFolder);

    qelFileBrowser fileBrowser;
    qelLabel fileNameLabel;
    qelTextField fileNameField;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    // The file name's text when it is a full path to an existing file.
    qelString typedExistingFile() const;

    int folderMode = 0;
    // Set while a file double-clicked in the browser is being accepted.
    int pickedInBrowser = 0;
    qelString typedFile;
    qelString dialogTitle = qelString(u"Browse");
};

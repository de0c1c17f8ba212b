#pragma once
// Points the application's folders, and with them its log, into a scratch
// folder for the lifetime of this object.

#include <string>

#include "fileTestFolder.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"

namespace fileTests {

class ScratchApplicationFolder {
public:
    explicit ScratchApplicationFolder(const FileTestFolder& folder) {
        App_Software::getInstance().setRentalEdition();
        getApplication().getFolders(oldData, oldImages, oldSettings);
        getApplication().setFolders(folder.path(), folder.path("images"), folder.path("QoRental.ini"));
    }
    ~ScratchApplicationFolder() {
        if (oldData.length() > 0) getApplication().setFolders(oldData, oldImages, oldSettings);
    }
    ScratchApplicationFolder(const ScratchApplicationFolder&) = delete;
    ScratchApplicationFolder& operator=(const ScratchApplicationFolder&) = delete;

    // The log as read back (line ends as LF).
    std::string log() const {
        qelString content;
        qelFile::readTextFile(getApplication().getLogFilePath(), content, 1 << 20);
        return stringToUtf8(content);
    }

private:
    qelString oldData, oldImages, oldSettings;
};

}  // namespace fileTests

#pragma once
// A document written for a viewer or an e-mail: one file in a fresh private
// folder (mode 0700) inside the program's temporary folder, created anew
// (never through an existing name or link), written as UTF-8 and removed with
// its folder when the object goes or remove is called.

#include <memory>
#include <string>

#include "foundation/qelString.h"

class TemporaryDocument {
public:
    TemporaryDocument() = default;
    ~TemporaryDocument();
    TemporaryDocument(const TemporaryDocument&) = delete;
    TemporaryDocument& operator=(const TemporaryDocument&) = delete;

    // Writes the text into a new file of that name; false when it could not
    // be made or written (nothing is left behind then).
    bool write(const qelString& fileName, const qelString& text);
    // The file's full path; empty when none was written.
    const qelString& path() const { return filePath; }
    void remove();
    // Keeps the document until the program ends, for a viewer that reads it
    // some time after it was started.
    static void keepUntilExit(std::unique_ptr<TemporaryDocument> document);

private:
    std::string folder;
    qelString filePath;
};

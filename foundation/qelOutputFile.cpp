/*
 * Asks before a file is written and passes the writing on to a qelFile. The order is confirm,
 * create, write, commit; create does not call confirm, so the caller must.
 */
#include "foundation/qelOutputFile.h"

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "foundation/qelServices.h"

namespace {

const char16_t* const kTitle = u"Output File";

int ask(qelComponent* owner, const qelString& text, int style) {
    const auto& messageBox = messageServices().messageBox;
    if (messageBox) return messageBox(owner, text, qelString(kTitle), style);
    // Without a message box the text is logged and the answer is no, which makes confirm keep an
    // existing file.
    getApplication().appendLog(qelString(kTitle) + u": " + text);
    return qelAnswerNo;
}

}  // namespace

qelOutputFile::qelOutputFile() : file(std::make_unique<qelFile>()) {}

// Defined here because unique_ptr needs the complete qelFile to delete it, and the header only
// declares it.
qelOutputFile::~qelOutputFile() = default;

bool qelOutputFile::confirm(qelComponent* owner, const qelString& path) {
    if (getApplication().isProgramFile(path)) {
        ask(owner, path + u" is one of the program's own files and cannot be written to. Please choose another file.",
            qelMessageError);
        return false;
    }
    if (!qelFile::exists(path)) return true;
    return ask(owner, u"The file " + path + u" exists already.\nDo you want to replace it?", qelMessageQuestionYesNo) ==
           qelAnswerYes;
}

bool qelOutputFile::create(const qelString& path) { return file->createReplacement(path); }

bool qelOutputFile::write(const void* bytes, int64_t count) { return file->write(bytes, count); }

bool qelOutputFile::commit() { return file->commitReplacement(); }

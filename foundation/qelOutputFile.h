#pragma once
// A file the user has the program write (print to file, exports). The
// program's own files are never a target, an existing file is replaced only
// after a question, and the new content goes into a file of mode 0600 made
// beside the target under a temporary name (never through a link), renamed
// over the target once it is complete.

#include <cstdint>
#include <memory>

#include "foundation/qelString.h"

class qelComponent;
class qelFile;

class qelOutputFile {
public:
    qelOutputFile();
    ~qelOutputFile();
    qelOutputFile(const qelOutputFile&) = delete;
    qelOutputFile& operator=(const qelOutputFile&) = delete;

    // Whether a file may be written at path: false after saying why for one of
    // the program's own files, and when the user does not want a file that
    // stands there replaced (no question can be asked: not replaced).
    static bool confirm(qelComponent* owner, const qelString& path);

    // Starts the new content; false when no file can be made in the folder.
    bool create(const qelString& path);
    bool write(const void* bytes, int64_t count);
    // Puts the complete file in place; false leaves what stood there as it was.
    bool commit();

private:
    std::unique_ptr<qelFile> file;
};

#include "ui/core/win32/Win32ImageLibrary.h"

#include <thread>

namespace {
constexpr const char* soname = "libSDL2_image-2.0.so.0";
}  // namespace

const Win32ImageFunctions* win32ImageLibrary() {
    qelString error;
    const Win32ImageFunctions* functions = qelLibraryFunctions<Win32ImageFunctions>(soname, error);
    return qelLoggedOnce(functions, error);
}

void win32OpenImageLibraryInBackground() {
    // The library's table is made once whichever thread asks first; a
    // picture wanted before the thread is done waits for it there. A
    // missing library is said in the log by that first picture.
    std::thread([] {
        qelString error;
        qelLibraryFunctions<Win32ImageFunctions>(soname, error);
    }).detach();
}

#pragma once
// SDL_image, opened when a picture is first read or saved (see
// qelSharedLibrary): with its codecs (PNG, JPEG, TIFF, WebP and theirs) it
// is a dozen shared objects, so the start opens it on a thread of its own
// while the settings and the database are read.

#include <SDL_image.h>

#include "foundation/qelSharedLibrary.h"

#define WIN32_IMAGE_FUNCTIONS(X) X(IMG_Load) X(IMG_SavePNG)

struct Win32ImageFunctions {
    WIN32_IMAGE_FUNCTIONS(QEL_LIBRARY_FUNCTION)
    void resolveFrom(qelSharedLibrary& library) { WIN32_IMAGE_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
};

// SDL_image's functions; nullptr when the library or one of its functions
// is missing (said once in the log). Waits for an opening under way.
const Win32ImageFunctions* win32ImageLibrary();
// Starts opening the library on a thread of its own and returns at once.
void win32OpenImageLibraryInBackground();

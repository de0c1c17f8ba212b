/*
 * Ties an off-screen device context to the drawable: attached on construction, released on
 * destruction.
 */
#include "ui/core/qelMemoryGraphics.h"

#include "ui/core/win32/Win32Graphic.h"

qelMemoryGraphics::qelMemoryGraphics(int width, int height) : context(Win32Graphic::createMemoryDC(width, height)) {
    if (context) getPlatformGraphic().attachDC(context);
}

qelMemoryGraphics::~qelMemoryGraphics() {
    // The buffer goes while the context still exists.
    releaseBuffer();
    if (context) Win32Graphic::releaseDC(context);
}

#pragma once
// What the printing benchmarks share: a private folder for their files, and
// an off-screen drawable made as a window's back buffer is made.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/BenchFolder.h"
#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "ui/core/qelGraphics.h"
#include "ui/core/win32/Win32Graphic.h"

namespace printBench {

inline std::string privateFolder() {
    static const BenchFolder folder("qelprintbench");
    return folder.path;
}

struct Surface {
    explicit Surface(int w, int h) : context(Win32Graphic::createMemoryDC(1, 1)) {
        front.getPlatformGraphic().attachDC(context);
        back.createCompatible(&front, w, h);
        back.fillRectWithColor(qelRect(0, 0, w, h), qelColor(255, 255, 255));
    }
    ~Surface() {
        back.releaseBuffer();
        front.releaseBuffer();
        Win32Graphic::releaseDC(context);
    }
    Win32DeviceContext* context;
    qelGraphics front;
    qelGraphics back;
};

}  // namespace printBench

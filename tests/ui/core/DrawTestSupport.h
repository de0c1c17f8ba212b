#pragma once
// An off-screen drawable for drawing tests, read back pixel by pixel, and a
// private scratch folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "ui/core/qelGraphics.h"
#include "ui/core/qelTheme.h"
#include "ui/core/win32/Win32Graphic.h"

namespace drawTests {

// Colours the drawing tests look for.
inline const qelColor white(255, 255, 255);
inline const qelColor black(0, 0, 0);
inline const qelColor grey(128, 128, 128);

// A back buffer of the given size, made compatible with a memory context
// as a window's would be; white after creation.
class DrawSurface {
public:
    explicit DrawSurface(int width = 40, int height = 40) {
        context = Win32Graphic::createMemoryDC(1, 1);
        front.getPlatformGraphic().attachDC(context);
        made = g.createCompatible(&front, width, height);
    }
    ~DrawSurface() {
        g.releaseBuffer();
        front.releaseBuffer();
        Win32Graphic::releaseDC(context);
    }
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    bool is(int x, int y, const qelColor& c) { return g.getPixel(x, y).equals(c); }

    // Rows of the area as text: '#' where the pixel has colour c, '.' elsewhere.
    std::vector<std::string> art(const qelRect& area, const qelColor& c) {
        std::vector<std::string> rows;
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::string row;
            for (int x = area.x; x < area.x + area.width; ++x) row += is(x, y, c) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    // Bounding box of the pixels that are not white; width 0 when there are none.
    qelRect inked(const qelRect& area) {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (!is(x, y, white)) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        if (right < 0) return qelRect(0, 0, 0, 0);
        return qelRect(left, top, right - left + 1, bottom - top + 1);
    }

    // The whole surface as packed pixels, to compare two drawings.
    std::vector<std::uint32_t> snapshot() {
        int stride = 0, w = 0, h = 0;
        const unsigned char* data = g.getPixelData(stride, w, h);
        std::vector<std::uint32_t> out;
        for (int y = 0; data && y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4));
        return out;
    }

    void clear() { g.fillRectWithColor(qelRect(0, 0, 32767, 32767), qelColor(255, 255, 255)); }

    Win32DeviceContext* context = nullptr;
    qelGraphics front;
    qelGraphics g;
    bool made = false;
};

// A private folder removed with its content.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qel-draw-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) != nullptr) root = name.data();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string native(const std::string& name = "") const { return name.empty() ? root : root + "/" + name; }
    qelString path(const std::string& name = "") const { return qelString::fromUtf8(native(name)); }

private:
    std::string root;
};

// Where tests leave pictures to look at.
inline std::string outputPath(const std::string& name) {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "test-output";
    std::filesystem::create_directories(folder, ignored);
    return (folder / name).string();
}

// Each test starts in the silver theme without overrides.
class ThemedTest : public ::testing::Test {
protected:
    void SetUp() override { resetTheme(); }
    void TearDown() override { resetTheme(); }
};

}  // namespace drawTests

// The window's back buffer: made at the first size, re-made only when the
// client size changes, and presented to the platform window's screen image.

#include <gtest/gtest.h>

#include <SDL.h>

#include "DrawTestSupport.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32ImageLibrary.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"

namespace {

const qelColor red(255, 0, 0);

TEST(BackBuffer, WithoutWindowItStillHasItsFirstSize) {
    qelBackBuffer buffer;
    ASSERT_TRUE(buffer.attachWindow(nullptr));
    EXPECT_EQ(buffer.width, 1200);
    EXPECT_EQ(buffer.height, 1000);
    int stride = 0, w = 0, h = 0;
    ASSERT_NE(buffer.back.getPixelData(stride, w, h), nullptr);
    EXPECT_EQ(w, 1200);
    EXPECT_EQ(h, 1000);
    EXPECT_EQ(buffer.getStride(), stride);
    EXPECT_EQ(buffer.getPixels(), buffer.back.getPixelData(stride, w, h));
}

// A frame's back buffer is made by its first paint, at the client's size.
TEST(BackBuffer, MadeOnFirstPaintItIsMadeOnceAtTheClientSize) {
    qelBackBuffer buffer;
    ASSERT_TRUE(buffer.attachWindow(nullptr, qelBackBuffer::Making::OnFirstPaint));
    EXPECT_EQ(buffer.width, 1200);
    EXPECT_EQ(buffer.height, 1000);
    EXPECT_EQ(buffer.getPixels(), nullptr);
    qelGraphics* first = buffer.getGraphics(qelRect(0, 0, 300, 200));
    ASSERT_NE(buffer.getPixels(), nullptr);
    EXPECT_EQ(first->getPlatformGraphic().getBufferWidth(), 300);
    EXPECT_EQ(first->getPlatformGraphic().getBufferHeight(), 200);
    EXPECT_TRUE(first->getPixel(299, 199).equals(qelColor(255, 255, 255)));
    first->setPixel(5, 5, red);
    EXPECT_TRUE(buffer.getGraphics(qelRect(0, 0, 300, 200))->getPixel(5, 5).equals(red));  // not made again
    // At the first size too: made once, not taken for made.
    qelBackBuffer atFirstSize;
    ASSERT_TRUE(atFirstSize.attachWindow(nullptr, qelBackBuffer::Making::OnFirstPaint));
    EXPECT_EQ(atFirstSize.getGraphics(qelRect(0, 0, 1200, 1000))->getPlatformGraphic().getBufferWidth(), 1200);
}

TEST(BackBuffer, RemadeOnlyWhenTheClientSizeChanges) {
    qelBackBuffer buffer;
    ASSERT_TRUE(buffer.attachWindow(nullptr));
    qelGraphics* first = buffer.getGraphics(qelRect(0, 0, 300, 200));
    first->setPixel(5, 5, red);
    const unsigned char* pixels = buffer.getPixels();
    qelGraphics* again = buffer.getGraphics(qelRect(0, 0, 300, 200));
    EXPECT_EQ(again, first);
    EXPECT_EQ(buffer.getPixels(), pixels);
    EXPECT_TRUE(again->getPixel(5, 5).equals(red));  // not re-created

    qelGraphics* resized = buffer.getGraphics(qelRect(0, 0, 640, 480));
    EXPECT_EQ(resized, &buffer.back);
    EXPECT_EQ(buffer.width, 640);
    EXPECT_EQ(buffer.height, 480);
    EXPECT_EQ(resized->getPlatformGraphic().getBufferWidth(), 640);
    EXPECT_EQ(resized->getPlatformGraphic().getBufferHeight(), 480);
    buffer.releaseWindow();
    EXPECT_EQ(buffer.getPixels(), nullptr);
}

TEST(BackBuffer, PresentCopiesTheRectangleToTheWindowScreen) {
    // A software screen image: the accelerated one loads GL drivers that leave allocations behind.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(Win32Dispatcher::get().initialize(), 1);
    Win32Window window;
    ASSERT_EQ(window.createNativeWindow(qelString(u"present"), win32::kDialogStyle, nullptr), 1);
    window.moveWindow(0, 0, 200, 100);
    qelBackBuffer buffer;
    ASSERT_TRUE(buffer.attachWindow(&window));
    qelGraphics* g = buffer.getGraphics(qelRect(0, 0, window.getClientWidth(), window.getClientHeight()));
    g->fillRectWithColor(qelRect(0, 0, 201, 101), qelColor(255, 255, 255));
    g->fillRectWithColor(qelRect(10, 10, 31, 21), red);
    buffer.present(0, 0, 200, 100);

    drawTests::ScratchFolder folder;
    std::string shot = folder.native("screen.png");
    ASSERT_EQ(window.saveScreenPng(shot.c_str()), 1);
    SDL_Surface* loaded = win32ImageLibrary()->IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    auto at = [rgba](int x, int y) {
        return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4) &
               0xFFFFFF;
    };
    EXPECT_EQ(at(15, 15), 0xFF0000u);
    EXPECT_EQ(at(39, 29), 0xFF0000u);
    EXPECT_EQ(at(40, 30), 0xFFFFFFu);
    SDL_FreeSurface(rgba);
    buffer.releaseWindow();
    window.destroyNativeWindow();
}

}  // namespace

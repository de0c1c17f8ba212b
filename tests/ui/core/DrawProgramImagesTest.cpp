// The built-in pictures: installed where missing, identical to resources/,
// and every one decodes and draws.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DrawTestSupport.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/win32/Win32ResourceData.h"

namespace {

using drawTests::DrawSurface;
using drawTests::ScratchFolder;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ProgramImages, InstallWritesOnlyMissingPictures) {
    ScratchFolder folder;
    std::vector<qelString> names = programImageNames();
    ASSERT_GE(names.size(), 3u);
    std::string images = folder.native("data/images");
    std::filesystem::create_directories(images);
    std::ofstream(images + "/ok.gif") << "the user's own picture";

    EXPECT_EQ(installProgramImages(folder.path("data/images")), static_cast<int>(names.size()) - 1);
    EXPECT_EQ(readFile(images + "/ok.gif"), "the user's own picture");
    for (const char* name : {"cancel.gif", "keyboard.gif", "close.gif", "logo.gif", "qoretail.ico"})
        EXPECT_TRUE(std::filesystem::exists(images + "/" + name)) << name;
    EXPECT_EQ(installProgramImages(folder.path("data/images")), 0);
    EXPECT_EQ(installProgramImages(qelString()), -1);
    // A file where the folder should be.
    std::ofstream(folder.native("plain")) << "x";
    EXPECT_EQ(installProgramImages(folder.path("plain")), -1);
}

TEST(ProgramImages, BuiltInCopyMatchesTheResourceFolder) {
    std::size_t count = 0;
    const Win32ResourceFile* files = win32ResourceImages(count);
    std::size_t onDisk = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/resources/images"))
        if (entry.is_regular_file()) ++onDisk;
    EXPECT_EQ(count, onDisk) << "run python3 scripts/make-images.py";
    for (std::size_t i = 0; i < count; ++i) {
        std::string source = readFile(std::string(QEL_SOURCE_DIR) + "/resources/images/" + files[i].name);
        EXPECT_EQ(source, std::string(reinterpret_cast<const char*>(files[i].data), files[i].size)) << files[i].name;
    }
    EXPECT_EQ(readFile(std::string(QEL_SOURCE_DIR) + "/resources/fonts.conf"), std::string(win32FontConfigText()));
}

TEST(ProgramImages, EveryPictureDecodesAtItsSize) {
    ScratchFolder folder;
    ASSERT_GT(installProgramImages(folder.path()), 0);
    DrawSurface s(40, 40);
    for (const qelString& name : programImageNames()) {
        s.clear();
        qelRect out;
        ASSERT_TRUE(s.g.drawImage(folder.path(name.toUtf8()), qelRect(0, 0, 40, 40), 0, out, 4)) << name.toUtf8();
        EXPECT_EQ(out.width, 32) << name.toUtf8();
        EXPECT_EQ(out.height, 32) << name.toUtf8();
        EXPECT_GT(s.inked(qelRect(0, 0, 40, 40)).width, 10) << name.toUtf8();
        // Corners outside the drawing stay transparent.
        EXPECT_TRUE(s.is(out.x, out.y, qelColor(255, 255, 255))) << name.toUtf8();
    }
}

// The common pictures side by side: build/test-output/pictures.png.
TEST(ProgramImages, PictureSheetIsSaved) {
    ScratchFolder folder;
    installProgramImages(folder.path());
    std::vector<qelString> names = programImageNames();
    DrawSurface s(16 * 36 + 4, static_cast<int>((names.size() + 15) / 16) * 36 + 4);
    for (std::size_t i = 0; i < names.size(); ++i) {
        qelRect out;
        s.g.drawImage(folder.path(names[i].toUtf8()), qelRect(4 + static_cast<int>(i % 16) * 36,
                                                               4 + static_cast<int>(i / 16) * 36, 33, 33),
                      0, out, 0);
    }
    EXPECT_TRUE(s.g.savePng(qelString::fromUtf8(drawTests::outputPath("pictures.png"))));
}

}  // namespace

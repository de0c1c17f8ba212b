// The picture: what it paints, the zoom on a double click, and replacing its
// file by a chosen one (real files in a private folder).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ButtonTestSupport.h"
#include "foundation/qelFile.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelProgramImages.h"
#include "ui/widgets/qelPicture.h"

using namespace basicWidgets;

namespace {

// Checks picture files byte for byte while the program's folders, open dialog, message box and
// zoom window are replaced by recorders. The fixture installs these global hooks in its
// constructor and takes them out in its destructor. A typical test writes the target file, sets
// chosenFile, and calls chooseFor, which points the picture at the target and starts the choice.
// The outcome then shows in three places: the bytes on disk, the action fired to the handler, and
// the text given to the message box.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream is destroyed at the end of the statement, so the bytes are written and the
// file is closed before the caller goes on. An existing file is replaced, and binary mode keeps
// line ends unchanged.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class PictureTest : public WidgetHostTest {
protected:
    // The current folders are saved before anything is redirected, so that the destructor can put
    // back exactly what was there.
    PictureTest() {
        getApplication().getFolders(oldData, oldImages, oldSettings);
        std::filesystem::create_directories(root.file("images"));
        // The elsewhere folder lies outside both folders handed to setFolders. It serves as a
        // source for chosen files and as a forbidden destination.
        std::filesystem::create_directories(root.file("elsewhere"));
        getApplication().setFolders(root.text("data"), root.text("images"), root.text("data/test.ini"));
        // Several tests show images/ok.gif from this folder without writing it themselves, so this
        // has to come after the folder has been created.
        installProgramImages(root.text("images"));
        picture.setActionHandler(&actions);
        addRow(picture, 120, 160);
        qelFile::setOpenDialog([this](qelComponent*, std::vector<qelString>& paths, bool, const qelString& title,
                                      const qelString&, const qelString& extension, const qelString&) {
            // The title is recorded before the cancel check, so a cancelled dialog is counted as
            // well.
            dialogTitles.push_back(str(title) + u"|" + str(extension));
            // An empty chosenFile plays the user pressing Cancel: 0 is returned and no path is
            // added.
            if (chosenFile.empty()) return 0;
            paths.push_back(qelString::fromUtf8(chosenFile));
            return 1;
        });
        // Answering at once keeps a real modal box from stopping the test. Entries read title,
        // bar, text.
        messageServices().messageBox = [this](qelComponent*, const qelString& text, const qelString& title, int) {
            boxes.push_back(str(title) + u"|" + str(text));
            return static_cast<int>(qelAnswerOk);
        };
        qelPicture::setZoomFunction([this](qelComponent* parent, const qelString& path, const qelString& title) {
            zooms.push_back(str(path) + u"|" + str(title));
            EXPECT_EQ(parent, &picture);
            return 1;
        });
    }
    // The hooks hold a pointer to this fixture, so they must be removed before it is gone;
    // otherwise a later picture would call into a destroyed object.
    ~PictureTest() override {
        qelPicture::setZoomFunction({});
        qelFile::setOpenDialog({});
        messageServices() = qelMessageServices();
        getApplication().setFolders(oldData, oldImages, oldSettings);
    }

    // Points the picture at target and lets the user choose chosenFile for it.
    void chooseFor(const std::string& target) {
        picture.setImageFile(qelString::fromUtf8(target), 0);
        picture.choosePictureFile();
    }

    TempFolder root;
    qelString oldData, oldImages, oldSettings;
    qelPicture picture;
    ActionRecorder actions;
    // Left empty unless a test sets it, which means that the dialog is cancelled by default.
    std::string chosenFile;
    std::vector<std::u16string> dialogTitles, boxes, zooms;
};

TEST_F(PictureTest, PathIsSplitIntoNameAndFolder) {
    // The path is accepted although the test never creates the file. It is cut after the last
    // slash, so the folder part keeps its slash, and the second argument ends up in drawMode.
    EXPECT_EQ(picture.setImageFile(u"/srv/pics/logo.png", 1), 1);
    EXPECT_EQ(str(picture.imageFileName), u"logo.png");
    EXPECT_EQ(str(picture.imageFolder), u"/srv/pics/");
    EXPECT_EQ(picture.drawMode, 1);
    EXPECT_FALSE(picture.isFocusable());
    EXPECT_EQ(picture.getAlignment(), 4);
}

TEST_F(PictureTest, PaintsTheImageOrItsNameOrTheWordPictureInAGreyFrame) {
    qelPicture missing, empty;
    addRow(missing, 60, 160);
    addRow(empty, 60, 160);
    // The three pictures cover three cases: a file that exists, a path without a file, and no path
    // at all.
    missing.setImageFile(root.text("images/gone.gif"), 0);
    picture.setImageFile(root.text("images/ok.gif"), 1);
    run([&] {
        for (qelPicture* p : {&picture, &missing, &empty}) {
            // The first and last pixel of each picture must both be grey, which shows that the
            // frame reaches the widget's full width and height.
            EXPECT_EQ(rgb(pixel(p->getX(), p->getY())), "128,128,128");
            EXPECT_EQ(rgb(pixel(p->getX() + p->getWidth() - 1, p->getY() + p->getHeight() - 1)), "128,128,128");
        }
        // Something other than the background is drawn inside each.
        for (qelPicture* p : {&picture, &missing, &empty}) {
            const std::string background = rgb(p->getBackgroundColor());
            bool drawn = false;
            // The scan starts and ends 2 pixels inside, since the grey frame would otherwise count
            // as drawn content. Both loops stop at the first pixel that differs from the
            // background.
            for (int x = p->getX() + 2; x < p->getX() + p->getWidth() - 2 && !drawn; ++x)
                for (int y = p->getY() + 2; y < p->getY() + p->getHeight() - 2 && !drawn; ++y)
                    drawn = rgb(pixel(x, y)) != background;
            EXPECT_TRUE(drawn);
        }
        saveScreenshot("widgets-picture");
    });
}

TEST_F(PictureTest, DoubleClickZoomsOnlyWithAPath) {
    run([&] {
        clickCenter(picture);
        doubleClick(centerX(picture), centerY(picture));
        picture.setImageFile(root.text("images/ok.gif"), 0);
        clickCenter(picture);
        doubleClick(centerX(picture), centerY(picture));
        // The path is still set here, so only this switch can keep the last double click from
        // zooming.
        picture.setZoomOnDoubleClick(0);
        doubleClick(centerX(picture), centerY(picture));
    });
    // Of three double clicks only the middle one counts: the first has no path and the last has
    // zooming switched off.
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0], str(root.text("images/ok.gif")) + u"|Photo Zoom");
}

TEST_F(PictureTest, ChosenFileReplacesTheContentUnderTheSameName) {
    // The target's name and extension stay as they are although a png is chosen, and the
    // upper-case JPG is accepted as a destination.
    const std::string target = root.file("images/Product.JPG");
    writeAll(target, "old picture");
    chosenFile = root.file("elsewhere/new.png");
    writeAll(chosenFile, "new picture bytes");
    chooseFor(target);
    EXPECT_EQ(dialogTitles, std::vector<std::u16string>{u"Picture File...|gif"});
    EXPECT_EQ(readAll(target), "new picture bytes");
    EXPECT_EQ(readAll(chosenFile), "new picture bytes") << "the chosen file stays";
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(str(actions.events[0].commandText), u"Picture Changed");
    EXPECT_EQ(str(actions.events[0].text), str(qelString::fromUtf8(target)));
    EXPECT_EQ(actions.events[0].sourceId, picture.getId());
    // The picture has no command id of its own set here, so its component id is expected in both
    // fields.
    EXPECT_EQ(actions.events[0].commandId, picture.getId());
    EXPECT_TRUE(boxes.empty());
    // No intermediate copy is left behind.
    int files = 0;
    // Each file name containing ".new" adds one, because the comparison result counts as 0 or 1.
    for (auto& entry : std::filesystem::directory_iterator(root.file("images")))
        files += entry.path().filename().string().find(".new") != std::string::npos;
    EXPECT_EQ(files, 0);
}

TEST_F(PictureTest, ChoosingThePicturesOwnFileKeepsIt) {
    const std::string target = root.file("images/own.gif");
    writeAll(target, "same content");
    // Source and destination are the same file here. A copy that opened the destination for
    // writing first would empty the source before reading it.
    chosenFile = target;
    chooseFor(target);
    EXPECT_EQ(readAll(target), "same content");
    // The choice still counts as a change, so the action is fired although the bytes are the same.
    EXPECT_EQ(actions.events.size(), 1u);
}

TEST_F(PictureTest, UnsuitableDestinationsIgnoreTheChoice) {
    chosenFile = root.file("elsewhere/new.png");
    writeAll(chosenFile, "new");
    for (const char* name : {"", "photo.jpeg", "photo.tif"}) {
        // The empty name stands for a picture without any path, so no file is written or read back
        // for it; the other two become files in the images folder with refused extensions.
        const std::string target = *name ? root.file(std::string("images/") + name) : std::string();
        if (*name) writeAll(target, "old");
        picture.setImageFile(qelString::fromUtf8(target), 0);
        picture.choosePictureFile();
        if (*name) {
            EXPECT_EQ(readAll(target), "old") << name;
        }
    }
    EXPECT_EQ(dialogTitles.size(), 3u) << "the dialog is shown before the destination is checked";
    EXPECT_TRUE(actions.events.empty());
    // These destinations are skipped silently, unlike a failed copy or a destination outside the
    // folders, which each bring up a message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PictureTest, CancelledDialogChangesNothing) {
    const std::string target = root.file("images/keep.png");
    writeAll(target, "old");
    chooseFor(target);
    EXPECT_EQ(dialogTitles.size(), 1u);
    EXPECT_EQ(readAll(target), "old");
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(PictureTest, FailedCopyKeepsTheOldPictureReportsAndFiresNothing) {
    const std::string target = root.file("images/keep.png");
    writeAll(target, "old");
    // This file is never written, so the copy has no source and must fail before the old picture
    // is touched.
    chosenFile = root.file("elsewhere/missing.png");
    chooseFor(target);
    EXPECT_EQ(readAll(target), "old");
    // The wording arrives as the box's title and its text is empty, hence the bar at the end.
    EXPECT_EQ(boxes, std::vector<std::u16string>{u"Error saving the selected picture|"});
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(PictureTest, DestinationOutsideTheProgramsFoldersIsRefused) {
    const std::string target = root.file("elsewhere/victim.png");
    writeAll(target, "not ours");
    chosenFile = root.file("elsewhere/new.png");
    writeAll(chosenFile, "new");
    chooseFor(target);
    // Also through a path that climbs out of the images folder.
    picture.setImageFile(root.text("images/../elsewhere/victim.png"), 0);
    picture.choosePictureFile();
    // Both attempts aim at the same file, the second by a path that begins with the images folder,
    // so one read covers both.
    EXPECT_EQ(readAll(target), "not ours");
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(actions.events.empty());
}

}  // namespace

#include "ui/widgets/qelPicture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

const qelColor frameGrey(128, 128, 128);
// Attempts at a free name for the intermediate copy.
constexpr int maxCopyNames = 100;

qelPictureZoomFunction& zoomFunction() {
    static qelPictureZoomFunction function;
    return function;
}

std::filesystem::path toPath(const qelString& text) {
    std::string narrow = text.toUtf8();
    for (char& c : narrow)
        if (c == '\\') c = '/';
    return std::filesystem::path(narrow);
}

// True when path lies inside folder (both resolved; folder not empty).
bool isInsideFolder(const std::filesystem::path& path, const qelString& folder) {
    if (folder.isEmpty()) return false;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::weakly_canonical(toPath(folder), error);
    if (error || base.empty()) return false;
    const std::filesystem::path relative = path.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

// Pictures are replaced only inside the program's own folders.
bool isProgramPicturePath(const qelString& destination) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(toPath(destination), error);
    if (error) return false;
    const qelApplication& app = getApplication();
    return isInsideFolder(resolved, app.getImagesFolder()) || isInsideFolder(resolved, app.getDataFolder());
}

// A name beside the destination that nothing uses yet.
qelString freeCopyName(const qelString& folder, const qelString& fileName, int attempt) {
    qelString name = folder + u"." + fileName + u".new";
    name += qelString::fromUtf8(std::to_string(::getpid()) + "-" + std::to_string(attempt));
    return name;
}

}  // namespace

bool isReplaceablePicturePath(const qelString& path) {
    if (path.isEmpty()) return false;
    for (const char16_t* extension : {u".gif", u".jpg", u".png", u".bmp"})
        if (path.endsWith(extension, false)) return true;
    return false;
}

void qelPicture::setZoomFunction(qelPictureZoomFunction function) { zoomFunction() = std::move(function); }

qelPicture::qelPicture() {
    qelComponent::className = className();
    focusable = 0;
    captionShown = 1;
    textAlignment = qelAlignCenter;
}

qelPicture::~qelPicture() = default;

int qelPicture::setImageFile(const qelString& path, int mode) {
    imageFile = path;
    imageFileName = qelFile::getFileName(path);
    imageFolder = qelFile::getDirectory(path);
    drawMode = mode;
    repaint();
    return 1;
}

void qelPicture::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->fillRectWithColor(area, getBackgroundColor());
    g->setTextColor(getForegroundColor());
    // No picture yet (none named, or its file not made yet): the empty box's
    // caption, not the name of a file that is not there.
    if (imageFile.isEmpty() || !qelFile::exists(imageFile)) {
        g->drawTextInRect(u"Picture", area, qelAlignCenter, 0, 1);
    } else {
        qelRect placed;
        if (!g->drawImage(imageFile, area, drawMode, placed, textAlignment))
            g->drawTextInRect(imageFileName, area, qelAlignCenter, 0, 1);
    }
    if (captionShown) g->drawRectWithColor(area, frameGrey);
}

void qelPicture::mousePressed(MouseEvent* event) {
    if (!zoomOnDoubleClick || event->button < 2 || imageFile.isEmpty() || !isShowing()) return;
    if (zoomFunction()) zoomFunction()(this, imageFile, u"Photo Zoom");
}

void qelPicture::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

bool qelPicture::replaceImageWith(const qelString& source) {
    if (!isProgramPicturePath(imageFile)) return false;
    const qelString folder = qelFile::getDirectory(imageFile);
    const qelString fileName = qelFile::getFileName(imageFile);
    for (int attempt = 0; attempt < maxCopyNames; ++attempt) {
        const qelString copy = freeCopyName(folder, fileName, attempt);
        if (qelFile::exists(copy)) continue;
        if (!copyFileKeepExisting(source, copy)) return false;
        // The rename replaces the old file in one step: the old picture stays until the new one is complete.
        if (std::rename(toPath(copy).c_str(), toPath(imageFile).c_str()) == 0) return true;
        qelFile::remove(copy);
        return false;
    }
    return false;
}

void qelPicture::choosePictureFile() {
    std::vector<qelString> chosen;
    if (!qelFile::showOpenDialog(this, chosen, true, u"Picture File...", qelString(), u"gif", qelString()) ||
        chosen.empty() || chosen.front().isEmpty())
        return;
    if (!isReplaceablePicturePath(imageFile)) return;
    const bool replaced = replaceImageWith(chosen.front());
    if (!replaced) showErrorMessage(qelString(), u"Error saving the selected picture");
    repaint();
    if (!replaced) return;
    ActionEvent event;
    event.commandId = getId();
    event.sourceId = getId();
    event.text = imageFile;
    event.commandText = u"Picture Changed";
    fireActionPerformed(&event);
}

#pragma once
// An image file inside a grey frame (a product, customer or employee photo,
// a logo). A double click opens it enlarged; choosePictureFile replaces the
// file by one the user picks and reports the change.

#include <functional>

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

// Shows a picture enlarged: parent, image path, title; answers the dialog's result.
using qelPictureZoomFunction = std::function<int(qelComponent*, const qelString&, const qelString&)>;

class qelPicture : public qelComponent {
public:
    qelPicture();
    ~qelPicture() override;

    static qelString className() { return qelString(u"qelPicture"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    // Opens the zoom dialog on a double click.
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;

    // Stores the path, its file-name and folder parts and the draw mode;
    // repaints; answers 1. An empty path removes the picture.
    int setImageFile(const qelString& path, int mode);
    qelString getImageFile() const { return imageFile; }
    void setZoomOnDoubleClick(int flag) { zoomOnDoubleClick = flag; }
    // Lets the user choose a file that replaces the picture's file. The
    // picture's own path stays; its content becomes the chosen file's. On
    // success an ActionEvent "Picture Changed" goes to the action handler.
    void choosePictureFile();

    // The zoom dialog the double click opens (installed by the dialogs layer;
    // without one a double click does nothing).
    static void setZoomFunction(qelPictureZoomFunction function);

    qelString imageFile;
    qelString imageFileName;
    qelString imageFolder;
    int drawMode = 0;
    int zoomOnDoubleClick = 1;

private:
    // Replaces the file at imageFile by a copy of source; true on success.
    bool replaceImageWith(const qelString& source);
};

// True when the path ends, ignoring case, in ".gif", ".jpg", ".png" or ".bmp".
bool isReplaceablePicturePath(const qelString& path);

#pragma once
// The push button: a translated caption, optionally a picture, pressed with
// the mouse or the space bar; a click fires an ActionEvent whose command id
// and source id are the button's id.

#include <initializer_list>

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

// Where the last press of any button happened (component and screen
// coordinates); every button click carries these values.
struct qelButtonPress {
    int x = 0;
    int y = 0;
    int screenX = 0;
    int screenY = 0;
};

class qelButton : public qelComponent {
public:
    qelButton();
    ~qelButton() override;

    static qelString className() { return qelString(u"qelButton"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    // A double click is a second click.
    void mouseDoubleClicked(MouseEvent* event) override;
    // Repaints, so the hover outline follows the pointer.
    void mouseMoved(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;
    // Enter on the focused button, or a dialog's default or cancel key.
    int pressByKey() override;
    qelString getButtonCaption() const override { return caption; }

    // Translates the text and stores the translation as the caption; repaints.
    void setText(const qelString& text);
    qelString getText() const { return caption; }
    // 1, 2 or 3; 2 shows only the picture when the caption is empty.
    void setDisplayStyle(int style);
    int getDisplayStyle() const { return displayStyle; }
    // The placement argument is not used; the button draws the same for any value.
    void setImage(const qelString& path, int placement = 0);
    qelString getImage() const { return imagePath; }
    int isPressed() const { return pressed; }
    // Clicks the button (also from code): an ActionEvent to the action handler,
    // only while enabled and showing.
    void fireAction();

    // Shared by every button; overwritten by each press.
    static qelButtonPress lastButtonPress;

    qelString caption;
    qelString imagePath;
    int displayStyle = 3;
    int pressed = 0;

private:
    // Picture-only mode: style 2, no caption and a picture.
    bool showsPictureOnly() const;
};

// A picture of the images folder: the application's images folder, the path
// separator and the file name ("ok.gif", "cancel.gif" on the standard dialogs).
qelString standardButtonImagePath(const qelString& fileName);

class qelActionHandler;

// A screen's button: its caption, a picture of the images folder (null for
// none) and the handler of its presses.
void setUpButton(qelButton& button, const qelString& caption, const char16_t* picture, qelActionHandler* handler);

struct ScreenButton {
    qelButton* button;
    const char16_t* caption;
    // A file of the images folder, or null for none.
    const char16_t* picture;
};

// Several buttons of one screen, all with the same handler.
void setUpButtons(qelActionHandler* handler, std::initializer_list<ScreenButton> buttons);

#pragma once
// A horizontal strip of command buttons: push buttons, menu buttons that open
// a pop-up menu, separator grooves and empty spaces, with arrow buttons at the
// ends when the entries do not fit, and an optional link text at the right
// end. A click on a button fires an ActionEvent with its command id.

#include <functional>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelToolbarButton.h"

class qelToolBar : public qelComponent {
public:
    enum Kind { pushButton = 1, menuButton = 2, separatorEntry = 4, spaceEntry = 5 };

    // One entry of the bar, whatever its kind.
    class qelToolbarButton {
    public:
        virtual ~qelToolbarButton() = default;
        bool isButton() const { return kind == pushButton || kind == menuButton; }
        bool isCaptioned() const { return showCaption && !caption.isEmpty(); }

        int pressed = 0;
        int enabled = 1;
        qelString caption;
        qelString picture;
        int commandId = 0;
        int kind = pushButton;
        int spaceWidth = 0;
        int layout = 0;
        qelColor faceColor;
        qelColor captionColor;
        int themed = 1;
        int showCaption = 1;
        int pressedFace = 0;
        qelRect buttonRect;
        qelRect pictureRect;
        qelRect captionRect;
        std::vector<qelToolbarPopupMenuItem> popupItems;
    };

    // Opens a link target; answers false when it could not be started.
    using LinkOpener = std::function<bool(const qelString& target)>;

    qelToolBar();
    ~qelToolBar() override;
    static qelString className() { return qelString(u"qelToolBar"); }

    void addButton(const qelString& caption, int commandId, const qelString& picture, int showCaption, int layout,
                   int pressedFace, const qelColor& faceColor, const qelColor& captionColor);
    void addMenuButton(const qelString& caption, int commandId, const qelString& picture, int showCaption,
                       int layout, const qelColor& faceColor, const qelColor& captionColor);
    void addSeparator();
    void addSpace(int width);
    void addPopupItem(int buttonCommandId, const qelString& text, int itemId);
    // A new caption for the button with that command id; nothing when none has it.
    void setButtonCaption(int commandId, const qelString& caption);
    // Only an http or https address is kept as the target; any other target
    // leaves the link drawn but not clickable.
    void setLink(const qelString& text, const qelString& target);
    static void drawSeparator(qelDrawable* g, int x, int top, int bottom);

    // The link is opened with xdg-open by default; tests put their own opener in.
    static void setLinkOpener(LinkOpener opener);
    static bool isWebAddress(const qelString& target);

    int getEntryCount() const { return static_cast<int>(buttons.size()); }
    const qelToolbarButton& entryAt(int index) const { return buttons[static_cast<std::size_t>(index)]; }
    int getFirstVisibleButton() const { return firstVisibleButton; }
    int getLastVisibleButton() const { return lastVisibleButton; }
    qelRect getScrollLeftRect() const { return scrollLeftRect; }
    qelRect getScrollRightRect() const { return scrollRightRect; }
    qelRect getLinkRect() const { return linkRect; }
    qelString getLinkTarget() const { return linkTarget; }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override { mousePressed(event); }
    void mouseRightPressed(MouseEvent* event) override;
    void mouseMoved(MouseEvent*) override { repaint(); }

    // Off: a one-pixel outline around the bar.
    int drawBorder = 0;

private:
    void append(const qelToolbarButton& entry);
    qelToolbarButton makeButton(const qelString& caption, int commandId, const qelString& picture, int showCaption,
                                int layout, const qelColor& faceColor, const qelColor& captionColor) const;
    void paintLink(qelDrawable* g, const qelRect& area);
    // Lays the entries out from X; stops at the first that does not fit.
    void paintEntries(qelDrawable* g, const qelRect& area, int startX);
    void layOutButton(qelDrawable* g, qelToolbarButton& button, int left, int top, int buttonHeight,
                      int captionHeight);
    void paintButton(qelDrawable* g, qelToolbarButton& button, int pointerX, int pointerY);
    // The visible button under the point, null when none.
    qelToolbarButton* buttonAt(int px, int py);
    void openMenu(qelToolbarButton& button, const MouseEvent* event);
    // An item of no command captioned only with dashes stands for a separator line.
    static bool isSeparatorCaption(const qelToolbarPopupMenuItem& item);
    void fireAction(int commandId, const qelString& text, const MouseEvent* event);

    std::vector<qelToolbarButton> buttons;
    qelString linkText;
    qelString linkTarget;
    qelRect linkRect;
    int firstVisibleButton = 0;
    int lastVisibleButton = -1;
    qelRect scrollLeftRect;
    qelRect scrollRightRect;
};

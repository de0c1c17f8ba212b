#pragma once
// The component that stands for a top-level platform window. It owns the
// platform peer and a content pane for the screen's controls, and routes the
// mouse, key and focus events the window procedure hands it to the right
// component of its content pane.

#include <memory>
#include <vector>

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelTooltip.h"

class qelMenuBar;
class qelTablePanel;
class Win32Window;

class qelWindow : public qelComponent, public qelActionHandler {
public:
    qelWindow();
    // Deletes the default content pane and the peer (not the platform window).
    ~qelWindow() override;

    // --- the window's own virtual operations ---
    virtual void acceptPressed();
    virtual void cancelPressed();
    // Dialogs and the frame answer themselves.
    virtual qelWindow* getTopWindow() = 0;
    // Copies a rectangle of the back buffer to the screen.
    virtual void present(int px, int py, int w, int h);
    virtual void setMenuBar(qelMenuBar* menu);
    virtual void hotKeyPressed(int key, int shift, int ctrl);
    // A modal dialog or message box is about to open over this window: what
    // the window holds back from the screen is drawn now. Nothing here.
    virtual void modalChildOpening() {}

    // Menu and platform commands; nothing here.
    void actionPerformed(ActionEvent* event) override;

    // --- component slots the window changes ---
    int isWindow() override { return 1; }
    void getMousePosition(int* px, int* py) override;
    void clientToScreen(qelPoint* point) override;
    void screenToClient(qelPoint* point) override;
    void showTooltip(int px, int py, const qelString& text) override;
    void hideTooltip() override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseMoved(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyInsert(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    void keyEnter(KeyEvent* event) override;
    int keyTab(KeyEvent* event) override;
    void keyEscape(KeyEvent* event) override;
    void keyF1(KeyEvent* event) override;
    void keyF2(KeyEvent* event) override;
    void keyF3(KeyEvent* event) override;
    void keyF4(KeyEvent* event) override;
    void keyF5(KeyEvent* event) override;
    void keyF6(KeyEvent* event) override;
    void keyF7(KeyEvent* event) override;
    void keyF8(KeyEvent* event) override;
    void keyF9(KeyEvent* event) override;
    void keyF10(KeyEvent* event) override;
    void keyF11(KeyEvent* event) override;
    void keyF12(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;
    void windowResized() override;
    void forgetWindow() override;

    // --- members ---
    qelTablePanel* getContentPane() const { return contentPane; }
    // Another panel holds the screen's controls (null brings the default back).
    void setContentPane(qelTablePanel* pane);
    Win32Window* getPeer() const { return peer.get(); }
    // Whether the window is made on the screen (from its opening until it is destroyed).
    bool isCreated() const;
    void setEnterAccepts(int flag) { enterAccepts = flag; }
    void setEscapeCancels(int flag) { escapeCancels = flag; }
    int getEnterAccepts() const { return enterAccepts; }
    int getEscapeCancels() const { return escapeCancels; }
    void setCentered(int flag) { centered = flag; }
    void setCenterHorizontally(int flag) { centerHorizontally = flag; }
    void setCenterVertically(int flag) { centerVertically = flag; }
    void setMaximized();
    // Shows the open window shrunk to the task bar, filling the screen, or
    // as it was before either.
    enum ShowState { Minimized, Maximized, Restored };
    void showState(ShowState state);
    void setFullWidth(int flag) { fullWidth = flag; }
    void setFullHeight(int flag) { fullHeight = flag; }
    void setStandardFrame(int flag) { standardFrame = flag; }
    int isMaximized() const { return maximized; }
    int isFullWidth() const { return fullWidth; }
    int isFullHeight() const { return fullHeight; }
    int isCentered() const { return centered; }
    int isCenterHorizontally() const { return centerHorizontally; }
    int isCenterVertically() const { return centerVertically; }
    int isStandardFrame() const { return standardFrame; }
    int getHasMenuBar() const { return hasMenuBar; }
    qelMenuBar* getMenuBar() const { return menuBar; }
    void setIconPath(const qelString& path) { iconPath = path; }
    qelString getIconPath() const { return iconPath; }
    void setTitle(const qelString& text);
    qelString getTitle() const;
    void* getNativeHandle() const;
    void setNativeHandle(void* handle);
    void* getInstanceHandle() const;
    void setInstanceHandle(void* handle);
    void getClientRect(qelRect& rect);
    int getClientWidth();
    int getClientHeight();
    void setCursor(int code);
    void hideCaret();
    // A control's value changed since the screen was loaded or saved.
    void setModified(int flag) { modified = flag; }
    int isModified() const { return modified; }
    qelTooltip& getTooltip() { return tooltip; }
    qelComponent* getHoveredComponent() const { return hoveredComponent; }
    qelComponent* getPressedComponent() const { return pressedComponent; }

    // Moves the keyboard focus to c (focusLost to the old holder, then focusGained).
    void setFocus(qelComponent* c);
    // The component that holds the focus in this window, or null.
    qelComponent* getFocusedComponent();
    // The content pane's showing components in pre-order (the routing candidates).
    std::vector<qelComponent*> getCandidates();
    // A component that goes away: the window forgets it as hovered or pressed.
    void forgetComponent(const qelComponent* c);

    // Where a window of this size opens on a screen of sw x sh (the usable
    // height already taken off), by the maximised, full and centring flags; a
    // full-height window is fullHeightCut less than sh high.
    qelRect placeOnScreen(int sw, int sh, int fullHeightCut = 0) const;
    // The screen's height a window may take: all of it, less the room of a
    // task bar where a window manager runs (only one puts a task bar there).
    int usableScreenHeight() const;

protected:
    // The focused component when it is enabled (when asked) and showing, else null.
    qelComponent* focusedFor(bool needEnabled);
    std::unique_ptr<Win32Window> peer;
    int enterAccepts = 0;
    int escapeCancels = 0;
    // The component of this window that had the focus last: it gets it back
    // when the window does (after a dialog it opened has closed).
    int lastFocusedId = -1;
    qelComponent* hoveredComponent = nullptr;
    qelComponent* pressedComponent = nullptr;
    // The component a move is about to make the hovered one.
    qelComponent* pendingHover = nullptr;
    qelTooltip tooltip;
    qelTablePanel* defaultContentPane = nullptr;
    qelTablePanel* contentPane = nullptr;
    int maximized = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    int centered = 1;
    int centerHorizontally = 0;
    int centerVertically = 0;
    int standardFrame = 1;
    qelMenuBar* menuBar = nullptr;
    int hasMenuBar = 0;
    qelString iconPath;
    int modified = 0;
};

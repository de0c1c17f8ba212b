#pragma once
// A modal screen: built on the caller's stack, shown with showModal (which
// creates the platform window, lets the screen build itself in windowOpening,
// disables the owner and runs a nested loop until the dialog closes) and
// destroyed when the caller's block ends.

#include <initializer_list>
#include <memory>

#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelWindow.h"

class qelCaptionBar;
class qelDrawable;

// The run's end flag and the dialog's back buffer.
struct qelDialogState {
    int endFlag = 0;
    qelBackBuffer backBuffer;
};

class qelDialog : public qelWindow {
public:
    qelDialog();
    ~qelDialog() override;

    // Runs the dialog modally over the parent's window. Answers 1 when it ran
    // and was closed, 0 when it was not shown or closed itself while being built.
    int showModal(qelComponent* parentComponent);

    qelDrawable* getGraphics(qelComponent* requester) override;
    // The close routine: windowClosing may veto (answer 0); otherwise the owner
    // comes back, windowClosed runs, the platform window goes and the run ends.
    int closeWindow() override;
    qelWindow* getWindow() override { return this; }
    void paint(qelDrawable* g, const qelRect& area) override;
    // A close request of the platform (close box) unless closeDisabled is set.
    void closeRequested() override;
    qelWindow* getTopWindow() override { return this; }
    void present(int px, int py, int w, int h) override;
    // Enter presses the focused button; from a one-line field that reports no
    // actions of its own, or with nothing focused, the default button.
    // Otherwise the window's rule (acceptPressed when set, else the focused one).
    void keyEnter(KeyEvent* event) override;
    // Escape cancels: acceptPressed's twin when set, else the Cancel (or Close)
    // button unless the focus is in a component with its own Escape.
    void keyEscape(KeyEvent* event) override;
    // The button Enter presses from a field; without one, the first showing,
    // enabled button captioned OK, Save, Login, or else Select.
    void setDefaultButton(qelComponent* button) { defaultButtonId = button ? button->getId() : -1; }
    qelComponent* findDefaultButton();
    // The first showing, enabled button captioned Cancel, or else Close.
    qelComponent* findCancelButton();

    void setCloseDisabled(int flag) { closeDisabled = flag; }
    int isCloseDisabled() const { return closeDisabled; }
    qelDialogState* getModalState() const { return modalState.get(); }
    // The run is going on (its loop has not ended yet).
    int isRunning() const { return running; }
    // The window this run disabled (null when none).
    qelWindow* getOwnerWindow() const { return ownerWindow; }
    qelCaptionBar* getCaptionBar() const { return captionBar.get(); }
    // The dialog draws its own title bar and frame (nothing else decorates its window).
    int hasOwnFrame() const { return ownFrame; }
    // Where the content pane lies in a client area of that size.
    qelRect contentArea(const qelRect& client) const;

    // Shown when the platform window cannot be made.
    static const char16_t* createErrorTitle() { return u"qelDialog CreateWindow Error"; }

protected:
    std::unique_ptr<qelDialogState> modalState;
    int closeDisabled = 0;
    std::unique_ptr<qelCaptionBar> captionBar;

private:
    static qelWindow* ownerOf(qelComponent* parentComponent);
    int createPlatformWindow(qelWindow* owner);
    void placeAndShow();
    // The first showing, enabled button whose caption is one of these, tried in order.
    qelComponent* findButtonCaptioned(std::initializer_list<const char16_t*> captions);
    qelRect withOwnFrame(qelRect placed, int sw, int sh) const;
    void paintOwnFrame(qelDrawable* g, const qelRect& client);
    void deliverClosed();
    void restoreOwner();
    void endRun();
    // A running dialog other than except that the window owns (null when none).
    static qelDialog* modalChildOf(const qelWindow* window, const qelDialog* except);
    // The topmost other open dialog when one stays open over the closing one's owner.
    static qelDialog* openDialogOver(const qelDialog* closing);

    qelWindow* ownerWindow = nullptr;
    int running = 0;
    // windowClosed has been delivered for the current run.
    int closedDelivered = 0;
    int ownFrame = 0;
    int defaultButtonId = -1;
};

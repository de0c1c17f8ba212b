#pragma once
// A window of its own over the program's windows, as a scrolling list opens:
// painted through its back buffer, and what happens to it handed to its
// listener. It takes every key while it has the focus.

#include <memory>

#include "foundation/qelRect.h"

class Win32Window;
class qelWindow;
class qelPopupWindowListener;
struct Win32Message;
struct qelBackBuffer;

class qelPopupWindow {
public:
    explicit qelPopupWindow(qelPopupWindowListener& listener);
    ~qelPopupWindow();
    qelPopupWindow(const qelPopupWindow&) = delete;
    qelPopupWindow& operator=(const qelPopupWindow&) = delete;

    // Makes the window, owned by owner's window (none: no owner), with a
    // caption bar unless plain; false when the platform could not.
    bool create(qelWindow* owner, bool plain);
    // Lets the window go; the listener hears nothing more.
    void destroy();
    void place(const qelRect& onScreen);
    void show();
    void setFocus();
    bool isShowing() const;
    qelRect getClientRect() const;
    // Null until created and after destroy.
    qelBackBuffer* getBuffer() const { return buffer.get(); }
    Win32Window* getPeer() const { return peer.get(); }

    // The whole screen the windows stand on.
    static qelRect screenRect();

private:
    long long handle(const Win32Message& m);

    qelPopupWindowListener& listener;
    std::unique_ptr<Win32Window> peer;
    std::unique_ptr<qelBackBuffer> buffer;
};

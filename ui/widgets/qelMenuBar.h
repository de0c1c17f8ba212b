#pragma once
// The menu bar of a window: a thin owner of the platform menu bar.

#include <memory>

class Win32MenuBar;

class qelMenuBar {
public:
    qelMenuBar();
    virtual ~qelMenuBar();
    qelMenuBar(const qelMenuBar&) = delete;
    qelMenuBar& operator=(const qelMenuBar&) = delete;

    // The platform menu handle that the window attaches.
    void* getHandle() const;

private:
    std::unique_ptr<Win32MenuBar> platformMenu;
};

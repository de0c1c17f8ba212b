#pragma once
// The platform half of a window's menu bar: one menu handle, made by the
// constructor and destroyed by the destructor. No window of the program
// draws a menu bar; the handle is what setMenuBar attaches.

class Win32MenuBar {
 public:
  Win32MenuBar();
  virtual ~Win32MenuBar();
  Win32MenuBar(const Win32MenuBar&) = delete;
  Win32MenuBar& operator=(const Win32MenuBar&) = delete;

  void* getHandle() const { return menuHandle; }
  // IsMenu: the handle is a live menu of this program.
  static int isMenu(const void* handle);

 private:
  void* menuHandle = nullptr;
};

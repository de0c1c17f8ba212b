#pragma once
// A dialog that runs a script inside its modal loop once it is open, so a
// benchmark times its components in a shown window with a back buffer.

#include <functional>

#include "ui/core/qelDialog.h"
#include "ui/core/win32/Win32Dispatcher.h"

class BenchDialog : public qelDialog {
public:
    void windowOpened(WindowEvent*) override {
        if (script) Win32Dispatcher::get().postCall(script);
    }
    std::function<void()> script;
};

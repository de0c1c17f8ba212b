#pragma once
// A drawable on an off-screen surface of its own at screen resolution: what a
// drawing is measured or made against when no window or printer stands
// behind it.

#include "ui/core/qelGraphics.h"

class Win32DeviceContext;

class qelMemoryGraphics : public qelGraphics {
public:
    qelMemoryGraphics(int width, int height);
    ~qelMemoryGraphics() override;
    // Whether the surface could be made (nothing is drawn without it).
    bool isReady() const { return context != nullptr; }

private:
    Win32DeviceContext* context;
};

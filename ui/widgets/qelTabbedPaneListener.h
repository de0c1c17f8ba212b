#pragma once
// Told when a tab bar's "+" button is pressed; answers a tab index.

class qelTabbedPaneListener {
public:
    virtual ~qelTabbedPaneListener() = default;
    virtual int tabRequested() = 0;
};

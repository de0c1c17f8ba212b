#pragma once
// Asked to show the administration card.

#include <cstdint>

class AdminPanelListener {
public:
    virtual ~AdminPanelListener() = default;
    virtual void showAdminPanel(int64_t sourceId) = 0;
};

#pragma once
// The wholesale edition's sale dashboard: the retail dashboard as it stands.

#include "app/shell/App_Dashboard_Pos.h"

class App_Dashboard_Wholesale : public App_Dashboard_Pos {
public:
    App_Dashboard_Wholesale();
    ~App_Dashboard_Wholesale() override;
};

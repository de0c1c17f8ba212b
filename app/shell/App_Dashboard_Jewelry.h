#pragma once
// The jewelry edition's sale dashboard: orders, repair orders, quotes and
// layaway, with the profile panel filling the space above the tool bar.

#include "app/shell/App_Dashboard_Pos.h"

class App_Dashboard_Jewelry : public App_Dashboard_Pos {
public:
    App_Dashboard_Jewelry();
    ~App_Dashboard_Jewelry() override;
};

#pragma once
// The title-rental edition's sale dashboard: orders, quotes and layaway,
// without the price and inventory checks.

#include "app/shell/App_Dashboard_Pos.h"

class App_Dashboard_TitleRental : public App_Dashboard_Pos {
public:
    App_Dashboard_TitleRental();
    ~App_Dashboard_TitleRental() override;
};

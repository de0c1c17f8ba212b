#include "app/shell/App_Dashboard_TitleRental.h"

App_Dashboard_TitleRental::App_Dashboard_TitleRental()
    : App_Dashboard_Pos({{u"New Order", 1001, u"new.gif", NewOrder},
                         {u"Edit Order", 1002, u"edit.gif", EditOrder},
                         {u"Select Order", 1004, u"select.gif", SelectOrder},
                         {u"Quote", 1005, u"quote.gif", Quote},
                         {u"Layaway", 1006, u"layaway.gif", Layaway}},
                        BandedLayout) {}

App_Dashboard_TitleRental::~App_Dashboard_TitleRental() = default;

#include "app/shell/App_Dashboard_Jewelry.h"

App_Dashboard_Jewelry::App_Dashboard_Jewelry()
    : App_Dashboard_Pos({{u"New Order", 1001, u"new.gif", NewOrder},
                         {u"Edit Order", 1002, u"edit.gif", EditOrder},
                         {u"Select Order", 1003, u"edit.gif", SelectOrder},
                         {u"Repair", 1004, u"repair.gif", Repair},
                         {u"Quote", 1005, u"quote.gif", Quote},
                         {u"Layaway", 1006, u"layaway.gif", Layaway}},
                        FullLayout) {}

App_Dashboard_Jewelry::~App_Dashboard_Jewelry() = default;

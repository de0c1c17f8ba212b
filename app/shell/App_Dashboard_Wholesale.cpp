#include "app/shell/App_Dashboard_Wholesale.h"

App_Dashboard_Wholesale::App_Dashboard_Wholesale() = default;

App_Dashboard_Wholesale::~App_Dashboard_Wholesale() = default;

#include "app/shell/CurrentUserRights.h"

#include "records/EmployeePermissions.h"

EmployeePermissions* getCurrentUserPermissions() { return &CurrentUserRights::get(); }

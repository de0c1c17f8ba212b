/*
 * Shares the current user's permissions and installs an administrator test that also requires a
 * user id, so the flag alone is not enough.
 */
#include "app/shell/CurrentUserRights.h"

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "records/EmployeePermissions.h"

EmployeePermissions* getCurrentUserPermissions() { return &CurrentUserRights::get(); }

void installRightsServices() {
    rightsServices().isAdministrator = [] {
        return !getApplication().getUserId().isEmpty() && getCurrentUserPermissions()->IsAdministrator != 0;
    };
}

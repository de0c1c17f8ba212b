#pragma once
// The rights of the logged-in user, as every screen tests them.

class EmployeePermissions;

// Valid until the next login; never freed by callers.
EmployeePermissions* getCurrentUserPermissions();

// Lets the layers below ask whether the logged-in user is an administrator.
void installRightsServices();

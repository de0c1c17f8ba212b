#pragma once
// The rights of the logged-in user, as every screen tests them.

class EmployeePermissions;

// Valid until the next login; never freed by callers.
EmployeePermissions* getCurrentUserPermissions();

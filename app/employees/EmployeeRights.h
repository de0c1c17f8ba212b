#pragma once
// The 22 rights of the employee editor's Permissions page, in the order
// they are listed and stored, and who may change them: only a holder of a
// right grants it, only an administrator changes "Is Administrator", and
// nobody changes their own rights.

#include "records/EmployeePermissions.h"

namespace EmployeeRights {

constexpr int count = 22;
// The column (and option key) and the label of right 0 to 21.
const char16_t* key(int index);
const char16_t* label(int index);
// The right's flag in the record.
int& flag(EmployeePermissions& rights, int index);
int held(const EmployeePermissions& rights, int index);

// Whether the current user (holding `user`, with the key userId) may store
// `wanted` for the employee with the key employeeId in place of `stored`;
// false with the reason.
bool mayChange(const EmployeePermissions& user, const qelString& userId, const qelString& employeeId,
               const EmployeePermissions& stored, const EmployeePermissions& wanted, qelString& message);

}  // namespace EmployeeRights

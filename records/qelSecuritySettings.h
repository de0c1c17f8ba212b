#pragma once
// The settings behind the login records: the built-in administrator
// password, the password a new employee gets when none is given, and the
// cost of the password hash. Each starts at its shipped value; the program
// may set them from its settings at start-up, tests may lower the cost.

#include <cstddef>

#include "foundation/qelString.h"

class qelIniFile;

class qelSecuritySettings {
public:
    static qelString defaultAdministratorPassword();
    static void setDefaultAdministratorPassword(const qelString& password);
    static qelString defaultEmployeePassword();
    static void setDefaultEmployeePassword(const qelString& password);

    // Argon2id passes and memory in bytes.
    static unsigned long long hashOpsLimit();
    static std::size_t hashMemLimit();
    // Values outside what the hash accepts are refused (false, unchanged).
    static bool setHashCost(unsigned long long opsLimit, std::size_t memLimit);

    // Reads section "Security" (DefaultAdministratorPassword,
    // DefaultEmployeePassword, PasswordHashOpsLimit, PasswordHashMemLimit);
    // absent keys keep their value. The two passwords are kept sealed like
    // the connection's: one typed in plain text is rewritten sealed into the
    // file at settingsPath.
    static void load(qelIniFile& settings, const qelString& settingsPath);
    // Back to the shipped values.
    static void reset();
};

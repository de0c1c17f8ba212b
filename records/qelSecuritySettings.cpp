/*
 * Keeps one process-wide set of login defaults and password hash cost, which the getters, the
 * setters, load and reset all share. load lays the settings file over the values in force: an
 * empty password is passed over, and the two cost numbers go through setHashCost as a pair. Call
 * load before the values are first needed, since the getters never read the file themselves.
 */
#include "records/qelSecuritySettings.h"

#include <sodium.h>

#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelIniFile.h"

namespace {

// The initializers are the shipped values. reset assigns a fresh Values, so a field added here
// needs its own initializer to be put back.
struct Values {
    qelString administrator = u"TORVE";
    qelString employee = u"quimbrel";
    unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    std::size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
};

Values& values() {
    static Values v;
    return v;
}

const char16_t* const kSection = u"Security";

}  // namespace

qelString qelSecuritySettings::defaultAdministratorPassword() { return values().administrator; }

void qelSecuritySettings::setDefaultAdministratorPassword(const qelString& password) {
    values().administrator = password;
}

qelString qelSecuritySettings::defaultEmployeePassword() { return values().employee; }

void qelSecuritySettings::setDefaultEmployeePassword(const qelString& password) { values().employee = password; }

unsigned long long qelSecuritySettings::hashOpsLimit() { return values().ops; }

std::size_t qelSecuritySettings::hashMemLimit() { return values().mem; }

// Both limits are checked before either is written, so a refused call never leaves a new pass
// count beside an old memory size.
bool qelSecuritySettings::setHashCost(unsigned long long opsLimit, std::size_t memLimit) {
    if (opsLimit < crypto_pwhash_OPSLIMIT_MIN || opsLimit > crypto_pwhash_OPSLIMIT_MAX ||
        memLimit < crypto_pwhash_MEMLIMIT_MIN || memLimit > crypto_pwhash_MEMLIMIT_MAX)
        return false;
    values().ops = opsLimit;
    values().mem = memLimit;
    return true;
}

void qelSecuritySettings::load(qelIniFile& settings, const qelString& settingsPath) {
    const qelString section(kSection);
    qelString administrator =
        qelConnectionSettings::readSecret(settings, section, u"DefaultAdministratorPassword", settingsPath);
    if (administrator.length() > 0) values().administrator = administrator;
    qelString employee = qelConnectionSettings::readSecret(settings, section, u"DefaultEmployeePassword", settingsPath);
    if (employee.length() > 0) values().employee = employee;
    // Both start from the cost in force, so a file that gives only one key passes the other's
    // current value on to setHashCost.
    int64_t ops = static_cast<int64_t>(values().ops), mem = static_cast<int64_t>(values().mem);
    qelString opsRefused, memRefused;
    const bool opsGiven = settings.getWhole(kSection, u"PasswordHashOpsLimit", ops, opsRefused);
    const bool memGiven = settings.getWhole(kSection, u"PasswordHashMemLimit", mem, memRefused);
    for (const qelString& refused : {opsRefused, memRefused})
        if (!refused.isEmpty()) getApplication().appendLog(refused + u"; the password hash keeps its cost");
    // One refused number drops the other too, even if that one was readable.
    if (!opsRefused.isEmpty() || !memRefused.isEmpty() || (!opsGiven && !memGiven)) return;
    // The sign is tested before the casts: -1 would turn into a huge unsigned number.
    if (ops > 0 && mem > 0) setHashCost(static_cast<unsigned long long>(ops), static_cast<std::size_t>(mem));
}

void qelSecuritySettings::reset() { values() = Values(); }

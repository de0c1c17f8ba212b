#include "foundation/qelConnectionSettings.h"

#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelCipher.h"
#include "foundation/qelIniFile.h"

namespace {

const char16_t* const typeSection = u"CONNECTIONTYPE";
const char16_t* const connectionSection = u"Connection";
const char16_t* const passwordKey = u"Password";

// A prefix no administrator types, then the cipher text of the check text
// followed by the password.
const char16_t* const protectionMarker = u"\u2042pw1:";
const char16_t* const checkText = u"qelpw:";

bool isYes(const qelString& value) { return value.equalsNoCaseCStr(u"Y") || value.equalsNoCaseCStr(u"true"); }

qelString valueOrDefault(const qelString& value, const qelString& fallback) {
    return value.length() > 0 ? value : fallback;
}

// Cipher text is Base64 of whole 16-byte blocks.
bool looksLikeCipherText(const qelString& text) {
    if (text.length() == 0 || text.length() % 4 != 0) return false;
    int padding = 0;
    for (int i = 0; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        bool alphabet = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                        c == u'+' || c == u'/';
        if (c == u'=' && i >= text.length() - 2) {
            ++padding;
            continue;
        }
        if (!alphabet || padding > 0) return false;
    }
    return (text.length() / 4 * 3 - padding) % 16 == 0;
}

}  // namespace

qelString qelConnectionSettings::getDefaultDatabaseName() {
    return qelApplication::getApplicationFolder() + qelString(u"/") + App_Software::getInstance().getEditionName() +
           qelString(u".db");
}

bool qelConnectionSettings::isProtected(const qelString& stored) { return stored.startsWith(protectionMarker, true); }

qelString qelConnectionSettings::protectPassword(const qelString& password) {
    if (password.length() == 0) return qelString();
    qelString cipher = qelString(checkText) + password;
    encryptText(cipher);
    return qelString(protectionMarker) + cipher;
}

qelString qelConnectionSettings::unprotectPassword(const qelString& stored) {
    if (!isProtected(stored)) return stored;
    qelString cipher = stored.mid(qelString(protectionMarker).length(), -1);
    if (!looksLikeCipherText(cipher)) return qelString();
    decryptText(cipher);
    if (!cipher.startsWith(checkText, true)) return qelString();
    return cipher.mid(qelString(checkText).length(), -1);
}

void qelConnectionSettings::setPassword(qelIniFile& file, const qelString& password) {
    file.setValue(qelString(connectionSection), qelString(passwordKey), protectPassword(password));
}

void qelConnectionSettings::read(const qelString& settingsPath, qelString& databaseName, qelString& provider,
                                 qelString& server, qelString& port, qelString& userName, qelString& password,
                                 int& windowsAuthentication, qelString& sqlDialect, int& rebuildDatabase) {
    qelString defaultName = getDefaultDatabaseName();
    qelIniFile file;
    if (!file.load(settingsPath)) {
        windowsAuthentication = 0;
        rebuildDatabase = 0;
        return;
    }
    qelString type(typeSection), connection(connectionSection);
    sqlDialect = file.getValue(type, qelString(u"SqlDialect"));
    rebuildDatabase = isYes(file.getValue(type, qelString(u"RebuildDatabase"))) ? 1 : 0;
    databaseName = valueOrDefault(file.getValue(connection, qelString(u"DatabaseName")), defaultName);
    provider = valueOrDefault(file.getValue(connection, qelString(u"Provider")), qelString(u"{SQL Server}"));
    server = valueOrDefault(file.getValue(connection, qelString(u"Server")), qelString(u"127.0.0.1"));
    port = file.getValue(connection, qelString(u"Port"));
    windowsAuthentication = isYes(file.getValue(connection, qelString(u"WindowsAuthentication"))) ? 1 : 0;
    userName = file.getValue(connection, qelString(u"UserName"));
    qelString stored = file.getValue(connection, qelString(passwordKey));
    password = unprotectPassword(stored);
    if (password.length() > 0 && !isProtected(stored)) {
        // A password typed by hand does not stay in the file in plain text.
        setPassword(file, password);
        if (file.rewrite())
            getApplication().appendLog(settingsPath + qelString(u": the server password is now stored protected"));
    }
}

void qelConnectionSettings::saveRebuildFlag(const qelString& settingsPath, int rebuild) {
    qelIniFile file;
    if (!file.load(settingsPath)) return;
    file.setValue(qelString(typeSection), qelString(u"RebuildDatabase"), qelString(rebuild ? u"Y" : u"N"));
    file.rewrite();
}

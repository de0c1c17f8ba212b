/*
 * Turns the settings file into connection values, fills in defaults for some empty ones and keeps
 * secrets sealed in it. A stored secret has one of three forms, told apart by its prefix: current,
 * older or plain. Reading goes through readSecret, which unprotects the value and, when it was
 * plain or older, seals it anew and rewrites the file, so a read can also write. setSecret changes
 * just the loaded qelIniFile; the rewrite is a separate step. A marked secret that does not open
 * comes out as empty text.
 */
#include "foundation/qelConnectionSettings.h"

#include "foundation/App_Software.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelApplication.h"
#include "foundation/qelCipher.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelSettingsKey.h"

namespace {

const char16_t* const typeSection = u"CONNECTIONTYPE";
const char16_t* const connectionSection = u"Connection";
const char16_t* const passwordKey = u"Password";

// A prefix no administrator types, then the sealed password (the key of this
// machine, authenticated encryption).
const char16_t* const protectionMarker = u"\u2042pw2:";
// The older form: the marker, then the cipher text of the check text followed
// by the password. Still read; rewritten in the current form.
const char16_t* const olderMarker = u"\u2042pw1:";
const char16_t* const checkText = u"qelpw:";

// Other text, an empty value included, means no.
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
        // An = counts as padding in the last two places only, and once one was seen no letter may
        // follow.
        if (c == u'=' && i >= text.length() - 2) {
            ++padding;
            continue;
        }
        if (!alphabet || padding > 0) return false;
    }
    // Four characters hold three bytes, less the padding: 24 characters ending in == give 18 - 2 =
    // 16, one whole block, and pass; 24 without padding give 18 and fail.
    return (text.length() / 4 * 3 - padding) % 16 == 0;
}

}  // namespace

qelString qelConnectionSettings::getDefaultDatabaseName() {
    return qelApplication::getApplicationFolder() + qelString(u"/") + App_Software::getInstance().getEditionName() +
           qelString(u".db");
}

bool qelConnectionSettings::isProtected(const qelString& stored) {
    return stored.startsWith(protectionMarker, true) || stored.startsWith(olderMarker, true);
}

bool qelConnectionSettings::isCurrentForm(const qelString& stored) { return stored.startsWith(protectionMarker, true); }

qelString qelConnectionSettings::protectPassword(const qelString& password) {
    qelString sealed;
    // An empty result has two causes, an empty password or a failed seal; setSecret tells them
    // apart by the length of the secret it was given.
    if (password.length() == 0 || !qelSettingsKey::seal(password, sealed)) return qelString();
    return qelString(protectionMarker) + sealed;
}

qelString qelConnectionSettings::unprotectPassword(const qelString& stored) {
    if (!isProtected(stored)) return stored;
    if (isCurrentForm(stored)) {
        qelString plain;
        return qelSettingsKey::open(stored.mid(qelString(protectionMarker).length(), -1), plain) ? plain : qelString();
    }
    qelString cipher = stored.mid(qelString(olderMarker).length(), -1);
    if (!looksLikeCipherText(cipher)) return qelString();
    decryptText(cipher);
    // The check text stands before the password in the older form, so decrypted text that lacks it
    // is not taken for a password.
    if (!cipher.startsWith(checkText, true)) return qelString();
    return cipher.mid(qelString(checkText).length(), -1);
}

void qelConnectionSettings::setPassword(qelIniFile& file, const qelString& password) {
    setSecret(file, qelString(passwordKey), password);
}

bool qelConnectionSettings::setSecret(qelIniFile& file, const qelString& key, const qelString& secret) {
    return setSecret(file, qelString(connectionSection), key, secret);
}

bool qelConnectionSettings::setSecret(qelIniFile& file, const qelString& section, const qelString& key,
                                      const qelString& secret) {
    qelString sealed = protectPassword(secret);
    // An empty secret is stored as an empty value; one that has text but no sealed form stops
    // here, so it is not written in plain text and the old value stays.
    if (secret.length() > 0 && sealed.length() == 0) return false;
    return file.setValue(section, key, sealed);
}

qelString qelConnectionSettings::readSecret(qelIniFile& file, const qelString& key, const qelString& settingsPath) {
    return readSecret(file, qelString(connectionSection), key, settingsPath);
}

qelString qelConnectionSettings::readSecret(qelIniFile& file, const qelString& section, const qelString& key,
                                            const qelString& settingsPath) {
    qelString stored = file.getValue(section, key);
    qelString secret = unprotectPassword(stored);
    // An empty secret returns before any write, so a marked value that does not open stays in the
    // file as it is.
    if (secret.length() == 0 || isCurrentForm(stored)) return secret;
    // A value typed by hand, or one in the older form, is stored anew sealed.
    if (setSecret(file, section, key, secret) && file.rewrite()) {
        getApplication().appendLog(settingsPath + qelString(u": ") + key + qelString(u" is now stored protected"));
    } else {
        getApplication().appendLog(settingsPath + qelString(u": ") + key + qelString(u" could not be stored protected"));
    }
    // The caller gets the secret whether or not the rewrite worked; the log line tells which.
    return secret;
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
    // The driver of the dialect when none is named; SQL Server is reached
    // through FreeTDS here.
    qelString driver(sqlDialect.equalsNoCaseCStr(u"MARIADB") ? u"MariaDB Unicode" : u"FreeTDS");
    provider = valueOrDefault(file.getValue(connection, qelString(u"Provider")), driver);
    server = valueOrDefault(file.getValue(connection, qelString(u"Server")), qelString(u"127.0.0.1"));
    port = file.getValue(connection, qelString(u"Port"));
    windowsAuthentication = isYes(file.getValue(connection, qelString(u"WindowsAuthentication"))) ? 1 : 0;
    userName = file.getValue(connection, qelString(u"UserName"));
    password = readSecret(file, qelString(passwordKey), settingsPath);
}

void qelConnectionSettings::saveRebuildFlag(const qelString& settingsPath, int rebuild) {
    qelIniFile file;
    if (!file.load(settingsPath)) return;
    file.setValue(qelString(typeSection), qelString(u"RebuildDatabase"), qelString(rebuild ? u"Y" : u"N"));
    file.rewrite();
}

bool qelConnectionSettings::portNumber(const qelString& text, int& port, qelString& reason) {
    qelString trimmed = text;
    // trim changes the copy itself, so blanks alone count as empty and the number below is read
    // without outer blanks.
    if (trimmed.trim().isEmpty()) {
        port = 0;
        return true;
    }
    int64_t number = 0;
    if (!qelAmountText::readWhole(trimmed, number, reason)) {
        reason = u"the port " + reason;
        return false;
    }
    // A typed 0 is refused, although empty text gives 0; 70000 is a whole number but fails here.
    // On failure port keeps its old value.
    if (number < 1 || number > 65535) {
        reason = u"the port " + trimmed + u" is not from 1 to 65535";
        return false;
    }
    port = static_cast<int>(number);
    return true;
}

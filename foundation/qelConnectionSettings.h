#pragma once
// The edition's connection settings file: database kind, connection values
// and the rebuild request (sections "CONNECTIONTYPE" and "Connection").

#include "foundation/qelString.h"

class qelIniFile;

class qelConnectionSettings {
public:
    // Reads the settings file. When it cannot be read both flags become 0 and
    // the texts keep what the caller passed. The password comes back in plain
    // text; a hand-typed one is rewritten in the protected form.
    static void read(const qelString& settingsPath, qelString& databaseName, qelString& provider,
                     qelString& server, qelString& port, qelString& userName, qelString& password,
                     int& windowsAuthentication, qelString& sqlDialect, int& rebuildDatabase);

    // Writes "RebuildDatabase" as "Y" or "N" and rewrites the file; does
    // nothing when the file cannot be read.
    static void saveRebuildFlag(const qelString& settingsPath, int rebuild);
    // The port of a connection's text: empty is 0 (the driver's own);
    // false with the reason when it is not a whole number from 1 to 65535.
    static bool portNumber(const qelString& text, int& port, qelString& reason);

    // Sets "Password" of section "Connection" in the protected form (the file
    // is not written; the caller rewrites or saves it).
    static void setPassword(qelIniFile& file, const qelString& password);

    // Sets a secret of a section ("Connection" when none is named) in the
    // protected form; false (nothing changed) when it cannot be protected.
    static bool setSecret(qelIniFile& file, const qelString& key, const qelString& secret);
    static bool setSecret(qelIniFile& file, const qelString& section, const qelString& key, const qelString& secret);
    // The plain secret of a key of a section ("Connection" when none is
    // named). One typed by hand or kept in the older protected form is
    // rewritten in the current form.
    static qelString readSecret(qelIniFile& file, const qelString& key, const qelString& settingsPath);
    static qelString readSecret(qelIniFile& file, const qelString& section, const qelString& key,
                                const qelString& settingsPath);

    // The protected form of a password: the marker, then the text sealed
    // under this installation's settings key. Empty when it cannot be sealed.
    static qelString protectPassword(const qelString& password);
    // The password of a stored value: a value without the marker is taken as
    // typed; a marked value that does not open gives an empty password.
    static qelString unprotectPassword(const qelString& stored);
    // Either protected form (the current one or the older cipher form).
    static bool isProtected(const qelString& stored);
    static bool isCurrentForm(const qelString& stored);

    // Application folder + edition name + ".db".
    static qelString getDefaultDatabaseName();
};

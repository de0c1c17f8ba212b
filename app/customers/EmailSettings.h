#pragma once
// The installation's one set of e-mail account settings, kept in
// "emailsetup.dat" of the data folder: one fixed record of 2764 bytes of
// UTF-16LE text fields, each ending with a NUL unit inside its slot, and two
// "Y"/"N" units. The password in it is sealed with the settings key of this
// installation and must fit its slot; the file is mode 0600.

#include "foundation/qelString.h"

struct EmailSettingsRecord {
    static constexpr int fileSize = 2764;

    qelString fromAddress;
    qelString smtpHost;
    qelString smtpPort;
    qelString accountAddress;
    // The plain password in memory; sealed in the file.
    qelString password;
    qelString mailClientProfile;
    qelString useMailClient{u"N"};
    qelString useSsl{u"N"};

    // The file's bytes from the record, the password already in its sealed
    // form; false when a field does not fit its slot (message says which).
    bool encode(const qelString& storedPassword, unsigned char* bytes, qelString& message) const;
    // The record from the file's bytes; every field is read only up to the
    // end of its slot. The password is left as stored.
    void decode(const unsigned char* bytes);
};

qelString emailSettingsPath();
// Reads the settings and opens the password; false when there is no
// readable file (or its password cannot be opened here, message tells).
bool loadEmailSettings(EmailSettingsRecord& settings);
bool loadEmailSettings(EmailSettingsRecord& settings, qelString& message);
// Seals the password and writes the whole file anew (mode 0600); false with
// the reason.
bool saveEmailSettings(const EmailSettingsRecord& settings, qelString& message);

// The text every send shows when there are no stored settings.
inline const char16_t* const kEmailNotSetUp = u"E-mail is not set up";

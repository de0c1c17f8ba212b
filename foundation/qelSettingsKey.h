#pragma once
// The key that seals the secrets of this machine's settings files: 32 random
// bytes in a key file of the application folder (mode 0600), made at first
// need. Sealing is AES-256-GCM with a fresh random nonce, so a sealed text
// can neither be read nor changed without the key.

#include "foundation/qelString.h"

class qelSettingsKey {
public:
    enum State { Missing = 0, Loaded = 1, Damaged = -1 };

    static qelString fileName() { return qelString(u"qelSettings.key"); }
    // The key file of the application folder (the data folder once set).
    static qelString filePath();
    // Whether the key file is absent, holds a key, or exists and cannot be
    // read or is malformed (then message tells which file and what to do).
    static State check(qelString& message);

    // The sealed form of plain: Base64 of nonce, cipher text and tag. Makes
    // the key file when there is none. False (sealed empty) when no key can
    // be had: a damaged key file is never replaced.
    static bool seal(const qelString& plain, qelString& sealed);
    // False when the text does not open under this key (damaged, changed, or
    // sealed on another machine).
    static bool open(const qelString& sealed, qelString& plain);
};

#pragma once
// The cipher of stored protected texts: AES-128 on each 16-byte block of the
// text's UTF-8 bytes (zero-filled, no chaining), written as Base64.

#include <cstdint>
#include <string>

#include "foundation/qelString.h"

// One AES key schedule (FIPS-197); keys of 128, 192 or 256 bits.
class AesContext {
public:
    // 0 on success; 1 for any other key size, which leaves the context unusable.
    int setKey(const uint8_t* key, int bits);
    void encryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    void decryptBlock(const uint8_t in[16], uint8_t out[16]) const;

private:
    int rounds = 0;
    uint32_t roundKeys[60] = {};
};

// A key of the cipher: 16 bytes.
struct qelCipherKey {
    uint8_t bytes[16] = {};

    // The key built into the program, and the one in use.
    static qelCipherKey builtIn();
    static qelCipherKey active();
    // A new key from the system's random source; false when none can be had.
    static bool random(qelCipherKey& key);
    // The form of the key file: 32 hexadecimal digits.
    std::string hexDigits() const;
    bool operator==(const qelCipherKey& other) const;
    // Tells the key without giving it away: the cipher text of a fixed text.
    qelString checkValue() const;
};

class StringCipher {
public:
    // Under the key in use, or under the given one.
    StringCipher();
    explicit StringCipher(const qelCipherKey& key);
    void encrypt(std::string& out, const std::u16string& plain) const;
    void decrypt(std::u16string& out, const std::string& cipherText) const;
    // The text's cipher text and back, as encryptText and decryptText do.
    qelString encrypted(const qelString& plain) const;
    qelString decrypted(const qelString& cipherText) const;

private:
    qelCipherKey key;
};

// The longest cipher text of a text of so many UTF-16 code units (three
// UTF-8 bytes each at the most), for the width of the column that keeps it.
int cipherTextLength(int characters);

// Replace the text by its cipher text (or plain text) and return a copy of the new value.
qelString encryptText(qelString& text);
qelString decryptText(qelString& text);

// The key file of the application folder: 32 hexadecimal digits.
qelString cipherKeyFileName();
// 1 when the file held a key, 0 when it is missing or empty, -1 when it exists
// but cannot be read or holds no valid key; in the last two cases the key in
// use stays (the caller decides whether to go on).
int loadCipherKey(const qelString& path);
// As loadCipherKey, into key instead of the key in use.
int readCipherKeyFile(const qelString& path, qelCipherKey& key);
// Back to the built-in key.
void resetCipherKey();
// The key in use from now on.
void useCipherKey(const qelCipherKey& key);
// Whether the key in use is the built-in one.
bool cipherKeyIsBuiltIn();
// Writes the key file (mode 0600) in the place of whatever stands at path
// once it is complete; false when it cannot be written.
bool writeCipherKeyFile(const qelString& path, const qelCipherKey& key);

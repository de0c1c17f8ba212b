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

class StringCipher {
public:
    void encrypt(std::string& out, const std::u16string& plain) const;
    void decrypt(std::u16string& out, const std::string& cipherText) const;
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
// Back to the built-in key.
void resetCipherKey();

/*
 * Turns a bearer number into the keyed hash it is stored and looked up by. of() makes one pass
 * under the active key or, once setLayered(true) was called, a pass under the built-in key and
 * then one under the active key. Both go through hashUnder(), which has deriveKey() make the HMAC
 * key from the cipher key. A stored hash is found again only while the cipher key, the derivation
 * label and the form are those it was made with.
 */
#include "records/KeyedLookupHash.h"

#include <string>

#include "foundation/qelCipher.h"
#include "foundation/qelCryptoLibrary.h"

namespace {

bool& layeredForm() {
    static bool layered = false;
    return layered;
}

// The hash key follows a cipher key: a fixed label run through the cipher,
// then through SHA-256, so that the key itself is never copied out.
void deriveKey(const qelSodiumFunctions& sodium, const qelCipherKey& cipherKey,
               unsigned char key[crypto_auth_hmacsha256_KEYBYTES]) {
    std::string bytes = StringCipher(cipherKey).encrypted(u"lookup-hash-key-v1").toUtf8();
    sodium.crypto_hash_sha256(key, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    sodium.sodium_memzero(bytes.data(), bytes.size());
}

// An empty text and an unavailable sodium library both give an empty result, so an empty result is
// not a hash to search by. In the layered form an empty inner hash stays empty.
qelString hashUnder(const qelCipherKey& cipherKey, const qelString& text) {
    const qelSodiumFunctions* sodium = text.isEmpty() ? nullptr : qelSodiumLibrary();
    if (!sodium) return qelString();
    unsigned char key[crypto_auth_hmacsha256_KEYBYTES];
    deriveKey(*sodium, cipherKey, key);
    std::string message = text.toUtf8();
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    sodium->crypto_auth_hmacsha256_init(&state, key, sizeof key);
    sodium->crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
    sodium->crypto_auth_hmacsha256_final(&state, mac);
    sodium->sodium_memzero(key, sizeof key);
    sodium->sodium_memzero(message.data(), message.size());
    // The 32 bytes of the MAC make 64 digits, and sodium_bin2hex writes a terminating zero after
    // them: 65 characters.
    char hex[crypto_auth_hmacsha256_BYTES * 2 + 1];
    sodium->sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
    return qelString::fromUtf8(hex);
}

}  // namespace

qelString KeyedLookupHash::of(const qelString& text) {
    if (!layeredForm()) return hashUnder(qelCipherKey::active(), text);
    return layered(hashUnder(qelCipherKey::builtIn(), text), qelCipherKey::active());
}

qelString KeyedLookupHash::layered(const qelString& builtInHash, const qelCipherKey& key) {
    return hashUnder(key, builtInHash);
}

void KeyedLookupHash::setLayered(bool layered) { layeredForm() = layered; }

bool KeyedLookupHash::isLayered() { return layeredForm(); }

qelString KeyedLookupHash::lastFour(const qelString& number) {
    // A number of four characters or fewer shows only half of itself.
    const int length = number.length();
    // "12345678" gives "5678", a number of four characters its last 2, one of three its last 1,
    // and a single character nothing.
    return number.right(length > 4 ? 4 : length / 2);
}

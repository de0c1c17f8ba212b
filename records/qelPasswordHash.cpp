#include "records/qelPasswordHash.h"

#include <cwctype>
#include <mutex>
#include <string>

#include "foundation/qelCipher.h"
#include "foundation/qelCryptoLibrary.h"
#include "records/qelSecuritySettings.h"

namespace {


// The hash that verifyNothing checks against, made at the current cost.
struct DecoyHash {
    std::string hash;
    unsigned long long ops = 0;
    std::size_t mem = 0;
};

}  // namespace

qelString qelPasswordHash::fold(const qelString& password) {
    qelString folded = password;
    for (int i = 0; i < folded.length(); ++i) {
        char16_t c = folded.charAt(i);
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        folded.setCharAt(i, static_cast<char16_t>(std::towlower(static_cast<wint_t>(c))));
    }
    return folded;
}

bool qelPasswordHash::make(const qelString& password, qelString& hash) {
    const qelSodiumFunctions* sodium = qelSodiumLibrary();
    if (!sodium) return false;
    std::string plain = fold(password).toUtf8();
    char out[crypto_pwhash_STRBYTES];
    int result = sodium->crypto_pwhash_str(out, plain.data(), plain.size(), qelSecuritySettings::hashOpsLimit(),
                                   qelSecuritySettings::hashMemLimit());
    sodium->sodium_memzero(plain.data(), plain.size());
    if (result != 0) return false;
    hash = qelString::fromUtf8(out);
    return true;
}

bool qelPasswordHash::verify(const qelString& hash, const qelString& password) {
    if (hash.length() == 0 || hash.length() >= static_cast<int>(crypto_pwhash_STRBYTES)) return false;
    const qelSodiumFunctions* sodium = qelSodiumLibrary();
    if (!sodium) return false;
    std::string encoded = hash.toUtf8();
    std::string plain = fold(password).toUtf8();
    int result = sodium->crypto_pwhash_str_verify(encoded.c_str(), plain.data(), plain.size());
    sodium->sodium_memzero(plain.data(), plain.size());
    return result == 0;
}

bool qelPasswordHash::needsRehash(const qelString& hash) {
    const qelSodiumFunctions* sodium = qelSodiumLibrary();
    if (!sodium) return false;
    const std::string encoded = hash.toUtf8();
    return sodium->crypto_pwhash_str_needs_rehash(encoded.c_str(), qelSecuritySettings::hashOpsLimit(),
                                          qelSecuritySettings::hashMemLimit()) != 0;
}

void qelPasswordHash::verifyNothing(const qelString& password) {
    static std::mutex lock;
    static DecoyHash decoy;
    std::string hash;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (decoy.hash.empty() || decoy.ops != qelSecuritySettings::hashOpsLimit() ||
            decoy.mem != qelSecuritySettings::hashMemLimit()) {
            // Making the decoy costs what a verify costs: it takes the
            // verify's place, so the first miss is no slower than the next.
            unsigned char noise[32];
            const qelSodiumFunctions* sodium = qelSodiumLibrary();
            if (!sodium) return;
            sodium->randombytes_buf(noise, sizeof noise);
            char text[2 * sizeof noise + 1];
            sodium->sodium_bin2hex(text, sizeof text, noise, sizeof noise);
            qelString made;
            if (!make(qelString::fromUtf8(text), made)) return;
            decoy = {made.toUtf8(), qelSecuritySettings::hashOpsLimit(), qelSecuritySettings::hashMemLimit()};
            return;
        }
        hash = decoy.hash;
    }
    verify(qelString::fromUtf8(hash), password);
}

bool qelPasswordHash::sameFolded(const qelString& a, const qelString& b) {
    std::string x = fold(a).toUtf8(), y = fold(b).toUtf8();
    unsigned char dx[SHA256_DIGEST_LENGTH], dy[SHA256_DIGEST_LENGTH];
    const qelCryptoFunctions* crypto = qelCryptoLibrary();
    if (!crypto) return false;
    crypto->SHA256(reinterpret_cast<const unsigned char*>(x.data()), x.size(), dx);
    crypto->SHA256(reinterpret_cast<const unsigned char*>(y.data()), y.size(), dy);
    return crypto->CRYPTO_memcmp(dx, dy, sizeof dx) == 0;
}

bool qelPasswordHash::matchesOldForm(const qelString& cipherText, const qelString& typed) {
    qelString plain = cipherText;
    decryptText(plain);
    verifyNothing(typed);
    return plain.length() > 0 && sameFolded(plain, typed);
}

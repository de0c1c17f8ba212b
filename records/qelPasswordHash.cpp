/*
 * Makes and checks Argon2id password strings through libsodium, folding letter case first on both
 * paths, so that verify accepts what make stored whatever case is typed. The cost travels inside
 * the encoded string: costOf reads it back, and verifyNothing spends the same cost on a decoy when
 * there is no real hash to check. The decoy is the one shared state and is read and replaced under
 * its lock. The library tables can be null; checks then answer false and no hash is made.
 */
#include "records/qelPasswordHash.h"

#include <cwctype>
#include <mutex>
#include <string>

#include "foundation/qelCipher.h"
#include "foundation/qelCryptoLibrary.h"
#include "records/qelSecuritySettings.h"

namespace {


// The hash that verifyNothing checks against, and the cost it was made at.
struct DecoyHash {
    // Empty until a first decoy has been made; verifyNothing takes emptiness as the sign to make
    // one.
    std::string hash;
    qelPasswordHash::Cost cost;
};

// Held while a decoy is made too, so a second miss at the same cost waits for that decoy instead
// of making its own.
std::mutex decoyLock;
DecoyHash decoy;

bool makeAt(const qelString& password, qelPasswordHash::Cost cost, qelString& hash) {
    const qelSodiumFunctions* sodium = qelSodiumLibrary();
    if (!sodium) return false;
    std::string plain = qelPasswordHash::fold(password).toUtf8();
    char out[crypto_pwhash_STRBYTES];
    int result = sodium->crypto_pwhash_str(out, plain.data(), plain.size(), cost.ops, cost.mem);
    // Wiped before the result is looked at, so that a failed hash passes through the wipe as well.
    sodium->sodium_memzero(plain.data(), plain.size());
    if (result != 0) return false;
    hash = qelString::fromUtf8(out);
    return true;
}

// The number after "<name>=" in the parameters "m=65536,t=2,p=1".
bool parameter(const std::string& parameters, const char* name, unsigned long long& value) {
    const std::string key = std::string(name) + "=";
    size_t at = parameters.find(key);
    // The name must open the list or follow a comma: in "m=65536,t=2,p=1" the key "t=" is found at
    // 8, right after the comma at 7.
    if (at == std::string::npos || (at > 0 && parameters[at - 1] != ',')) return false;
    at += key.size();
    // At most 12 digits are taken, which keeps stoull in range; a thirteenth then stands where a
    // comma must and the text is refused.
    size_t end = at;
    while (end < parameters.size() && parameters[end] >= '0' && parameters[end] <= '9' && end - at < 12) ++end;
    if (end == at || (end < parameters.size() && parameters[end] != ',')) return false;
    value = std::stoull(parameters.substr(at, end - at));
    return true;
}

}  // namespace

qelPasswordHash::Cost qelPasswordHash::currentCost() {
    return {qelSecuritySettings::hashOpsLimit(), qelSecuritySettings::hashMemLimit()};
}

bool qelPasswordHash::costOf(const qelString& hash, Cost& cost) {
    // $argon2id$v=19$m=<KiB>,t=<ops>,p=1$<salt>$<hash>
    const std::string text = hash.toUtf8();
    const std::string head = "$argon2id$v=19$";
    if (text.compare(0, head.size(), head) != 0) return false;
    const size_t end = text.find('$', head.size());
    if (end == std::string::npos) return false;
    const std::string parameters = text.substr(head.size(), end - head.size());
    unsigned long long kib = 0, ops = 0;
    if (!parameter(parameters, "m", kib) || !parameter(parameters, "t", ops) || ops == 0 || kib == 0) return false;
    // The string gives memory in KiB and Cost holds bytes: m=65536 becomes 67108864. Zeros were
    // refused above, since verifyNothing reads a zero as no cost given.
    cost = {ops, static_cast<std::size_t>(kib) * 1024u};
    return true;
}

qelString qelPasswordHash::fold(const qelString& password) {
    qelString folded = password;
    for (int i = 0; i < folded.length(); ++i) {
        char16_t c = folded.charAt(i);
        // Halves of a surrogate pair stay as they are, because towlower is given one UTF-16 unit
        // at a time. Stored hashes depend on this folding: changing it leaves those unmatched
        // whose folded text comes out different.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        folded.setCharAt(i, static_cast<char16_t>(std::towlower(static_cast<wint_t>(c))));
    }
    return folded;
}

bool qelPasswordHash::make(const qelString& password, qelString& hash) {
    return makeAt(password, currentCost(), hash);
}

bool qelPasswordHash::verify(const qelString& hash, const qelString& password) {
    // crypto_pwhash_STRBYTES counts the closing zero, so an encoded string is always shorter than
    // it.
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

void qelPasswordHash::verifyNothing(const qelString& password, Cost cost) {
    if (cost.ops == 0 || cost.mem == 0) cost = currentCost();
    std::string hash;
    {
        std::lock_guard<std::mutex> guard(decoyLock);
        if (decoy.hash.empty() || !(decoy.cost == cost)) {
            // Making the decoy costs what a verify costs: it takes the
            // verify's place, so the first miss is no slower than the next.
            unsigned char noise[32];
            const qelSodiumFunctions* sodium = qelSodiumLibrary();
            if (!sodium) return;
            sodium->randombytes_buf(noise, sizeof noise);
            char text[2 * sizeof noise + 1];
            sodium->sodium_bin2hex(text, sizeof text, noise, sizeof noise);
            qelString made;
            if (!makeAt(qelString::fromUtf8(text), cost, made)) return;
            decoy = {made.toUtf8(), cost};
            return;
        }
        // Copied out so that the slow check below runs after the lock is released.
        hash = decoy.hash;
    }
    verify(qelString::fromUtf8(hash), password);
}

qelPasswordHash::Cost qelPasswordHash::decoyCost() {
    std::lock_guard<std::mutex> guard(decoyLock);
    return decoy.cost;
}

bool qelPasswordHash::sameFolded(const qelString& a, const qelString& b) {
    std::string x = fold(a).toUtf8(), y = fold(b).toUtf8();
    // Digests have one length whatever the texts' lengths, so the comparison always covers the
    // same number of bytes.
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
    // Without the length check, an empty stored text would match an empty typed one.
    return plain.length() > 0 && sameFolded(plain, typed);
}

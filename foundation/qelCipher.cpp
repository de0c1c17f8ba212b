#include "foundation/qelCipher.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "foundation/qelCryptoLibrary.h"
#include "foundation/qelEncoding.h"
#include "foundation/qelFile.h"

namespace {

// The built-in key; a build may give another one as 16 comma-separated byte values.
#ifndef QEL_CIPHER_DEFAULT_KEY
#define QEL_CIPHER_DEFAULT_KEY 0x51, 0x6F, 0x50, 0x6F, 0x73, 0x53, 0x74, 0x6F, 0x72, 0x65, 0x64, 0x54, 0x65, 0x78, 0x74, 0x31
#endif
constexpr uint8_t defaultKey[16] = {QEL_CIPHER_DEFAULT_KEY};

struct ActiveKey {
    uint8_t bytes[16];
    ActiveKey() { std::memcpy(bytes, defaultKey, sizeof bytes); }
    ~ActiveKey() { std::memset(bytes, 0, sizeof bytes); }
};

ActiveKey& activeKey() {
    static ActiveKey key;
    return key;
}

// S-boxes and round constants, computed once from the field GF(2^8).
struct AesTables {
    uint8_t sbox[256];
    uint8_t inverse[256];
    uint8_t rcon[15];

    AesTables() {
        uint8_t p = 1, q = 1;
        sbox[0] = 0x63;
        do {
            p = static_cast<uint8_t>(p ^ (p << 1) ^ (p & 0x80 ? 0x1B : 0));  // p * 3
            q ^= static_cast<uint8_t>(q << 1);                                // q / 3
            q ^= static_cast<uint8_t>(q << 2);
            q ^= static_cast<uint8_t>(q << 4);
            if (q & 0x80) q ^= 0x09;
            const uint8_t x = static_cast<uint8_t>(q ^ rotl(q, 1) ^ rotl(q, 2) ^ rotl(q, 3) ^ rotl(q, 4));
            sbox[p] = static_cast<uint8_t>(x ^ 0x63);
        } while (p != 1);
        for (int i = 0; i < 256; ++i) inverse[sbox[i]] = static_cast<uint8_t>(i);
        uint8_t r = 1;
        for (uint8_t& c : rcon) {
            c = r;
            r = xtime(r);
        }
    }
    static uint8_t rotl(uint8_t v, int s) { return static_cast<uint8_t>((v << s) | (v >> (8 - s))); }
    static uint8_t xtime(uint8_t v) { return static_cast<uint8_t>((v << 1) ^ (v & 0x80 ? 0x1B : 0)); }
};

const AesTables& tables() {
    static const AesTables built;
    return built;
}

uint8_t multiply(uint8_t a, uint8_t b) {
    uint8_t result = 0;
    while (b) {
        if (b & 1) result ^= a;
        a = AesTables::xtime(a);
        b >>= 1;
    }
    return result;
}

uint32_t subWord(uint32_t w) {
    const uint8_t* s = tables().sbox;
    return (uint32_t(s[w >> 24]) << 24) | (uint32_t(s[(w >> 16) & 0xFF]) << 16) | (uint32_t(s[(w >> 8) & 0xFF]) << 8) |
           s[w & 0xFF];
}

void addRoundKey(uint8_t state[16], const uint32_t* keys) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) state[4 * c + r] ^= static_cast<uint8_t>(keys[c] >> (24 - 8 * r));
}

void substitute(uint8_t state[16], const uint8_t* box) {
    for (int i = 0; i < 16; ++i) state[i] = box[state[i]];
}

// Row r moves left by r columns (right when undoing).
void shiftRows(uint8_t state[16], bool inverse) {
    uint8_t copy[16];
    std::memcpy(copy, state, 16);
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const int from = inverse ? (c - r + 4) % 4 : (c + r) % 4;
            state[4 * c + r] = copy[4 * from + r];
        }
}

void mixColumns(uint8_t state[16], bool inverse) {
    static const uint8_t forward[4] = {2, 3, 1, 1};
    static const uint8_t backward[4] = {14, 11, 13, 9};
    const uint8_t* m = inverse ? backward : forward;
    for (int c = 0; c < 4; ++c) {
        uint8_t* col = state + 4 * c;
        uint8_t out[4];
        for (int r = 0; r < 4; ++r)
            out[r] = static_cast<uint8_t>(multiply(col[0], m[(4 - r) % 4]) ^ multiply(col[1], m[(5 - r) % 4]) ^
                                          multiply(col[2], m[(6 - r) % 4]) ^ multiply(col[3], m[(7 - r) % 4]));
        std::memcpy(col, out, 4);
    }
}

// Runs each 16-byte slice of the bytes, the last one zero-filled, through one block operation.
template <typename Block>
std::vector<uint8_t> eachBlock(const uint8_t* data, size_t length, Block&& block) {
    std::vector<uint8_t> out((length + 15) / 16 * 16);
    for (size_t offset = 0; offset < length; offset += 16) {
        uint8_t slice[16] = {};
        std::memcpy(slice, data + offset, length - offset < 16 ? length - offset : 16);
        block(slice, out.data() + offset);
    }
    return out;
}

// The key schedule of the key last used on this thread: a payment's texts
// are sealed one after another under the same key.
const AesContext& contextOf(const qelCipherKey& key) {
    thread_local qelCipherKey scheduled;
    thread_local AesContext context;
    thread_local bool ready = false;
    if (!ready || std::memcmp(scheduled.bytes, key.bytes, sizeof key.bytes) != 0) {
        context.setKey(key.bytes, 128);
        scheduled = key;
        ready = true;
    }
    return context;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int AesContext::setKey(const uint8_t* key, int bits) {
    rounds = 0;
    if (key == nullptr || (bits != 128 && bits != 192 && bits != 256)) return 1;
    const int words = bits / 32;
    rounds = words + 6;
    for (int i = 0; i < words; ++i)
        roundKeys[i] = (uint32_t(key[4 * i]) << 24) | (uint32_t(key[4 * i + 1]) << 16) |
                       (uint32_t(key[4 * i + 2]) << 8) | key[4 * i + 3];
    for (int i = words; i < 4 * (rounds + 1); ++i) {
        uint32_t t = roundKeys[i - 1];
        if (i % words == 0)
            t = subWord((t << 8) | (t >> 24)) ^ (uint32_t(tables().rcon[i / words - 1]) << 24);
        else if (words > 6 && i % words == 4)
            t = subWord(t);
        roundKeys[i] = roundKeys[i - words] ^ t;
    }
    return 0;
}

void AesContext::encryptBlock(const uint8_t in[16], uint8_t out[16]) const {
    uint8_t state[16];
    std::memcpy(state, in, 16);
    if (rounds == 0) {
        std::memcpy(out, state, 16);
        return;
    }
    addRoundKey(state, roundKeys);
    for (int round = 1; round <= rounds; ++round) {
        substitute(state, tables().sbox);
        shiftRows(state, false);
        if (round < rounds) mixColumns(state, false);
        addRoundKey(state, roundKeys + 4 * round);
    }
    std::memcpy(out, state, 16);
}

void AesContext::decryptBlock(const uint8_t in[16], uint8_t out[16]) const {
    uint8_t state[16];
    std::memcpy(state, in, 16);
    if (rounds == 0) {
        std::memcpy(out, state, 16);
        return;
    }
    addRoundKey(state, roundKeys + 4 * rounds);
    for (int round = rounds - 1; round >= 0; --round) {
        shiftRows(state, true);
        substitute(state, tables().inverse);
        addRoundKey(state, roundKeys + 4 * round);
        if (round > 0) mixColumns(state, true);
    }
    std::memcpy(out, state, 16);
}

qelCipherKey qelCipherKey::builtIn() {
    qelCipherKey key;
    std::memcpy(key.bytes, defaultKey, sizeof key.bytes);
    return key;
}

qelCipherKey qelCipherKey::active() {
    qelCipherKey key;
    std::memcpy(key.bytes, activeKey().bytes, sizeof key.bytes);
    return key;
}

bool qelCipherKey::random(qelCipherKey& key) {
    const qelCryptoFunctions* crypto = qelCryptoLibrary();
    return crypto && crypto->RAND_bytes(key.bytes, sizeof key.bytes) == 1;
}

std::string qelCipherKey::hexDigits() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

bool qelCipherKey::operator==(const qelCipherKey& other) const {
    const qelCryptoFunctions* crypto = qelCryptoLibrary();
    return crypto && crypto->CRYPTO_memcmp(bytes, other.bytes, sizeof bytes) == 0;
}

qelString qelCipherKey::checkValue() const { return StringCipher(*this).encrypted(u"qel cipher key check v1"); }

StringCipher::StringCipher() : key(qelCipherKey::active()) {}

StringCipher::StringCipher(const qelCipherKey& k) : key(k) {}

qelString StringCipher::encrypted(const qelString& plain) const {
    std::string cipher;
    encrypt(cipher, std::u16string(plain.view()));
    return qelString::fromUtf8(cipher);
}

qelString StringCipher::decrypted(const qelString& cipherText) const {
    std::u16string plain;
    decrypt(plain, cipherText.toUtf8());
    return qelString(std::u16string_view(plain));
}

void StringCipher::encrypt(std::string& out, const std::u16string& plain) const {
    const std::string bytes = wideToUtf8(plain);
    const AesContext& context = contextOf(key);
    const std::vector<uint8_t> cipher =
        eachBlock(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                  [&](const uint8_t* in, uint8_t* result) { context.encryptBlock(in, result); });
    encodeBytesToText(out, cipher.data(), static_cast<int>(cipher.size()));
}

void StringCipher::decrypt(std::u16string& out, const std::string& cipherText) const {
    const std::vector<uint8_t> cipher = decodeTextToBytes(cipherText);
    const AesContext& context = contextOf(key);
    const std::vector<uint8_t> plain = eachBlock(cipher.data(), cipher.size(), [&](const uint8_t* in, uint8_t* result) {
        context.decryptBlock(in, result);
    });
    // The zero fill of the last block ends the text.
    std::string_view bytes(reinterpret_cast<const char*>(plain.data()), plain.size());
    out = utf8ToWide(bytes.substr(0, bytes.find('\0')));
}

int cipherTextLength(int characters) {
    const int bytes = (characters * 3 + 15) / 16 * 16;
    return (bytes + 2) / 3 * 4;
}

qelString encryptText(qelString& text) {
    // An empty text seals to an empty text, as most of a row's sealed
    // columns are: no key is looked up and nothing is ciphered for it.
    if (!text.isEmpty()) text = StringCipher().encrypted(text);
    return text;
}

qelString decryptText(qelString& text) {
    text = StringCipher().decrypted(text);
    return text;
}

qelString cipherKeyFileName() { return qelString(u"qelCipher.key"); }

int readCipherKeyFile(const qelString& path, qelCipherKey& key) {
    struct stat info;
    if (::stat(path.toUtf8().c_str(), &info) != 0) return 0;
    std::ifstream file(path.toUtf8(), std::ios::binary);
    // There but unreadable is no missing file.
    if (!S_ISREG(info.st_mode) || !file) return -1;
    std::string content(256, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<size_t>(file.gcount()));
    std::string digits;
    for (char c : content)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') digits.push_back(c);
    std::memset(content.data(), 0, content.size());
    if (digits.empty()) return 0;
    int result = digits.size() == 32 ? 1 : -1;
    for (int i = 0; result > 0 && i < 16; ++i) {
        const int high = hexValue(digits[2 * i]);
        const int low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) result = -1;
        key.bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    std::memset(digits.data(), 0, digits.size());
    // A key file readable by others is narrowed to its owner.
    if (result > 0 && (info.st_mode & 077) != 0) ::chmod(path.toUtf8().c_str(), 0600);
    return result;
}

int loadCipherKey(const qelString& path) {
    qelCipherKey key;
    const int result = readCipherKeyFile(path, key);
    if (result > 0) useCipherKey(key);
    std::memset(key.bytes, 0, sizeof key.bytes);
    return result;
}

void resetCipherKey() { std::memcpy(activeKey().bytes, defaultKey, sizeof defaultKey); }

void useCipherKey(const qelCipherKey& key) { std::memcpy(activeKey().bytes, key.bytes, sizeof key.bytes); }

bool cipherKeyIsBuiltIn() { return qelCipherKey::active() == qelCipherKey::builtIn(); }

bool writeCipherKeyFile(const qelString& path, const qelCipherKey& key) {
    std::string text = key.hexDigits() + "\n";
    const bool written = qelFile::replaceContent(path, text, true, qelFile::privateMode);
    std::memset(text.data(), 0, text.size());
    return written;
}

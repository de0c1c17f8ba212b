/*
 * Encrypts and decrypts texts with a key kept as hexadecimal digits in a file. Sealing reads that
 * file, makes it if it is missing, encrypts and encodes the result; opening decodes, reads the
 * file and decrypts, but never makes a key. Both share one AES-256-GCM routine, and the key is
 * read anew for each call. A damaged key file stops sealing, since a new key could not open what
 * the old one sealed.
 */
#include "foundation/qelSettingsKey.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelCryptoLibrary.h"
#include "foundation/qelEncoding.h"
#include "foundation/qelFile.h"

namespace {

// These sizes fix the layout of the key file and of every sealed text: a 5-byte text seals to 12 +
// 5 + 16 = 33 bytes before Base64. Changing one makes existing files unreadable.
constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
// Bound to every sealed text, so that no other use of the key opens it.
constexpr char kContext[] = "qel settings secret v2";

using Key = std::array<uint8_t, kKeyBytes>;

// Frees the context on each way out of runGcm. Copying is barred because two owners would free it
// twice.
struct CipherContext {
    explicit CipherContext(const qelCryptoFunctions& c) : crypto(c), context(c.EVP_CIPHER_CTX_new()) {}
    ~CipherContext() { crypto.EVP_CIPHER_CTX_free(context); }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
    const qelCryptoFunctions& crypto;
    EVP_CIPHER_CTX* context;
};

// Not optimised away; needs no library, so that reading the key at the start loads none.
void wipe(void* data, size_t size) { explicit_bzero(data, size); }

bool randomBytes(uint8_t* out, size_t size) {
    const qelCryptoFunctions* crypto = qelCryptoLibrary();
    return crypto && crypto->RAND_bytes(out, int(size)) == 1;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The key of the file's text: 64 hexadecimal digits, blanks around them.
bool parseKey(const std::string& content, Key& key) {
    std::string digits;
    for (char c : content)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') digits.push_back(c);
    bool good = digits.size() == 2 * kKeyBytes;
    for (size_t i = 0; good && i < kKeyBytes; ++i) {
        int high = hexDigit(digits[2 * i]), low = hexDigit(digits[2 * i + 1]);
        good = high >= 0 && low >= 0;
        // The digits 3 and f give 3 * 16 + 15 = 63. A bad digit ends the loop, and the caller must
        // then ignore the partly filled key.
        key[i] = uint8_t(high * 16 + low);
    }
    wipe(digits.data(), digits.size());
    return good;
}

qelSettingsKey::State readKey(const qelString& path, Key& key) {
    struct stat info;
    std::string native = qelFile::toNativePath(path);
    // lstat looks at the link itself, so a link whose target is gone does not count as Missing.
    if (::lstat(native.c_str(), &info) != 0) return qelSettingsKey::Missing;
    std::string content;
    if (!qelFile::loadBytes(path, content, 1024)) return qelSettingsKey::Damaged;
    bool good = parseKey(content, key);
    wipe(content.data(), content.size());
    if (!good) return qelSettingsKey::Damaged;
    // A key file that was readable by others is narrowed to its owner.
    if ((info.st_mode & 077) != 0) qelFile::makePrivate(path);
    return qelSettingsKey::Loaded;
}

// A new random key in a new file of mode 0600; false when the file exists
// already (another process made it first: read that one) or cannot be made.
bool createKey(const qelString& path, Key& key) {
    // Drawn before the file is opened, so a missing crypto library leaves no empty key file
    // behind.
    if (!randomBytes(key.data(), key.size())) return false;
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : key) {
        text.push_back(hex[b >> 4]);
        text.push_back(hex[b & 15]);
    }
    text.push_back('\n');
    std::string native = qelFile::toNativePath(path);
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A short write counts as a failure. The fsync comes before success is reported, because texts
    // sealed under a key lost in a crash could not be opened.
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    // close stands first so that it runs even when writing failed.
    if (fd >= 0) written = ::close(fd) == 0 && written;
    wipe(text.data(), text.size());
    // A partial file would read as Damaged and block sealing from then on. With fd below 0 the
    // file may be another process's, so it stays.
    if (fd >= 0 && !written) ::unlink(native.c_str());
    return written;
}

bool keyForSealing(Key& key) {
    qelString path = qelSettingsKey::filePath();
    qelSettingsKey::State state = readKey(path, key);
    if (state == qelSettingsKey::Loaded) return true;
    if (state == qelSettingsKey::Damaged) return false;
    // When creation fails because another process was faster, that process's key replaces the one
    // drawn here.
    return createKey(path, key) || readKey(path, key) == qelSettingsKey::Loaded;
}

// out needs room for length bytes; tag is written when encrypting and read when decrypting. After
// a failed decryption out may already hold unverified text, so callers must use it only on true.
bool runGcm(bool encrypt, const Key& key, const uint8_t* nonce, const uint8_t* in, size_t length, uint8_t* out,
            uint8_t* tag) {
    const qelCryptoFunctions* crypto = qelCryptoLibrary();
    if (!crypto) return false;
    CipherContext c(*crypto);
    EVP_CIPHER_CTX* ctx = c.context;
    int n = 0;
    auto init = encrypt ? crypto->EVP_EncryptInit_ex : crypto->EVP_DecryptInit_ex;
    auto update = encrypt ? crypto->EVP_EncryptUpdate : crypto->EVP_DecryptUpdate;
    // The order matters: cipher, then nonce length, then key and nonce, then kContext as
    // authenticated data, which the null output marks. An empty text skips the last update.
    if (!ctx || init(ctx, crypto->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        crypto->EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceBytes), nullptr) != 1 ||
        init(ctx, nullptr, nullptr, key.data(), nonce) != 1 ||
        update(ctx, nullptr, &n, reinterpret_cast<const uint8_t*>(kContext), int(sizeof kContext - 1)) != 1 ||
        (length > 0 && update(ctx, out, &n, in, int(length)) != 1))
        return false;
    // GCM adds no padding, so the final call writes no bytes; the tag can be fetched only after
    // it.
    if (encrypt) {
        return crypto->EVP_EncryptFinal_ex(ctx, out + length, &n) == 1 &&
               crypto->EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, int(kTagBytes), tag) == 1;
    }
    return crypto->EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, int(kTagBytes), tag) == 1 &&
           crypto->EVP_DecryptFinal_ex(ctx, out + length, &n) == 1;
}

}  // namespace

qelString qelSettingsKey::filePath() {
    qelString folder = getApplication().getDataFolder();
    if (folder.length() == 0) folder = qelApplication::getApplicationFolder();
    return folder + getPathSeparator() + fileName();
}

qelSettingsKey::State qelSettingsKey::check(qelString& message) {
    Key key;
    qelString path = filePath();
    State state = readKey(path, key);
    wipe(key.data(), key.size());
    message = state == Damaged ? path + qelString(u": the key file of the settings cannot be read or is damaged. "
                                                  u"Restore it from a backup, or remove it and type the passwords "
                                                  u"of the settings file again.")
                               : qelString();
    return state;
}

bool qelSettingsKey::seal(const qelString& plain, qelString& sealed) {
    sealed = qelString();
    Key key;
    if (!keyForSealing(key)) return false;
    std::string bytes = plain.toUtf8();
    std::vector<uint8_t> out(kNonceBytes + bytes.size() + kTagBytes + 16);
    // The nonce must be new for each text: GCM loses its protection when one repeats under the
    // same key.
    bool done = randomBytes(out.data(), kNonceBytes) &&
                runGcm(true, key, out.data(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                       out.data() + kNonceBytes, out.data() + kNonceBytes + bytes.size());
    wipe(key.data(), key.size());
    wipe(bytes.data(), bytes.size());
    if (!done) return false;
    sealed = encodeBase64(out.data(), int(kNonceBytes + bytes.size() + kTagBytes));
    return true;
}

bool qelSettingsKey::open(const qelString& sealed, qelString& plain) {
    plain = qelString();
    int length = 0;
    std::vector<uint8_t> in = decodeBase64(sealed, &length);
    // An empty text seals to exactly 28 bytes; anything shorter is refused, which also keeps
    // textBytes from wrapping below zero.
    if (length < int(kNonceBytes + kTagBytes)) return false;
    Key key;
    if (readKey(filePath(), key) != Loaded) return false;
    size_t textBytes = size_t(length) - kNonceBytes - kTagBytes;
    std::vector<uint8_t> out(textBytes + 16);
    bool done = runGcm(false, key, in.data(), in.data() + kNonceBytes, textBytes, out.data(),
                       in.data() + kNonceBytes + textBytes);
    wipe(key.data(), key.size());
    if (done) plain = qelString::fromUtf8(std::string(reinterpret_cast<const char*>(out.data()), textBytes));
    wipe(out.data(), out.size());
    return done;
}

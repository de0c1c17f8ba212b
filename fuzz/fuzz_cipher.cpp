// Stored protected texts come back from settings files and tables: decoding
// and decrypting any text must never fail badly, and what we encrypt must
// decrypt to itself.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/qelCipher.h"
#include "foundation/qelEncoding.h"
#include "foundation/qelString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    qelString text = utf8ToString(bytes);

    int length = 0;
    const std::vector<uint8_t> decoded = decodeBase64(text, &length);
    if (length < 0 || static_cast<size_t>(length) > decoded.size()) std::abort();
    (void)decodeTextToBytes(bytes);

    qelString copy = text;
    (void)decryptText(copy);

    // Round trip of a text without NULs (the cipher pads with zeros).
    if (bytes.find('\0') == std::string::npos) {
        qelString plain = text;
        qelString secret = encryptText(plain);
        qelString back = decryptText(secret);
        if (!(back == text)) std::abort();
    }
    return 0;
}

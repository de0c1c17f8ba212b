// Libraries opened on first use: a missing library or function is a clear
// message, and libcurl is not in the process until something asks for it.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "foundation/qelCryptoLibrary.h"
#include "foundation/qelCurlLibrary.h"
#include "foundation/qelSharedLibrary.h"

namespace {

// RTLD_NOLOAD yields a handle only for a library that is already loaded, so asking does not itself
// load it.
bool inProcess(const char* soname) {
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    // Even with RTLD_NOLOAD a successful dlopen adds a reference, which has to be given back.
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

std::string hex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: the byte 0xba gives "b" and then "a".
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

}  // namespace

TEST(SharedLibrary, MissingLibraryOrFunctionIsAClearMessage) {
    qelSharedLibrary missing("libqel-not-installed.so.7");
    EXPECT_FALSE(missing.isLoaded());
    int (*function)(int) = nullptr;
    // A failed resolve leaves the pointer as it was, here null.
    EXPECT_FALSE(missing.resolve(function, "abs"));
    EXPECT_EQ(function, nullptr);
    EXPECT_TRUE(missing.getError().startsWith(u"libqel-not-installed.so.7 could not be loaded: "))
        << missing.getError().toUtf8();

    qelSharedLibrary libc("libc.so.6");
    EXPECT_TRUE(libc.isLoaded());
    // ASSERT, since the next line calls through the pointer.
    ASSERT_TRUE(libc.resolve(function, "abs"));
    EXPECT_EQ(function(-4), 4);
    // One missing function makes the whole library count as not loaded, although abs was found in
    // it before.
    EXPECT_FALSE(libc.resolve(function, "qelNoSuchFunction"));
    EXPECT_FALSE(libc.isLoaded());
    EXPECT_EQ(libc.getError(),
              qelString(u"libc.so.6 has no function qelNoSuchFunction: the installed version is too old."));
}

TEST(SharedLibrary, CurlIsLoadedOnlyWhenFirstAskedFor) {
    // Holds only if nothing earlier in this process has loaded libcurl, including another test or
    // the linking of the test program.
    EXPECT_FALSE(inProcess("libcurl.so.4"));
    qelString error;
    const qelCurlFunctions* curl = qelCurlLibrary(error);
    ASSERT_NE(curl, nullptr) << error.toUtf8();
    EXPECT_TRUE(inProcess("libcurl.so.4"));
    EXPECT_STREQ(curl->curl_easy_strerror(CURLE_OK), "No error");
    // The same pointer again: the table is made once and shared.
    EXPECT_EQ(qelCurlLibrary(error), curl);
}

// Both libraries are opened on first use; what is read from them computes
// the known digests, and a second ask gives the same table.
TEST(SharedLibrary, CryptoAndSodiumAnswerFromTheirTables) {
    qelString error;
    const qelCryptoFunctions* crypto = qelCryptoLibrary(error);
    ASSERT_NE(crypto, nullptr) << error.toUtf8();
    EXPECT_TRUE(inProcess("libcrypto.so.3"));
    const std::string abc = "abc";
    const std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    // A SHA-256 digest is 32 bytes, hence 64 hexadecimal digits in the expected text.
    unsigned char out[32] = {};
    crypto->SHA256(reinterpret_cast<const unsigned char*>(abc.data()), abc.size(), out);
    EXPECT_EQ(hex(out, sizeof out), digest);
    EXPECT_EQ(crypto->CRYPTO_memcmp(out, out, sizeof out), 0);
    EXPECT_EQ(qelCryptoLibrary(), crypto);

    const qelSodiumFunctions* sodium = qelSodiumLibrary(error);
    ASSERT_NE(sodium, nullptr) << error.toUtf8();
    EXPECT_TRUE(inProcess("libsodium.so.23"));
    // A fresh buffer, so the digest left by the first library cannot pass for the result of the
    // second.
    unsigned char again[32] = {};
    // The output comes first here, while SHA256 above takes it last.
    sodium->crypto_hash_sha256(again, reinterpret_cast<const unsigned char*>(abc.data()), abc.size());
    EXPECT_EQ(hex(again, sizeof again), digest);
    EXPECT_EQ(qelSodiumLibrary(), sodium);
}

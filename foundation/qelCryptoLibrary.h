#pragma once
// libcrypto and libsodium, opened the first time a secret is made, sealed,
// hashed or compared (see qelSharedLibrary): the Login card draws without
// them, and together they are the largest libraries the program links.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sodium.h>

#include "foundation/qelSharedLibrary.h"

#define QEL_CRYPTO_FUNCTIONS(X)                                                                               \
    X(CRYPTO_memcmp) X(EVP_CIPHER_CTX_new) X(EVP_CIPHER_CTX_free) X(EVP_CIPHER_CTX_ctrl) X(EVP_aes_256_gcm)   \
    X(EVP_EncryptInit_ex) X(EVP_EncryptUpdate) X(EVP_EncryptFinal_ex) X(EVP_DecryptInit_ex)                   \
    X(EVP_DecryptUpdate) X(EVP_DecryptFinal_ex) X(RAND_bytes) X(SHA256)

struct qelCryptoFunctions {
    QEL_CRYPTO_FUNCTIONS(QEL_LIBRARY_FUNCTION)
    void resolveFrom(qelSharedLibrary& library) { QEL_CRYPTO_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
};

#define QEL_SODIUM_FUNCTIONS(X)                                                                          \
    X(sodium_init) X(sodium_memzero) X(sodium_bin2hex) X(randombytes_buf) X(crypto_hash_sha256)          \
    X(crypto_auth_hmacsha256_init) X(crypto_auth_hmacsha256_update) X(crypto_auth_hmacsha256_final)      \
    X(crypto_pwhash_str) X(crypto_pwhash_str_verify) X(crypto_pwhash_str_needs_rehash)

struct qelSodiumFunctions {
    QEL_SODIUM_FUNCTIONS(QEL_LIBRARY_FUNCTION)
    void resolveFrom(qelSharedLibrary& library) { QEL_SODIUM_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
};

// libcrypto's functions; nullptr, with the reason in error, when the
// library or one of its functions is missing.
const qelCryptoFunctions* qelCryptoLibrary(qelString& error);
const qelCryptoFunctions* qelCryptoLibrary();
// libsodium's functions, set up once (sodium_init); nullptr, with the
// reason in error, when the library is missing or could not be set up.
const qelSodiumFunctions* qelSodiumLibrary(qelString& error);
const qelSodiumFunctions* qelSodiumLibrary();

/*
 * Opens libcrypto and libsodium on demand and hands out their function tables; the overloads
 * without an error text pass the reason to qelLoggedOnce instead.
 */
#include "foundation/qelCryptoLibrary.h"

const qelCryptoFunctions* qelCryptoLibrary(qelString& error) {
    return qelLibraryFunctions<qelCryptoFunctions>("libcrypto.so.3", error);
}

const qelCryptoFunctions* qelCryptoLibrary() {
    qelString error;
    const qelCryptoFunctions* crypto = qelCryptoLibrary(error);
    return qelLoggedOnce(crypto, error);
}

const qelSodiumFunctions* qelSodiumLibrary(qelString& error) {
    const qelSodiumFunctions* sodium = qelLibraryFunctions<qelSodiumFunctions>("libsodium.so.23", error);
    if (!sodium) return nullptr;
    // Once, before any other call, as libsodium asks.
    static const bool ready = sodium->sodium_init() >= 0;
    // The result of sodium_init is kept, so a failed set-up is not tried again: later calls end in
    // the same error.
    if (ready) return sodium;
    error = u"libsodium could not be set up.";
    return nullptr;
}

const qelSodiumFunctions* qelSodiumLibrary() {
    qelString error;
    const qelSodiumFunctions* sodium = qelSodiumLibrary(error);
    return qelLoggedOnce(sodium, error);
}

#include "foundation/qelCryptoLibrary.h"

#include "foundation/qelApplication.h"

namespace {

// A library that cannot be had is said once in the log; each caller then
// fails as it would on a failed call.
template <class Functions>
const Functions* logged(const Functions* functions, const qelString& error) {
    static const bool said = [&] {
        if (!functions) getApplication().appendLog(error);
        return true;
    }();
    (void)said;
    return functions;
}

}  // namespace

const qelCryptoFunctions* qelCryptoLibrary(qelString& error) {
    return qelLibraryFunctions<qelCryptoFunctions>("libcrypto.so.3", error);
}

const qelCryptoFunctions* qelCryptoLibrary() {
    qelString error;
    const qelCryptoFunctions* crypto = qelCryptoLibrary(error);
    return logged(crypto, error);
}

const qelSodiumFunctions* qelSodiumLibrary(qelString& error) {
    const qelSodiumFunctions* sodium = qelLibraryFunctions<qelSodiumFunctions>("libsodium.so.23", error);
    if (!sodium) return nullptr;
    // Once, before any other call, as libsodium asks.
    static const bool ready = sodium->sodium_init() >= 0;
    if (ready) return sodium;
    error = u"libsodium could not be set up.";
    return nullptr;
}

const qelSodiumFunctions* qelSodiumLibrary() {
    qelString error;
    const qelSodiumFunctions* sodium = qelSodiumLibrary(error);
    return logged(sodium, error);
}

#pragma once
// A system library opened when a feature first needs it rather than at the
// program's start (libcurl for e-mail and the card gateway, libcups for
// printers, the ODBC driver manager for MariaDB): each drags in dozens of
// shared objects that the Login card does not need. The library is named by
// its soname and found as a linked library would be; it stays loaded until
// the program ends. Its functions are read into a table of pointers typed
// from the library's own header:
//
//   #define MY_FUNCTIONS(X) X(curl_easy_init) X(curl_easy_cleanup)
//   struct MyFunctions {
//       MY_FUNCTIONS(QEL_LIBRARY_FUNCTION)
//       void resolveFrom(qelSharedLibrary& library) { MY_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
//   };
//   const MyFunctions* f = qelLibraryFunctions<MyFunctions>("libcurl.so.4", error);

#include <string>

#include "foundation/qelString.h"

// One member of a table of functions, typed as the header declares it.
#define QEL_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
// Reads that member from the library named library.
#define QEL_RESOLVE_FUNCTION(name) library.resolve(name, #name);

class qelSharedLibrary {
public:
    // Opens the library; a failure is kept as the error.
    explicit qelSharedLibrary(const char* soname);
    ~qelSharedLibrary() = default;
    qelSharedLibrary(const qelSharedLibrary&) = delete;
    qelSharedLibrary& operator=(const qelSharedLibrary&) = delete;

    // True when the library opened and every function asked for was found.
    bool isLoaded() const { return handle != nullptr && error.isEmpty(); }
    // Why the library or the first missing function could not be had.
    const qelString& getError() const { return error; }

    // Sets the pointer to the named function; false (and the error set)
    // when the library or the function is missing.
    template <class Function>
    bool resolve(Function& target, const char* name) {
        target = reinterpret_cast<Function>(symbol(name));
        return target != nullptr;
    }

private:
    void* symbol(const char* name);

    std::string soname;
    void* handle = nullptr;
    qelString error;
};

// The table of a library's functions, loaded by the first call from any
// thread; nullptr, with the reason in error, when the library or one of
// the functions is missing.
template <class Functions>
const Functions* qelLibraryFunctions(const char* soname, qelString& error) {
    struct Loaded {
        explicit Loaded(const char* name) : library(name) { functions.resolveFrom(library); }
        qelSharedLibrary library;
        Functions functions;
    };
    static const Loaded loaded(soname);
    if (loaded.library.isLoaded()) return &loaded.functions;
    error = loaded.library.getError();
    return nullptr;
}

// Says a library that cannot be had in the program's log.
void qelLogLibraryError(const qelString& error);

// Answers the table as given, having said in the log, the first time a
// table of this kind is asked for, why it is missing; each caller then
// fails as it would on a failed call.
template <class Functions>
const Functions* qelLoggedOnce(const Functions* functions, const qelString& error) {
    static const bool said = [&] {
        if (!functions) qelLogLibraryError(error);
        return true;
    }();
    (void)said;
    return functions;
}

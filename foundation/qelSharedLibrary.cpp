/*
 * Opens a library with dlopen and looks up its functions with dlsym, turning a failure into a
 * readable error text that the caller can log.
 */
#include "foundation/qelSharedLibrary.h"

#include <dlfcn.h>

#include "foundation/qelApplication.h"

qelSharedLibrary::qelSharedLibrary(const char* name) : soname(name) {
    // Its symbols stay its own: nothing loaded later binds to them by chance.
    handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        error = qelString::fromUtf8(soname) + u" could not be loaded: " +
                qelString::fromUtf8(reason ? reason : "not found") + u". Install the package that provides it.";
    }
}

void* qelSharedLibrary::symbol(const char* name) {
    if (!handle) return nullptr;
    ::dlerror();
    void* found = ::dlsym(handle, name);
    // Only the first failure is kept: after a failed lookup later ones still run, but the message
    // goes on naming the first missing function.
    if (!found && error.isEmpty())
        error = qelString::fromUtf8(soname) + u" has no function " + qelString::fromUtf8(name) +
                u": the installed version is too old.";
    return found;
}

void qelLogLibraryError(const qelString& error) { getApplication().appendLog(error); }

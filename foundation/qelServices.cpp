/*
 * Holds the hooks and the clipboard that other layers install, each made on first use and shared
 * by all callers.
 */
#include "foundation/qelServices.h"

bool qelMemoryClipboard::setText(const qelString& text) {
    content = text;
    held = true;
    return true;
}

bool qelMemoryClipboard::getText(qelString& text) {
    if (!held) return false;
    text = content;
    return true;
}

// The services are never destroyed: globals destroyed at exit still call them.
namespace {
// Not owned: a clipboard about to be deleted must first be replaced through setClipboard.
qelClipboard* installedClipboard = nullptr;

template <class T>
T& neverDestroyed() {
    // One object exists for each type T, so two services of the same type would share it.
    static T* object = new T();
    return *object;
}
}  // namespace

qelDatabaseServices& databaseServices() { return neverDestroyed<qelDatabaseServices>(); }
qelMessageServices& messageServices() { return neverDestroyed<qelMessageServices>(); }
qelWindowServices& windowServices() { return neverDestroyed<qelWindowServices>(); }
qelPrinterServices& printerServices() { return neverDestroyed<qelPrinterServices>(); }
qelRightsServices& rightsServices() { return neverDestroyed<qelRightsServices>(); }

bool currentUserIsAdministrator() {
    const auto& check = rightsServices().isAdministrator;
    // An empty std::function throws when called, so it is tested first.
    return check && check();
}

qelClipboard& getClipboard() {
    // The in-process clipboard keeps its text while another is installed and shows it again after
    // setClipboard(nullptr).
    return installedClipboard ? *installedClipboard : neverDestroyed<qelMemoryClipboard>();
}

void setClipboard(qelClipboard* clipboard) { installedClipboard = clipboard; }

std::function<void(const qelString& themeFilePath)>& themeLoaderService() {
    return neverDestroyed<std::function<void(const qelString&)>>();
}

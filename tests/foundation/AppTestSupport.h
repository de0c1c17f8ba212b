/*
 * Gives tests a private folder on disk, byte-exact reading and writing of files, and conversions
 * to std::string so that failed comparisons print readably. The services are shared by the whole
 * test program, so a test that installs one holds an AppServicesReset, whose destructor clears
 * them. ShownMessages plugs itself into those same services and relies on that reset to be
 * unplugged.
 */
#pragma once
// Shared helpers of the application, utilities and dictionary tests.

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/qelColor.h"
#include "foundation/qelServices.h"
#include "foundation/qelString.h"

// A private folder (mode 0700) removed with everything in it.
class AppTempFolder {
public:
    AppTempFolder() {
        // mkdtemp writes the real name over the six X in place, so it needs a writable buffer; on
        // failure path stays empty, which the destructor takes as nothing to remove.
        std::string pattern = (std::filesystem::temp_directory_path() / "qelapp-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~AppTempFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    // A copy would remove the same folder a second time, while the other still uses it.
    AppTempFolder(const AppTempFolder&) = delete;
    AppTempFolder& operator=(const AppTempFolder&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }
    qelString text() const { return utf8ToString(path.c_str()); }
    qelString text(const std::string& name) const { return utf8ToString(file(name).c_str()); }

    std::string path;
};

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void writeWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

inline std::string utf8(const qelString& text) { return stringToUtf8(text); }

// Puts every installed service back to "none" when a test ends.
struct AppServicesReset {
    ~AppServicesReset() {
        databaseServices() = qelDatabaseServices();
        messageServices() = qelMessageServices();
        windowServices() = qelWindowServices();
        printerServices() = qelPrinterServices();
        setClipboard(nullptr);
    }
};

// The message boxes shown while it lives.
struct ShownMessages {
    struct Box {
        std::string text;
        std::string title;
        int style = -1;
    };
    ShownMessages() {
        messageServices().messageBox = [this](qelComponent*, const qelString& text, const qelString& title,
                                              int style) {
            boxes.push_back({utf8(text), utf8(title), style});
            return static_cast<int>(qelAnswerOk);
        };
    }
    std::vector<Box> boxes;
};

// A distinct address standing for an object of a later layer.
template <class T>
T* standIn(int index) {
    // Room for indexes 0 to 15, 64 bytes apart: index 2 is byte 128. The addresses are for
    // comparing, never for reading through.
    alignas(64) static char storage[16 * 64];
    return reinterpret_cast<T*>(&storage[index * 64]);
}

inline std::string rgb(const qelColor& color) {
    return std::to_string(color.red) + "," + std::to_string(color.green) + "," + std::to_string(color.blue);
}

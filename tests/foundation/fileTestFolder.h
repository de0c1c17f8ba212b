/*
 * Gives a test its own folder under the system's temporary directory, and helpers to write, read
 * and look up files in it by relative name. The constructor makes the folder and the destructor
 * deletes it, so whatever uses the files must end before this object.
 */
#pragma once
// A private scratch folder for one test, removed with its content afterwards.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/qelString.h"

namespace fileTests {

class FileTestFolder {
public:
    FileTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qel-files-XXXXXX").string();
        // mkdtemp changes the name in place and needs a writable buffer that ends in a zero. If it
        // fails, root stays empty.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) != nullptr) root = name.data();
    }
    ~FileTestFolder() {
        std::error_code ignored;
        // The error_code form does not throw, which a destructor must not do.
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    FileTestFolder(const FileTestFolder&) = delete;
    FileTestFolder& operator=(const FileTestFolder&) = delete;

    // Native path of a name inside the folder.
    std::string native(const std::string& name = "") const { return name.empty() ? root : root + "/" + name; }
    qelString path(const std::string& name = "") const { return utf8ToString(native(name)); }

    void writeRaw(const std::string& name, const std::string& bytes) const {
        std::error_code ignored;
        // Makes missing parent folders, so a name such as "a/b.txt" works.
        std::filesystem::create_directories(std::filesystem::path(native(name)).parent_path(), ignored);
        std::ofstream out(native(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string readRaw(const std::string& name) const {
        // Binary mode keeps line ends as stored; a file that cannot be opened reads as empty.
        std::ifstream in(native(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool isFolder(const std::string& name) const { return std::filesystem::is_directory(native(name)); }
    bool isPresent(const std::string& name) const { return std::filesystem::exists(native(name)); }

private:
    std::string root;
};

inline std::string utf8(const qelString& value) { return stringToUtf8(value); }
inline qelString text(const std::string& utf8Bytes) { return utf8ToString(utf8Bytes); }

}  // namespace fileTests

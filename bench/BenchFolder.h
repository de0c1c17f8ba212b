#pragma once
// A benchmark's own folder (mkdtemp, mode 0700), removed with everything in
// it when the object goes; a run keeps its data there and leaves nothing
// behind.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchFolder {
public:
    explicit BenchFolder(const char* prefix) {
        std::string name(prefix);
        name.append("-XXXXXX");
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

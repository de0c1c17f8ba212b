#include "ui/core/qelProgramImages.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ui/core/win32/Win32ResourceData.h"

int installProgramImages(const qelString& imagesFolder) {
    namespace fs = std::filesystem;
    if (imagesFolder.isEmpty()) return -1;
    // The file layer accepts either separator in the paths it is given.
    qelString folderText = imagesFolder;
    folderText.replaceAll(u"\\", u"/");
    fs::path folder(folderText.toUtf8());
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) return -1;
    std::size_t count = 0;
    const Win32ResourceFile* files = win32ResourceImages(count);
    int written = 0;
    for (std::size_t i = 0; i < count; ++i) {
        fs::path target = folder / files[i].name;
        if (fs::exists(target, error)) continue;
        // Written under a temporary name first, so that a failed write leaves no half picture.
        fs::path partial = target;
        partial += ".partial";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(files[i].data), static_cast<std::streamsize>(files[i].size));
            if (!out.good()) {
                out.close();
                fs::remove(partial, error);
                return -1;
            }
        }
        fs::rename(partial, target, error);
        if (error) {
            fs::remove(partial, error);
            return -1;
        }
        ++written;
    }
    return written;
}

std::vector<qelString> programImageNames() {
    std::size_t count = 0;
    const Win32ResourceFile* files = win32ResourceImages(count);
    std::vector<qelString> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(qelString::fromUtf8(files[i].name));
    return names;
}

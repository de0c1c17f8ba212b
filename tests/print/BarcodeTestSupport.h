#pragma once
// Barcode tests: symbols drawn onto an off-screen surface, saved as PNG under
// the build folder's screenshots and read back by an independent decoder
// (zbarimg, dmtxread) started without a shell.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/ui/core/DrawTestSupport.h"

extern char** environ;

namespace barcodeTests {

// Where the gallery pictures go.
inline std::string screenshotPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / name).string();
}

// Runs the program found on PATH with the arguments; its standard output is
// returned with the trailing line end removed. exitCode receives its status
// (-1 when it could not run).
inline std::string runProgram(std::vector<std::string> words, int& exitCode) {
    drawTests::ScratchFolder scratch;
    const std::string outputPath = scratch.native("stdout.txt");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    exitCode = -1;
    if (started != 0) return {};
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) exitCode = WEXITSTATUS(status);
    std::ifstream in(outputPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

inline std::string runProgramOutput(std::vector<std::string> words) {
    int exitCode = 0;
    return runProgram(std::move(words), exitCode);
}

// The text zbarimg reads from the picture (raw, without the symbology name).
inline std::string zbarDecode(const std::string& png, const std::vector<std::string>& settings = {}) {
    std::vector<std::string> words{"zbarimg", "-q", "--raw"};
    for (const std::string& s : settings) {
        words.push_back("--set");
        words.push_back(s);
    }
    words.push_back(png);
    int exitCode = 0;
    return runProgram(words, exitCode);
}

inline std::string dmtxDecode(const std::string& png) {
    int exitCode = 0;
    return runProgram({"dmtxread", "-n", png}, exitCode);
}

}  // namespace barcodeTests

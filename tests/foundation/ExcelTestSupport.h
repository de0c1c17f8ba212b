#pragma once
// Shared by the workbook and import tests: runs the independent reader and
// writer (python3-xlrd, python3-xlwt) as child processes, without a shell.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fileTestFolder.h"

extern char** environ;

namespace excelTests {

// Runs /usr/bin/python3 with a script of the test data folder; its standard
// output goes to outputPath. True when it ran and exited with 0.
inline bool runPython(const std::string& script, const std::vector<std::string>& arguments,
                      const std::string& outputPath) {
    std::vector<std::string> words{"/usr/bin/python3", std::string(QEL_TEST_DATA_DIR) + "/" + script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Lines of the independent reader's description of a workbook (see xls_dump.py).
inline std::vector<std::string> dumpWorkbook(const fileTests::FileTestFolder& folder, const std::string& name) {
    std::string listing = folder.native(name + ".dump");
    std::vector<std::string> lines;
    if (!runPython("xls_dump.py", {folder.native(name)}, listing)) return {"reader failed"};
    std::ifstream in(listing);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Makes a workbook with the independent writer (see xls_make.py).
inline bool makeWorkbook(const fileTests::FileTestFolder& folder, const std::string& name, const std::string& kind) {
    return runPython("xls_make.py", {folder.native(name), kind}, folder.native(name + ".log"));
}

}  // namespace excelTests

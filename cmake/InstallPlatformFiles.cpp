// Linked into the program and into every test, benchmark and fuzz
// executable (cmake/qel.cmake): the platform's file layer is installed under
// foundation's files before any other static object is made, since
// foundation's own globals make the run's temporary folder as they start.

#include "ui/core/win32/Win32FileSystem.h"

namespace {

struct InstallPlatformFiles {
    InstallPlatformFiles() { Win32FileSystem::install(); }
};

__attribute__((init_priority(101))) const InstallPlatformFiles installed;

}  // namespace

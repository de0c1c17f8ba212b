// A run's private temporary folder: a run that was killed leaves its
// documents behind, and the next start removes them; the folder of a run
// still going stays.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ui/core/win32/Win32FileTempFolder.h"

namespace {

// mkdtemp writes the chosen name over the X characters in place, so the pattern must be a writable
// string. On failure the result is empty, which the caller checks.
std::string makeBase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "leftovers-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

TEST(TempFolderLeftoversTest, AKilledRunsDocumentsGoAtTheNextStartAndALiveRunKeepsItsOwn) {
    const std::string base = makeBase();
    ASSERT_FALSE(base.empty());
    // Held by pointer so that the test can end this run's folder midway.
    auto live = std::make_unique<Win32FileTempFolder>(base);
    ASSERT_FALSE(live->get().empty());
    std::ofstream(live->get() + "/purchase-order.txt") << "Lee Layaway, 1 Elm Street";

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t run = fork();
    if (run == 0) {
        close(ends[0]);
        Win32FileTempFolder own(base);
        std::ofstream(own.get() + "/quote.txt") << "Dana Doe, 2 Oak Road";
        const std::string path = own.get();
        // The path goes through the pipe before the kill, as the parent has no other way to learn
        // it.
        if (write(ends[1], path.data(), path.size()) < 0) _exit(1);
        close(ends[1]);
        // SIGKILL cannot be caught, so the destructor of own does not run and the folder stays
        // behind.
        raise(SIGKILL);
    }
    // With its own write end closed, the parent reads an end of file if the child dies without
    // writing, instead of waiting forever.
    close(ends[1]);
    char buffer[512] = {};
    const ssize_t got = read(ends[0], buffer, sizeof buffer - 1);
    close(ends[0]);
    int status = 0;
    // The child is reaped before the next folder object is made, so its process is really gone by
    // then.
    ASSERT_EQ(waitpid(run, &status, 0), run);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(got, 0);
    const std::string killed(buffer, static_cast<size_t>(got));
    ASSERT_TRUE(std::filesystem::exists(killed + "/quote.txt")) << "the killed run left its document";

    // The constructor does the clearing; nothing else is called between the two checks.
    Win32FileTempFolder next(base);

    EXPECT_FALSE(std::filesystem::exists(killed)) << "the killed run's folder is still there";
    EXPECT_TRUE(std::filesystem::exists(live->get() + "/purchase-order.txt"));
    EXPECT_TRUE(std::filesystem::exists(next.get()));
    // Copied first, because the path cannot be asked for after the reset.
    const std::string liveFolder = live->get();
    live.reset();
    EXPECT_FALSE(std::filesystem::exists(liveFolder)) << "a run removes its own folder as it ends";
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
}

}  // namespace

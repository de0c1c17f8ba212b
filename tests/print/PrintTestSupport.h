#pragma once
// The printing tests: a host dialog whose script prints, the program's print
// dialog answered from inside its loop, and the printed PDF files read back
// with the poppler tools.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/qelFile.h"
#include "print/qelPrintDialog.h"
#include "print/qelPrinter.h"
#include "tests/ui/widgets/DialogTestSupport.h"

extern char** environ;

namespace printTests {

using namespace dialogTests;

// The standard output of a program run with an argument vector; empty when it
// cannot run.
inline std::string runAndRead(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string out;
    char chunk[4096];
    ssize_t n;
    while (started == 0 && (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    if (started == 0) ::waitpid(child, nullptr, 0);
    return out;
}

// The text of a PDF laid out as on the page (pages separated by form feeds).
inline std::string pdfText(const std::string& path) {
    return runAndRead({"pdftotext", "-layout", path, "-"});
}
// The text of one page (from 1).
inline std::string pdfPageText(const std::string& path, int page) {
    const std::string n = std::to_string(page);
    return runAndRead({"pdftotext", "-layout", "-f", n, "-l", n, path, "-"});
}
// A field of pdfinfo ("Pages", "Page size", "Title" ...), trimmed.
inline std::string pdfInfo(const std::string& path, const std::string& field) {
    const std::string all = runAndRead({"pdfinfo", path});
    const std::string key = field + ":";
    const size_t at = all.find(key);
    if (at == std::string::npos) return std::string();
    size_t start = all.find_first_not_of(' ', at + key.size());
    size_t end = all.find('\n', start);
    return all.substr(start, end - start);
}
inline int pdfPages(const std::string& path) {
    const std::string pages = pdfInfo(path, "Pages");
    return pages.empty() ? 0 : std::stoi(pages);
}
// The number of times a text occurs.
inline int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}
// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A word's box on the page (points) from pdftotext -bbox; xMin < 0 when absent.
struct WordBox {
    double xMin = -1, yMin = -1, xMax = -1, yMax = -1;
};
inline std::vector<WordBox> wordBoxes(const std::string& path, const std::string& word) {
    const std::string boxes = runAndRead({"pdftotext", "-bbox", path, "-"});
    std::vector<WordBox> found;
    for (size_t at = boxes.find(">" + word + "<"); at != std::string::npos; at = boxes.find(">" + word + "<", at + 1)) {
        const size_t start = boxes.rfind("<word", at);
        WordBox b;
        std::sscanf(boxes.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &b.xMin, &b.yMin,
                    &b.xMax, &b.yMax);
        found.push_back(b);
    }
    return found;
}
// Files in the program's private temporary folder whose names start so.
inline int scratchFilesStartingWith(const std::string& prefix) {
    int n = 0;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(qelFile::getTempFolder().toUtf8(), error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

// QOPOS_HOME (the application folder) set for the scope, then put back.
class ScopedHome {
public:
    explicit ScopedHome(const std::string& path) {
        if (const char* old = std::getenv("QOPOS_HOME")) previous = old, hadOne = true;
        ::setenv("QOPOS_HOME", path.c_str(), 1);
    }
    ~ScopedHome() {
        if (hadOne) ::setenv("QOPOS_HOME", previous.c_str(), 1);
        else ::unsetenv("QOPOS_HOME");
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    std::string previous;
    bool hadOne = false;
};

// Host fixture with answers for the print dialog.
class PrintHostTest : public DialogHostTest {
protected:
    // The next print dialog prints to the file with the copy count.
    void answerPrintToFile(const std::string& path, int copyCount = 1) {
        answer<qelPrintDialog>([path, copyCount, this](qelPrintDialog& d) {
            ++dialogsShown;
            if (!d.toFile.isChecked()) clickOn(d, d.toFile);
            retype(d, d.fileName, std::u16string(qelString::fromUtf8(path).view()));
            d.copies.setText(qelString::fromInt(copyCount));
            clickOn(d, d.okButton);
        });
    }
    // Cancels the print dialog once it is the newest window again (after a
    // refusal that keeps it open).
    void cancelOpenPrintDialog() {
        answerWhen<qelPrintDialog>([](qelPrintDialog& d) { return d.isRunning() != 0; },
                                   [](qelPrintDialog& d) { clickOn(d, d.cancelButton); });
    }
    // The next print dialog is cancelled.
    void answerPrintCancel() {
        answer<qelPrintDialog>([this](qelPrintDialog& d) {
            ++dialogsShown;
            clickOn(d, d.cancelButton);
        });
    }
    std::string outputPath(const std::string& name) const { return folder.file(name); }
    // Opens the printer on a file (through the dialog) and starts a document
    // and its first page.
    bool startOnFile(qelPrinter& printer, const std::string& path) {
        int copies = 0;
        answerPrintToFile(path);
        return printer.open(qelString(), copies) && printer.startDocument() && printer.startPage();
    }

    int dialogsShown = 0;
    TempFolder folder;
};

}  // namespace printTests

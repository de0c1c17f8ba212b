#pragma once
// The printing tests: a host dialog whose script prints, the program's print
// dialog answered from inside its loop, and the printed PDF files read back
// with the poppler tools.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/qelFile.h"
#include "print/qelPrintDialog.h"
#include "print/qelPrinter.h"
#include "print/win32/Win32Printer.h"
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
// The words of the text's line that holds the label, from the label on,
// blanks folded.
inline std::string lineOf(const std::string& text, const std::string& label) {
    for (const std::string& line : linesOf(text)) {
        const size_t at = line.find(label);
        if (at == std::string::npos) continue;
        std::string words;
        for (size_t i = at; i < line.size(); ++i)
            if (line[i] != ' ' || (!words.empty() && words.back() != ' ')) words += line[i];
        while (!words.empty() && words.back() == ' ') words.pop_back();
        return words;
    }
    return std::string();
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
// The pages of a PDF as PNG files <build>/screenshots/<name>-<page>.png.
inline void savePdfPages(const std::string& pdf, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    runAndRead({"pdftoppm", "-png", "-r", "100", pdf, (folder / name).string()});
}

// A word of a page with the rows of pixels its ink takes when the page is
// rendered at 300 dots per inch (-1 when it has none).
struct InkedWord {
    std::string text;
    WordBox box;
    int inkTop = -1;
    int inkBottom = -1;
};
inline std::vector<InkedWord> inkedWords(const std::string& pdf, int page = 1) {
    const std::string n = std::to_string(page);
    const std::string root = pdf + ".page" + n;
    runAndRead({"pdftoppm", "-r", "300", "-gray", "-f", n, "-l", n, "-singlefile", pdf, root});
    FILE* file = std::fopen((root + ".pgm").c_str(), "rb");
    int width = 0, height = 0, maxValue = 0;
    std::vector<unsigned char> pixels;
    if (file && std::fscanf(file, "P5 %d %d %d", &width, &height, &maxValue) == 3 && width > 0 && height > 0) {
        std::fgetc(file);
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (std::fread(pixels.data(), 1, pixels.size(), file) != pixels.size()) pixels.clear();
    }
    if (file) std::fclose(file);
    std::remove((root + ".pgm").c_str());
    std::vector<InkedWord> words;
    const std::string boxes = runAndRead({"pdftotext", "-f", n, "-l", n, "-bbox", pdf, "-"});
    const double scale = 300.0 / 72.0;
    for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
        InkedWord w;
        std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.box.xMin,
                    &w.box.yMin, &w.box.xMax, &w.box.yMax);
        const size_t start = boxes.find('>', at) + 1;
        w.text = boxes.substr(start, boxes.find('<', start) - start);
        const int x0 = static_cast<int>(w.box.xMin * scale), x1 = static_cast<int>(w.box.xMax * scale);
        const int y0 = static_cast<int>(w.box.yMin * scale), y1 = static_cast<int>(w.box.yMax * scale);
        for (int y = std::max(0, y0); !pixels.empty() && y <= std::min(height - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x)
                if (pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] < 128) {
                    if (w.inkTop < 0) w.inkTop = y;
                    w.inkBottom = y;
                    break;
                }
        words.push_back(w);
    }
    return words;
}
// Figures and their marks ("45.75", "12/28/2026", "10:38"): all as tall as
// a digit and standing on the baseline.
inline bool isFigures(const std::string& text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != '/' && c != ':' && c != '-') return false;
    }
    return digit;
}
// Every line of figures of the page stands whole (as tall as the tallest
// figures of its size: none has its top cut off) and the figures of one row
// stand on one baseline.
inline void expectFiguresWholeOnOneBaseline(const std::string& pdf, int page = 1) {
    std::vector<InkedWord> figures;
    for (const InkedWord& w : inkedWords(pdf, page))
        if (isFigures(w.text) && w.inkTop >= 0) figures.push_back(w);
    ASSERT_FALSE(figures.empty()) << pdf << " has no figures on page " << page;
    for (const InkedWord& a : figures) {
        for (const InkedWord& b : figures) {
            const double size = a.box.yMax - a.box.yMin, otherSize = b.box.yMax - b.box.yMin;
            if (std::abs(otherSize - size) <= 0.5) {
                EXPECT_GE(a.inkBottom - a.inkTop, b.inkBottom - b.inkTop - 2)
                    << "\"" << a.text << "\" is cut: shorter than \"" << b.text << "\" of the same size";
            }
            // Boxes that overlap by more than half the smaller one: one row.
            const double overlap = std::min(a.box.yMax, b.box.yMax) - std::max(a.box.yMin, b.box.yMin);
            if (overlap > std::min(size, otherSize) / 2) {
                EXPECT_NEAR(a.inkBottom, b.inkBottom, 1)
                    << "\"" << a.text << "\" and \"" << b.text << "\" share a row but not a baseline";
            }
        }
    }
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
// Queues of a test's own on the print server the test run starts, named
// after the process so that tests printing at the same time never share a
// queue or its job file; removed when the object goes.
class OwnPrintQueues {
public:
    OwnPrintQueues() = default;
    OwnPrintQueues(const OwnPrintQueues&) = delete;
    OwnPrintQueues& operator=(const OwnPrintQueues&) = delete;
    ~OwnPrintQueues() {
        for (const std::string& queue : queues) runAndRead({"lpadmin", "-x", queue});
    }
    // Whether the print server of the test run answers.
    static bool serverRuns() {
        std::vector<qelString> names;
        Win32Printer::listDestinations(names, 0);
        return std::getenv("QEL_CUPS_DIR") && !names.empty();
    }
    // The name of a new queue of the stem (not made yet).
    std::string own(const std::string& stem) {
        queues.push_back(stem + "-" + std::to_string(::getpid()));
        return queues.back();
    }
    // The file the server writes the queue's jobs to.
    static std::string jobOf(const std::string& queue) {
        return std::string(std::getenv("QEL_CUPS_DIR")) + "/jobs/" + queue + ".pdf";
    }
    // Makes the queue one that writes its jobs as PDF to its job file.
    static void addPdf(const std::string& queue, const std::vector<std::string>& options = {}) {
        std::filesystem::remove(jobOf(queue));
        std::vector<std::string> command = {"lpadmin", "-p", queue, "-E", "-v", "file://" + jobOf(queue), "-m",
                                            "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"};
        command.insert(command.end(), options.begin(), options.end());
        runAndRead(command);
    }

private:
    std::vector<std::string> queues;
};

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

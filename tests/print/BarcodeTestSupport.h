#pragma once
// Barcode tests: symbols drawn onto an off-screen surface, saved as PNG under
// the build folder's screenshots and read back by an independent decoder
// (zbarimg, dmtxread) started without a shell.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/print/PrintTestSupport.h"
#include "tests/ui/core/DrawTestSupport.h"

namespace barcodeTests {

// Where the gallery pictures go.
inline std::string screenshotPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / name).string();
}

// A program's standard output without its trailing line ends.
inline std::string outputOf(const std::vector<std::string>& words) {
    std::string text = printTests::runAndRead(words);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// The text zbarimg reads from the picture (raw, without the symbology name).
inline std::string zbarDecode(const std::string& png, const std::vector<std::string>& settings = {}) {
    std::vector<std::string> words{"zbarimg", "-q", "--raw"};
    for (const std::string& s : settings) {
        words.push_back("--set");
        words.push_back(s);
    }
    words.push_back(png);
    return outputOf(words);
}

inline std::string dmtxDecode(const std::string& png) { return outputOf({"dmtxread", "-n", png}); }

}  // namespace barcodeTests

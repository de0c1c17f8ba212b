#pragma once
// The host of the grid and table tests: a dialog run modally with a script
// inside its loop (every event through the dispatcher's entry point), a real
// database installed as the application's, recorders for the events the
// components fire, and helpers to read back exported files.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "tests/db/DbTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGrid.h"
#include "ui/tables/qelRowExport.h"

namespace tableTests {

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;

// Makes db the application's database object (null puts none back).
inline void installDatabase(IDatabase* db) {
    databaseServices().create = [db](int) { return db; };
    databaseServices().destroy = [](IDatabase*) {};
    getApplication().createDatabase(qelString(u"/nonexistent/qel-tables-test.ini"));
    databaseServices().create = nullptr;
}

struct ChangeRecorder : qelDataChangeHandler {
    void dataChanged(ChangeEvent* e) override { events.push_back(*e); }
    std::vector<ChangeEvent> events;
};

struct MouseRecorder : qelMouseHandler {
    void mouseEvent(MouseEvent* e) override { events.push_back(*e); }
    std::vector<MouseEvent> events;
};

// Runs a python3 snippet with the arguments; its standard output.
inline std::string python(const std::string& code, const std::vector<std::string>& args) {
    dbtest::TempFolder folder;
    const std::string script = folder.file("check.py");
    std::ofstream(script) << code;
    std::string command = "/usr/bin/python3 '" + script + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

// Every sheet row of a workbook, cells joined by "|", one line per row, read by xlrd.
inline std::string workbookRows(const std::string& path) {
    static const char* code =
        "import sys, xlrd\n"
        "book = xlrd.open_workbook(sys.argv[1])\n"
        "sheet = book.sheet_by_index(0)\n"
        "for r in range(sheet.nrows):\n"
        "    cells = []\n"
        "    for c in range(sheet.ncols):\n"
        "        cell = sheet.cell(r, c)\n"
        "        if cell.ctype == xlrd.XL_CELL_NUMBER: cells.append('#%g' % cell.value)\n"
        "        else: cells.append(str(cell.value))\n"
        "    sys.stdout.write('|'.join(cells) + '\\n')\n";
    return python(code, {path});
}

// The pipe file decoded as UTF-16LE; "BOM" first when it starts with one,
// "LF-ONLY" when a line break is not CR LF.
inline std::string pipeFileText(const std::string& path) {
    static const char* code =
        "import sys\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "if data[:2] in (b'\\xff\\xfe', b'\\xfe\\xff'): sys.stdout.write('BOM\\n')\n"
        "text = data.decode('utf-16-le')\n"
        "if text.replace('\\r\\n', '').count('\\n'): sys.stdout.write('LF-ONLY\\n')\n"
        "sys.stdout.write(text.replace('\\r\\n', '\\n'))\n";
    return python(code, {path});
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The dialog host with a database: the application's database is the
// scratch one for the test's backend.
class TableHostTest : public dialogTests::DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        host.setSize(900, 640);
        folderChoice = folder.path;
        qelRowExport::setFolderChooser([this](qelComponent*, qelString& chosen) {
            if (folderChoice.empty()) return 0;
            chosen = qelString::fromUtf8(folderChoice);
            return 1;
        });
        qelRowExport::setFileOpener([this](const qelString& path) { opened.push_back(path.toUtf8()); });
    }
    void TearDown() override {
        qelRowExport::setFolderChooser(nullptr);
        qelRowExport::setFileOpener(nullptr);
        installDatabase(nullptr);
        DialogHostTest::TearDown();
    }
    // Opens the backend's database and makes it the application's.
    bool openDatabase(dbtest::Scratch& scratch, std::string& skipReason) {
        if (!scratch.open(skipReason)) return false;
        installDatabase(&scratch.db);
        return true;
    }
    // A table Customer(FirstName, LastName, Active, Notes(4), Price) with rows.
    static void makeCustomers(IDatabase& db, const std::vector<std::vector<std::string>>& rows) {
        ASSERT_TRUE(db.CreateTable(q("Customer")));
        for (const char* c : {"FirstName", "LastName", "Active"})
            ASSERT_TRUE(db.AddColumn(q("Customer"), q(c), q("varchar"), 80, 40, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(q("Customer"), q("Notes"), q("varchar"), 80, 4, 0, 0, 0, 0, 0, qelString()));
        addCustomers(db, rows);
    }
    // More rows for the table makeCustomers made.
    static void addCustomers(IDatabase& db, const std::vector<std::vector<std::string>>& rows) {
        int handle = 0;
        ASSERT_TRUE(db.RecordsetCreate(handle));
        ASSERT_TRUE(db.BeginTransaction());
        for (const auto& r : rows) {
            std::vector<FieldValue> fields = {{q("FirstName"), qelString::fromUtf8(r[0])},
                                              {q("LastName"), qelString::fromUtf8(r[1])},
                                              {q("Active"), qelString::fromUtf8(r.size() > 2 ? r[2] : "N")}};
            qelString key, nativeId;
            ASSERT_TRUE(db.InsertRecord(handle, q("Customer"), fields, key, nativeId));
        }
        ASSERT_TRUE(db.CommitTransaction());
        db.RecordsetClose(handle);
    }

    void clickAt(const qelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }
    void ctrlType(char16_t ch) { deliver(Win32Message::character(ch, 1)); }
    void keyWith(int vk, int ctrl, int shift) { deliver(Win32Message::keyDown(vk, ctrl, shift)); }
    void typeText(const std::u16string& text) {
        for (char16_t ch : text) type(ch);
    }

    // --- grids: cells where the last paint put them ---
    static const GridCellRegion* regionOf(qelGrid& g, int64_t row, int column) {
        for (const GridCellRegion& r : g.getCellRegions())
            if (r.row == row && r.column == column) return &r;
        ADD_FAILURE() << "row " << row << " column " << column << " is not on the page";
        return nullptr;
    }
    static qelPoint cellPoint(qelGrid& g, int64_t row, int column) {
        const GridCellRegion* r = regionOf(g, row, column);
        return r ? qelPoint{r->rect.x + r->rect.width / 2, r->rect.y + r->rect.height / 2} : qelPoint{};
    }
    void clickCell(qelGrid& g, int64_t row, int column) {
        const qelPoint p = cellPoint(g, row, column);
        click(p.x, p.y);
    }
    // A click on the drop-down button at the right end of a lookup cell.
    void clickButton(qelGrid& g, int64_t row, int column) {
        const GridCellRegion* r = regionOf(g, row, column);
        if (r) click(r->rect.getRight() - g.getColumn(column).editorButtonRect.width / 2, r->rect.y + r->rect.height / 2);
    }
    static std::string cell(qelGrid& g, int64_t row, const char* column) {
        qelString text;
        g.getCellValue(row, q(column), text);
        return ascii(text);
    }

    // Answers the next message box with its first button, recording it.
    void acknowledgeBox() { answerBox(0); }
    void acknowledgeLaterBox() { answerBoxesInTurn({0}); }

    // Saves the window's picture as <build>/screenshots/<name>.png and checks
    // what it shows: the picture has the window's size, and each named part
    // has pixels of other colours than the one around it.
    struct Part {
        const char* name;
        qelRect rect;
        qelColor around;
    };
    void checkShot(qelDialog& window, const char* name, const std::vector<Part>& parts) {
        saveScreenshotOf(window, name);
        const std::string path = (std::filesystem::path(QEL_BUILD_DIR) / "screenshots" / (std::string(name) + ".png")).string();
        EXPECT_EQ(pngSize(path), std::make_pair(window.getWidth(), window.getHeight())) << name;
        for (const Part& p : parts) {
            EXPECT_GT(p.rect.width * p.rect.height, 0) << name << ": " << p.name << " was laid out";
            EXPECT_GT(pixelsOtherThan(window, p.rect, p.around), p.rect.width * p.rect.height / 50)
                << name << ": " << p.name << " is drawn";
        }
    }
    // The width and height a PNG file's header gives.
    static std::pair<int, int> pngSize(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto number = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
        return {number(16), number(20)};
    }
    static int pixelsOtherThan(qelDialog& window, const qelRect& r, const qelColor& colour) {
        int count = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                count += window.getModalState()->backBuffer.back.getPixel(x, y).equals(colour) ? 0 : 1;
        return count;
    }

    dbtest::TempFolder folder;
    std::string folderChoice;
    std::vector<std::string> opened;
};

}  // namespace tableTests

#define OPEN_APP_DATABASE(scratch)                                         \
    do {                                                                   \
        std::string skipReason;                                            \
        if (!openDatabase((scratch), skipReason)) {                        \
            if (!skipReason.empty()) GTEST_SKIP() << skipReason;           \
            FAIL() << "cannot open the database: " << (scratch).lastError(); \
        }                                                                  \
    } while (0)

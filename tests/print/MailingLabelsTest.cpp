// The label sheet: its page geometry, the preview painted in a window, and
// sheets printed to PDF files read back with the poppler tools and zbarimg.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "print/BarcodeDrawer.h"
#include "print/qelMailingLabels.h"
#include "tests/print/BarcodeTestSupport.h"

using namespace printTests;

namespace {

// Printing goes through printToFile(), and the finished PDF is taken apart by the static helpers:
// words() for text positions, pdfImages() for embedded pictures and decodedSymbols() for barcodes.
// Each of them starts outside tools, which have to be installed.
class MailingLabelsTest : public PrintHostTest {
protected:
    // Prints the labels to a PDF file through the print dialog.
    void printToFile(qelMailingLabels& sheet, const std::string& path) {
        // openPrinter() shows the dialog, so the answer is set first. A failing ASSERT inside the
        // lambda leaves only the lambda; the calling test goes on and meets the absent or empty
        // file in its own checks.
        run([&] {
            answerPrintToFile(path);
            ASSERT_EQ(sheet.openPrinter(), 1);
            sheet.printLabels();
            sheet.closePrinter();
        });
    }
    // The words of a PDF page with their boxes, in points.
    struct Word {
        std::string text;
        double xMin, yMin, xMax, yMax;
    };
    // Looks at the first page only. The text is taken as it stands in the markup, so an ampersand
    // would appear in its escaped form.
    static std::vector<Word> words(const std::string& path) {
        std::vector<Word> out;
        const std::string boxes = runAndRead({"pdftotext", "-bbox", "-f", "1", "-l", "1", path, "-"});
        // Searching again from one character further on finds the next word, whether or not the
        // present one could be read.
        for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
            Word w{};
            char text[256] = {0};
            // All five values have to be read for a word to count. The text ends at the closing
            // tag and is limited to 255 characters, which leaves room for the closing zero in the
            // buffer.
            if (std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]",
                            &w.xMin, &w.yMin, &w.xMax, &w.yMax, text) == 5) {
                w.text = text;
                out.push_back(w);
            }
        }
        return out;
    }
    // The rows of "pdfimages -list" for images (not their masks), split into columns.
    static std::vector<std::vector<std::string>> pdfImages(const std::string& path) {
        std::vector<std::vector<std::string>> out;
        for (const std::string& row : linesOf(runAndRead({"pdfimages", "-list", path}))) {
            std::istringstream in(row);
            std::vector<std::string> columns;
            for (std::string c; in >> c;) columns.push_back(c);
            // The title row has "type" in the third column, and masks have a type of their own, so
            // both drop out. More than nine columns are required because a caller reads
            // columns[9].
            if (columns.size() > 9 && columns[2] == "image") out.push_back(columns);
        }
        return out;
    }
    // Every symbol zbarimg finds on the first page rendered at the resolution.
    static std::multiset<std::string> decodedSymbols(const std::string& pdf, const std::string& png, int dpi) {
        // pdftoppm adds ".png" to the name it is given, so the last four characters are cut off
        // first. The path passed in has to end in ".png".
        runAndRead({"pdftoppm", "-png", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-singlefile", pdf,
                    png.substr(0, png.size() - 4)});
        // A multiset, because the order in which zbarimg finds the symbols does not matter, but a
        // symbol found twice has to count twice.
        std::multiset<std::string> found;
        std::istringstream lines(runAndRead({"zbarimg", "-q", "--raw", png}));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) found.insert(line);
        return found;
    }
};

TEST(MailingLabelsGeometry, PreviewCellsOfA600PixelComponent) {
    qelMailingLabels sheet;
    std::vector<qelRect> cells;
    // 588 is the inner width of a 600 pixel component with 6 pixels off each side, and 6, 6 is
    // where that inner area starts. The height of 1100 stands for an 11 inch sheet at 100 pixels
    // per inch. Returning true asks for the next cell.
    sheet.forEachCell(588, 1100, 6, 6, [&](const qelRect& c) {
        cells.push_back(c);
        return true;
    });
    ASSERT_EQ(cells.size(), 30u);
    // Left margin 0.19 x 588 / 8.5 = 13.14, gap 8.30, cells 181.70 wide.
    EXPECT_EQ(cells[0].x, 19);
    // 6 + 13.14 + 181.70 + 8.30 = 209.14, cut to whole pixels.
    EXPECT_EQ(cells[1].x, 209);
    EXPECT_EQ(cells[0].width, 181);
    // Rows of 100 pixels from 50 below the top.
    EXPECT_EQ(cells[0].y, 56);
    EXPECT_EQ(cells[0].height, 100);
    EXPECT_EQ(cells[3].y, 156);
    // The last cell is in the tenth row: 56 + 9 * 100. Three cells to a row make the 30 of a
    // sheet.
    EXPECT_EQ(cells[29].y, 956);
}

TEST(MailingLabelsGeometry, AddLabelMakesBarcodeLabels) {
    qelMailingLabels sheet;
    // Zero copies are raised to one, as checked below, while the 3 of the next label is kept.
    sheet.addLabel(u"123", BarcodeDrawer::code39, 0, u"Caption");
    sheet.addLabel(u"456", BarcodeDrawer::ean13, 3, qelString());
    ASSERT_EQ(sheet.getLabels().size(), 2u);
    const auto& first = sheet.getLabels()[0];
    EXPECT_EQ(first.hasBarcode, 1);
    EXPECT_EQ(first.isImage, 0);
    EXPECT_EQ(first.copies, 1);
    EXPECT_EQ(first.barcodeType, BarcodeDrawer::code39);
    EXPECT_EQ(sheet.getLabels()[1].copies, 3);
    EXPECT_EQ(sheet.getClassName().toUtf8(), "qelMailingLabels");
}

TEST(MailingLabelsPreview, PaintsTheRowsThatFit) {
    qelMailingLabels sheet;
    for (int i = 0; i < 12; ++i) {
        // Filled in by hand and put straight into the list, as addLabel() makes barcode labels
        // only.
        qelMailingLabels::MailingLabel text;
        text.text = qelString(u"Label ") + qelString::fromInt(i + 1);
        text.line2 = u"12 Harbour Road";
        text.copies = 1;
        sheet.getLabels().push_back(text);
    }
    // A component at x 0, 600 x 400 pixels: its inner area starts at 6, 6.
    sheet.setBounds(0, 0, 600, 400);
    drawTests::DrawSurface s(640, 440);
    s.clear();
    sheet.paint(&s.g, qelRect(0, 0, 600, 400));
    std::vector<qelRect> cells;
    // Asks for the cells with the numbers paint() is expected to use for these bounds, 600 - 12 =
    // 588 wide from 6, 6, so that the pixels can be checked at the cells' own edges.
    sheet.forEachCell(588, 1100, 6, 6, [&](const qelRect& c) {
        cells.push_back(c);
        return true;
    });
    // Rows whose bottom lies above the inner bottom (393) are painted: three
    // rows of three, each cell outlined in grey; the fourth row is not.
    const qelColor grey(128, 128, 128);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(s.is(cells[i].x, cells[i].y + 50, grey)) << i;
        EXPECT_TRUE(s.is(cells[i].getRight(), cells[i].y + 50, grey)) << i;
    }
    // The fourth row starts at 356 and would end at 456, below 393. The pixel read at 366 still
    // lies inside the painted area, so a row drawn only in part would be noticed.
    EXPECT_FALSE(s.is(cells[9].x, cells[9].y + 10, grey));
    EXPECT_TRUE(s.is(0, 200, grey));  // the outline of the whole area
    EXPECT_EQ(sheet.getLabels().size(), 12u);  // painting changes nothing
}

// Makes a picture to be looked at and has no expectations of its own. It puts several symbologies,
// a text that Code 39 cannot hold and a plain address side by side.
TEST_F(MailingLabelsTest, PreviewGalleryWithBarcodes) {
    qelMailingLabels sheet;
    sheet.addLabel(u"QO-10042", BarcodeDrawer::code128, 1, u"Espresso beans 1 kg");
    sheet.addLabel(u"400638133393", BarcodeDrawer::ean13, 1, u"Green tea");
    sheet.addLabel(u"https://example.com/p/77", BarcodeDrawer::qrCode, 1, u"Loyalty card");
    sheet.addLabel(u"SKU 5501", BarcodeDrawer::dataMatrix, 1, qelString());
    sheet.addLabel(u"CODE-39", BarcodeDrawer::code39, 2, u"Shelf A");
    sheet.addLabel(u"a_b", BarcodeDrawer::code39, 1, u"Refused text");
    sheet.addLabel(u"5512345", BarcodeDrawer::ean8, 1, qelString());
    sheet.addLabel(u"03600029145", BarcodeDrawer::upcA, 1, u"UPC-A");
    qelMailingLabels::MailingLabel address;
    address.text = u"Ada Example";
    address.line2 = u"12 Harbour Road";
    address.line3 = u"Springfield";
    address.line4 = u"4711";
    sheet.getLabels().push_back(address);
    host.setSize(640, 560);
    // The height of 520 leaves room for four rows, as the fourth ends at 456.
    addRow(sheet, 520, 600);
    run([&] {
        sheet.repaint();
        saveScreenshot("label-sheet-preview");
    });
}

// A sheet holds 30 labels, so the 31st has to open a second page and be the only one on it.
TEST_F(MailingLabelsTest, ThirtyOneLabelsPrintOnTwoPages) {
    const std::string path = outputPath("labels.pdf");
    qelMailingLabels sheet;
    for (int i = 1; i <= 31; ++i)
        sheet.addLabel(qelString::fromInt(1000 + i), BarcodeDrawer::code128, 1,
                       qelString(u"Item") + qelString::fromInt(i));
    printToFile(sheet, path);
    // Printing uses the list up: the labels are gone afterwards and cannot be printed twice by
    // mistake.
    EXPECT_TRUE(sheet.getLabels().empty());
    ASSERT_EQ(pdfPages(path), 2);
    const std::string first = pdfPageText(path, 1), second = pdfPageText(path, 2);
    EXPECT_NE(first.find("Item30"), std::string::npos);
    EXPECT_EQ(first.find("Item31"), std::string::npos);
    EXPECT_NE(second.find("Item31"), std::string::npos);
    EXPECT_EQ(countOf(second, "Item"), 1);
}

TEST_F(MailingLabelsTest, CopiesFillConsecutiveCells) {
    const std::string path = outputPath("copies.pdf");
    qelMailingLabels sheet;
    sheet.addLabel(u"111", BarcodeDrawer::code128, 3, u"Triple");
    // Zero copies still print one label, so the two entries fill four cells.
    sheet.addLabel(u"222", BarcodeDrawer::code128, 0, u"Single");
    printToFile(sheet, path);
    const std::string text = pdfText(path);
    EXPECT_EQ(countOf(text, "Triple"), 3);
    EXPECT_EQ(countOf(text, "Single"), 1);
    // Row by row: the fourth cell is the first of the second row.
    std::vector<Word> found = words(path);
    // Four words for four labels: only the captions are text on the page, the digits of the
    // barcodes are not.
    ASSERT_EQ(found.size(), 4u);
    // Sorts into reading order. Boxes within 5 points of each other in height count as the same
    // row, which is clear-cut because the rows are 72 points apart.
    std::sort(found.begin(), found.end(), [](const Word& a, const Word& b) {
        return a.yMin + 5 < b.yMin || (std::abs(a.yMin - b.yMin) <= 5 && a.xMin < b.xMin);
    });
    EXPECT_LT(found[0].xMax, found[1].xMin);
    EXPECT_LT(found[1].xMax, found[2].xMin);
    EXPECT_EQ(found[3].text, "Single");
    // The sums of both edges are twice the centre, so the 2.0 allows the centres to differ by one
    // point.
    EXPECT_NEAR(found[3].xMin + found[3].xMax, found[0].xMin + found[0].xMax, 2.0);  // same centre
    EXPECT_GT(found[3].yMin, found[0].yMax);
}

// Printed as the sheet of a printer that cannot print the outer quarter inch
// on the left and the top: the labels still meet the sheet's own cells.
TEST_F(MailingLabelsTest, LabelsAlignToThePhysicalSheet) {
    const std::string path = outputPath("aligned.pdf");
    qelMailingLabels sheet;
    sheet.addLabel(u"1", BarcodeDrawer::code128, 1, u"Corner");
    // Answers in place of the dialog, so that the margins can be given along with the file. The
    // margins are in hundredths of a millimetre: 635 is 6.35 mm, a quarter inch.
    setPrintChooser([&path](qelPrintDestination& d) {
        d.fileName = qelString::fromUtf8(path);
        d.fileMargins = qelRect(635, 635, 0, 0);
        return 1;
    });
    ASSERT_EQ(sheet.openPrinter(), 1);
    qelPoint origin;
    ASSERT_TRUE(sheet.getPrinter().getPhysicalOrigin(origin));
    // The corner of the paper lies left of the first printable dot, hence the minus: 0.25 * 600 =
    // 150.
    EXPECT_EQ(origin.x, -150) << "a quarter inch at 600 dots per inch";
    sheet.printLabels();
    sheet.closePrinter();
    // The chooser holds a reference to the local path, so it is taken out before the test ends.
    setPrintChooser(nullptr);
    std::vector<Word> found = words(path);
    ASSERT_EQ(found.size(), 1u);
    // The first cell: 0.19 inch in, 0.5 inch down, 2.626 inches wide and
    // one inch high; its caption is centred in the top third, inside 10 %.
    const double cellLeft = 0.19 * 72, cellWidth = (8.5 - 0.38 - 0.24) / 3 * 72;
    EXPECT_NEAR((found[0].xMin + found[0].xMax) / 2, cellLeft + cellWidth / 2, 2.0);
    // The top third of a 72 point cell is 24 points high, so its middle is 12 points below the
    // cell's top, at 48.
    EXPECT_NEAR((found[0].yMin + found[0].yMax) / 2, 0.5 * 72 + 12, 3.0);
}

TEST_F(MailingLabelsTest, PrintedBarcodesReadBack) {
    const std::string path = outputPath("barcodes.pdf");
    qelMailingLabels sheet;
    sheet.addLabel(u"QO-10042", BarcodeDrawer::code128, 1, u"Espresso");
    sheet.addLabel(u"400638133393", BarcodeDrawer::ean13, 1, u"Tea");
    sheet.addLabel(u"https://example.com/p/77", BarcodeDrawer::qrCode, 1, u"Card");
    sheet.addLabel(u"CODE-39", BarcodeDrawer::code39, 1, u"Shelf");
    sheet.addLabel(u"12345678", BarcodeDrawer::code128C, 1, qelString());
    sheet.addLabel(u"5512345", BarcodeDrawer::ean8, 1, u"Small");
    printToFile(sheet, path);
    const std::string png = barcodeTests::screenshotPath("label-sheet-printed.png");
    std::multiset<std::string> found = decodedSymbols(path, png, 200);
    // Some symbols read back longer than they were given because a check character is added. The
    // twelve digits of the EAN-13 gain a 1 and the seven of the EAN-8 a 7. For "CODE-39" the
    // character values add up to 111, and 111 mod 43 = 25 stands for P.
    const std::multiset<std::string> expected = {"QO-10042", "4006381333931", "https://example.com/p/77",
                                                 "CODE-39P",  "12345678",      "55123457"};
    EXPECT_EQ(found, expected);
    // Symbols go onto the page as plain pixel copies, never smoothed.
    const auto images = pdfImages(path);
    // One picture for each of the six labels.
    EXPECT_EQ(images.size(), 6u);
    for (const auto& columns : images) EXPECT_EQ(columns[9], "no");  // interpolation
}

TEST_F(MailingLabelsTest, RefusedBarcodeSaysSoOnTheLabel) {
    const std::string path = outputPath("refused.pdf");
    qelMailingLabels sheet;
    // Code 39 has no underscore and MSI holds digits only, so neither text can be encoded. The
    // label without a caption and the one with a caption both have to carry the message.
    sheet.addLabel(u"a_b", BarcodeDrawer::code39, 1, qelString());
    sheet.addLabel(u"12x", BarcodeDrawer::msi, 1, u"Named");
    printToFile(sheet, path);
    const std::string text = pdfText(path);
    EXPECT_EQ(countOf(text, "invalid barcode"), 2);
    EXPECT_NE(text.find("Named"), std::string::npos);
}

TEST_F(MailingLabelsTest, NothingPrintsWithoutAnOpenDocument) {
    qelMailingLabels sheet;
    sheet.addLabel(u"1", BarcodeDrawer::code128, 2, u"Kept");
    // Without an open document the call must leave the list and the copies as they are, since
    // printing otherwise empties the list.
    sheet.printLabels();
    ASSERT_EQ(sheet.getLabels().size(), 1u);
    EXPECT_EQ(sheet.getLabels()[0].copies, 2);
    run([&] {
        answerPrintCancel();
        EXPECT_EQ(sheet.openPrinter(), 0);
        // After a cancelled dialog the rest of the sequence may still run: nothing is printed, the
        // label is kept and closing does no harm.
        sheet.printLabels();
        sheet.closePrinter();
    });
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(sheet.isPrinterOpen(), 0);
    EXPECT_EQ(sheet.getLabels().size(), 1u);
}

TEST_F(MailingLabelsTest, TextAndImageLabelsOnPaper) {
    const std::string path = outputPath("text.pdf");
    {
        qelMailingLabels sheet;
        qelMailingLabels::MailingLabel address;
        address.text = u"Ada Example";
        address.line2 = u"12 Harbour Road";
        address.line3 = u"Springfield";
        address.line4 = u"Postcode 4711";
        sheet.getLabels().push_back(address);
        qelMailingLabels::MailingLabel picture;
        picture.isImage = 1;
        // For an image label the text field holds the path of the picture and is not printed as
        // words.
        picture.text = qelString::fromUtf8(QEL_SOURCE_DIR "/resources/images/add.gif");
        sheet.getLabels().push_back(picture);
        run([&] {
            answerPrintToFile(path);
            ASSERT_EQ(sheet.openPrinter(), 1);
            sheet.printLabels();
            // The sheet goes without closePrinter: its document still ends.
        });
    }
    ASSERT_EQ(pdfPages(path), 1);
    std::vector<std::string> lines;
    // Drops blank lines and cuts the indent, so that the address lines can be compared whole
    // wherever they stand in the cell.
    for (const std::string& line : linesOf(pdfText(path)))
        if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line.substr(line.find_first_not_of(' ')));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Ada Example");
    EXPECT_EQ(lines[3], "Postcode 4711");
    // The picture lies inside the second cell.
    EXPECT_EQ(pdfImages(path).size(), 1u);
}

TEST(MailingLabelsPreview, ImageLabelIsCentredInsideTheCell) {
    qelMailingLabels sheet;
    qelMailingLabels::MailingLabel picture;
    picture.isImage = 1;
    picture.text = qelString::fromUtf8(QEL_SOURCE_DIR "/resources/images/add.gif");
    sheet.getLabels().push_back(picture);
    sheet.setBounds(0, 0, 600, 400);
    drawTests::DrawSurface s(620, 420);
    s.clear();
    sheet.paint(&s.g, qelRect(0, 0, 600, 400));
    // The first cell is 19, 56, 181 x 100: the picture keeps inside its 10 % margins.
    qelRect inked = s.inked(qelRect(19, 56, 181, 100));
    ASSERT_GT(inked.width, 0);
    // 10 percent of the width of 181 is 18 pixels and 10 percent of the height of 100 is 10, kept
    // free on each side.
    EXPECT_GE(inked.x, 19 + 18);
    EXPECT_LE(inked.x + inked.width, 19 + 181 - 18);
    EXPECT_GE(inked.y, 56 + 10);
    EXPECT_LE(inked.y + inked.height, 56 + 100 - 10);
    // The middle of the cell is at 19 + 181 / 2 = 109. Three pixels of play cover the rounding
    // when the picture is scaled and halved.
    EXPECT_NEAR(inked.x + inked.width / 2, 19 + 90, 3);
}

}  // namespace

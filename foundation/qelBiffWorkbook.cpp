/*
 * Owns the sheets of a workbook and turns them to and from an .xls image. Loading goes from the
 * compound file to its stream and on to qelBiffReader, which is handed this workbook to fill;
 * saving runs qelBiffWriter and wraps its bytes in a new compound file. Sheets are held by
 * unique_ptr, so a pointer to one survives later addSheet calls but not create or load, which
 * clear the list.
 */
#include "foundation/qelBiffWorkbook.h"

#include <exception>

#include "foundation/qelBiffReader.h"
#include "foundation/qelBiffWriter.h"
#include "foundation/qelCompoundFile.h"

void qelBiffWorkbook::create(int sheetCount) {
    sheets.clear();
    error.clear();
    for (int i = 1; i <= sheetCount; ++i) addSheet().setNarrowName("Sheet" + std::to_string(i));
}

bool qelBiffWorkbook::load(std::vector<uint8_t> fileImage) {
    sheets.clear();
    error.clear();
    // A hostile file must come back as a refusal, whatever the library throws.
    try {
        return loadImage(std::move(fileImage));
    } catch (const std::exception&) {
        sheets.clear();
        error = "The workbook is damaged or too large to be read.";
        return false;
    }
}

bool qelBiffWorkbook::loadImage(std::vector<uint8_t> fileImage) {
    qelCompoundFile container;
    std::vector<uint8_t> stream;
    if (!container.parse(std::move(fileImage))) {
        error = container.errorText();
        return false;
    }
    if (!container.hasStream(u"Workbook")) {
        error = container.hasStream(u"Book") ? "The workbook uses a file format older than BIFF8."
                                             : "The file holds no workbook.";
        return false;
    }
    if (!container.readStream(u"Workbook", stream)) {
        error = container.errorText();
        return false;
    }
    qelBiffReader reader;
    if (!reader.read(stream, *this)) {
        // The reader works on this workbook directly, so sheets it added before failing have to
        // go; the catch block in load does the same after an exception.
        sheets.clear();
        error = reader.errorText();
        return false;
    }
    return true;
}

bool qelBiffWorkbook::save(std::vector<uint8_t>& fileImage) {
    fileImage.clear();
    if (sheets.empty()) {
        error = "The workbook has no sheet to save.";
        return false;
    }
    fileImage = qelCompoundFile::build(u"Workbook", qelBiffWriter::write(*this));
    return true;
}

qelBiffSheet* qelBiffWorkbook::sheet(int index) {
    return index >= 0 && index < sheetCount() ? sheets[size_t(index)].get() : nullptr;
}

const qelBiffSheet* qelBiffWorkbook::sheet(int index) const {
    return index >= 0 && index < sheetCount() ? sheets[size_t(index)].get() : nullptr;
}

qelBiffSheet* qelBiffWorkbook::sheetByName(const std::string& narrowName) {
    for (auto& entry : sheets) {
        // An empty name never matches, so a search for "" does not return a sheet that only has
        // the wide form of its name.
        if (!entry->narrowName().empty() && entry->narrowName() == narrowName) return entry.get();
    }
    return nullptr;
}

qelBiffSheet* qelBiffWorkbook::sheetByName(const std::u16string& wideName) {
    for (auto& entry : sheets) {
        if (!entry->wideName().empty() && entry->wideName() == wideName) return entry.get();
    }
    return nullptr;
}

qelBiffSheet& qelBiffWorkbook::addSheet() {
    sheets.push_back(std::make_unique<qelBiffSheet>());
    return *sheets.back();
}

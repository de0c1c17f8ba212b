#include "foundation/qelCompoundFile.h"

#include <algorithm>
#include <cstring>

#include "foundation/qelLittleEndian.h"

using namespace qelLittleEndian;

namespace {

constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kNoStream = 0xFFFFFFFF;
constexpr uint32_t kHeaderDifatCount = 109;
constexpr uint32_t kDirectoryEntrySize = 128;
constexpr uint32_t kMiniSectorSize = 64;
constexpr uint8_t kTypeStream = 2;
constexpr uint8_t kTypeRoot = 5;

char16_t foldLetter(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

bool sameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (foldLetter(a[i]) != foldLetter(b[i])) return false;
    }
    return true;
}

std::vector<uint32_t> tableFromBytes(const std::vector<uint8_t>& bytes) {
    std::vector<uint32_t> table(bytes.size() / 4);
    for (size_t i = 0; i < table.size(); ++i) table[i] = get32(bytes.data() + 4 * i);
    return table;
}

}  // namespace

bool qelCompoundFile::fail(const char* message) {
    error = message;
    return false;
}

bool qelCompoundFile::parse(std::vector<uint8_t> fileImage) {
    image = std::move(fileImage);
    fat.clear();
    miniFat.clear();
    directory.clear();
    miniStream.clear();
    miniStreamLoaded = false;
    error.clear();
    if (image.size() < 512) return fail("The file is too short to be a workbook.");
    if (std::memcmp(image.data(), kSignature, sizeof kSignature) != 0)
        return fail("The file is not a workbook: the compound file signature is missing.");
    if (get16(image.data() + 28) != 0xFFFE) return fail("The compound file has an unknown byte order.");
    uint16_t sectorShift = get16(image.data() + 30);
    if (sectorShift != 9 && sectorShift != 12) return fail("The compound file has an unsupported sector size.");
    if (get16(image.data() + 32) != 6) return fail("The compound file has an unsupported mini sector size.");
    sectorSize = 1u << sectorShift;
    if (image.size() <= sectorSize) return fail("The compound file holds no sectors.");
    // A last sector cut short reads as if padded with zeros.
    uint64_t body = image.size() - sectorSize;
    sectorCount = uint32_t(std::min<uint64_t>((body + sectorSize - 1) / sectorSize, kEndOfChain - 1));
    image.resize(size_t(sectorSize) * (uint64_t(sectorCount) + 1), 0);
    miniCutoff = get32(image.data() + 56);
    return readHeaderTables() && readDirectory();
}

bool qelCompoundFile::collectFatSectors(std::vector<uint32_t>& fatSectors) {
    uint32_t fatCount = get32(image.data() + 44);
    if (fatCount == 0 || fatCount > sectorCount) return fail("The compound file's allocation table size is invalid.");
    for (uint32_t i = 0; i < kHeaderDifatCount && fatSectors.size() < fatCount; ++i) {
        fatSectors.push_back(get32(image.data() + 76 + 4 * i));
    }
    uint32_t next = get32(image.data() + 68);
    uint32_t perDifat = sectorSize / 4 - 1;
    uint32_t visited = 0;
    while (fatSectors.size() < fatCount) {
        if (next >= sectorCount) return fail("The compound file's allocation table list is truncated.");
        if (++visited > sectorCount) return fail("The compound file's allocation table list loops.");
        const uint8_t* sector = image.data() + size_t(sectorSize) * (uint64_t(next) + 1);
        for (uint32_t i = 0; i < perDifat && fatSectors.size() < fatCount; ++i) {
            fatSectors.push_back(get32(sector + 4 * i));
        }
        next = get32(sector + 4 * perDifat);
    }
    for (uint32_t id : fatSectors) {
        if (id >= sectorCount) return fail("The compound file's allocation table lies outside the file.");
    }
    return true;
}

bool qelCompoundFile::readHeaderTables() {
    std::vector<uint32_t> fatSectors;
    if (!collectFatSectors(fatSectors)) return false;
    uint32_t perSector = sectorSize / 4;
    fat.reserve(size_t(fatSectors.size()) * perSector);
    for (uint32_t id : fatSectors) {
        const uint8_t* sector = image.data() + size_t(sectorSize) * (uint64_t(id) + 1);
        for (uint32_t i = 0; i < perSector; ++i) fat.push_back(get32(sector + 4 * i));
    }
    uint32_t miniFatStart = get32(image.data() + 60);
    if (get32(image.data() + 64) == 0 || miniFatStart == kEndOfChain || miniFatStart == kFreeSector) return true;
    std::vector<uint8_t> bytes;
    if (!readSectorChain(miniFatStart, UINT64_MAX, bytes)) return false;
    miniFat = tableFromBytes(bytes);
    return true;
}

bool qelCompoundFile::readChain(const std::vector<uint32_t>& table, const uint8_t* units, uint32_t unitCount,
                                uint32_t unitSize, uint32_t start, uint64_t size, std::vector<uint8_t>& out) {
    out.clear();
    // Rounded up without overflow: a hostile size may lie near 2^64.
    uint64_t wanted = size == UINT64_MAX ? UINT64_MAX : size / unitSize + (size % unitSize != 0 ? 1 : 0);
    if (wanted != UINT64_MAX && wanted > unitCount) return fail("A stream of the compound file is larger than the file.");
    std::vector<bool> seen(unitCount, false);
    uint32_t current = start;
    uint64_t taken = 0;
    while (taken < wanted) {
        if (current == kEndOfChain && wanted == UINT64_MAX) break;
        if (current >= unitCount || current >= table.size())
            return fail("A sector chain of the compound file leaves the file.");
        if (seen[current]) return fail("A sector chain of the compound file loops.");
        seen[current] = true;
        const uint8_t* unit = units + size_t(unitSize) * current;
        out.insert(out.end(), unit, unit + unitSize);
        ++taken;
        current = table[current];
    }
    if (size != UINT64_MAX) out.resize(size_t(size));
    return true;
}

bool qelCompoundFile::readSectorChain(uint32_t start, uint64_t size, std::vector<uint8_t>& out) {
    return readChain(fat, image.data() + sectorSize, sectorCount, sectorSize, start, size, out);
}

bool qelCompoundFile::readDirectory() {
    std::vector<uint8_t> bytes;
    if (!readSectorChain(get32(image.data() + 48), UINT64_MAX, bytes)) return false;
    size_t count = bytes.size() / kDirectoryEntrySize;
    directory.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* raw = bytes.data() + i * kDirectoryEntrySize;
        DirectoryEntry& entry = directory[i];
        uint16_t nameBytes = std::min<uint16_t>(get16(raw + 64), 64);
        for (uint16_t k = 0; k + 1 < nameBytes; k += 2) {
            char16_t c = char16_t(get16(raw + k));
            if (c == 0) break;
            entry.name.push_back(c);
        }
        entry.type = raw[66];
        entry.left = get32(raw + 68);
        entry.right = get32(raw + 72);
        entry.child = get32(raw + 76);
        entry.start = get32(raw + 116);
        // Version 3 files keep only the low half of the size.
        entry.size = sectorSize == 512 ? get32(raw + 120) : (uint64_t(get32(raw + 124)) << 32 | get32(raw + 120));
    }
    if (directory.empty() || directory[0].type != kTypeRoot)
        return fail("The compound file's directory has no root entry.");
    return true;
}

bool qelCompoundFile::loadMiniStream() {
    if (miniStreamLoaded) return true;
    const DirectoryEntry& root = directory[0];
    if (!readSectorChain(root.start, root.size, miniStream)) return false;
    miniStreamLoaded = true;
    return true;
}

int qelCompoundFile::findInRoot(const std::u16string& name) const {
    // The children of a storage form a tree through the sibling links.
    std::vector<bool> seen(directory.size(), false);
    std::vector<uint32_t> pending{directory[0].child};
    while (!pending.empty()) {
        uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoStream || id >= directory.size() || seen[id]) continue;
        seen[id] = true;
        if (sameName(directory[id].name, name)) return int(id);
        pending.push_back(directory[id].left);
        pending.push_back(directory[id].right);
    }
    return -1;
}

bool qelCompoundFile::hasStream(const std::u16string& name) const {
    if (directory.empty()) return false;
    int id = findInRoot(name);
    return id >= 0 && directory[size_t(id)].type == kTypeStream;
}

bool qelCompoundFile::readStream(const std::u16string& name, std::vector<uint8_t>& out) {
    out.clear();
    if (directory.empty()) return fail("No compound file is loaded.");
    if (!hasStream(name)) return fail("The compound file holds no such stream.");
    const DirectoryEntry& entry = directory[size_t(findInRoot(name))];
    if (entry.size >= miniCutoff) return readSectorChain(entry.start, entry.size, out);
    if (!loadMiniStream()) return false;
    uint32_t miniCount = uint32_t(miniStream.size() / kMiniSectorSize);
    return readChain(miniFat, miniStream.data(), miniCount, kMiniSectorSize, entry.start, entry.size, out);
}

std::vector<uint8_t> qelCompoundFile::build(const std::u16string& streamName, const std::vector<uint8_t>& stream) {
    const uint32_t size = 512;
    // Streams below the cut-off would belong in the mini stream; padding keeps them in sectors.
    uint64_t streamSize = std::max<uint64_t>(stream.size(), 4096);
    uint32_t dataSectors = uint32_t((streamSize + size - 1) / size);
    uint32_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        difatSectors = fatSectors > kHeaderDifatCount ? (fatSectors - kHeaderDifatCount + 126) / 127 : 0;
        if (uint64_t(fatSectors) * 128 >= uint64_t(dataSectors) + 1 + fatSectors + difatSectors) break;
        ++fatSectors;
    }
    uint32_t directorySector = dataSectors;
    uint32_t firstFat = dataSectors + 1;
    uint32_t firstDifat = firstFat + fatSectors;
    uint32_t total = firstDifat + difatSectors;

    std::vector<uint8_t> out(size_t(size) * (uint64_t(total) + 1), 0);
    uint8_t* header = out.data();
    std::memcpy(header, kSignature, sizeof kSignature);
    put16(header + 24, 0x003E);
    put16(header + 26, 0x0003);
    put16(header + 28, 0xFFFE);
    put16(header + 30, 9);
    put16(header + 32, 6);
    put32(header + 44, fatSectors);
    put32(header + 48, directorySector);
    put32(header + 56, 4096);
    put32(header + 60, kEndOfChain);
    put32(header + 68, difatSectors ? firstDifat : kEndOfChain);
    put32(header + 72, difatSectors);
    for (uint32_t i = 0; i < kHeaderDifatCount; ++i) {
        put32(header + 76 + 4 * i, i < fatSectors ? firstFat + i : kFreeSector);
    }
    auto sector = [&](uint32_t id) { return out.data() + size_t(size) * (uint64_t(id) + 1); };

    if (!stream.empty()) std::memcpy(sector(0), stream.data(), stream.size());

    uint8_t* entry = sector(directorySector);
    for (int i = 0; i < 4; ++i) {
        put32(entry + i * 128 + 68, kNoStream);
        put32(entry + i * 128 + 72, kNoStream);
        put32(entry + i * 128 + 76, kNoStream);
    }
    auto writeEntry = [&](uint8_t* raw, const std::u16string& name, uint8_t type, uint32_t child, uint32_t start,
                          uint32_t length) {
        size_t chars = std::min<size_t>(name.size(), 31);
        for (size_t k = 0; k < chars; ++k) put16(raw + 2 * k, name[k]);
        put16(raw + 64, uint16_t(2 * (chars + 1)));
        raw[66] = type;
        raw[67] = 1;  // black
        put32(raw + 76, child);
        put32(raw + 116, start);
        put32(raw + 120, length);
    };
    writeEntry(entry, u"Root Entry", kTypeRoot, 1, kEndOfChain, 0);
    writeEntry(entry + 128, streamName, kTypeStream, kNoStream, 0, uint32_t(streamSize));

    std::vector<uint32_t> table(size_t(fatSectors) * 128, kFreeSector);
    for (uint32_t i = 0; i < dataSectors; ++i) table[i] = i + 1 < dataSectors ? i + 1 : kEndOfChain;
    table[directorySector] = kEndOfChain;
    for (uint32_t i = 0; i < fatSectors; ++i) table[firstFat + i] = kFatSector;
    for (uint32_t i = 0; i < difatSectors; ++i) table[firstDifat + i] = kDifatSector;
    for (size_t i = 0; i < table.size(); ++i) put32(sector(firstFat + uint32_t(i / 128)) + 4 * (i % 128), table[i]);

    for (uint32_t d = 0; d < difatSectors; ++d) {
        uint8_t* raw = sector(firstDifat + d);
        for (uint32_t k = 0; k < 127; ++k) {
            uint32_t index = kHeaderDifatCount + d * 127 + k;
            put32(raw + 4 * k, index < fatSectors ? firstFat + index : kFreeSector);
        }
        put32(raw + 4 * 127, d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }
    return out;
}

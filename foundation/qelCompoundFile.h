#pragma once
// Compound files (the container of .xls workbooks): a little file system of
// fixed-size sectors chained through an allocation table, with a directory of
// named streams and a mini stream for small ones. Reads version 3 and 4
// files; writes version 3 files (512-byte sectors) with one stream.
// A malformed image gives false and a message, never a crash or a hang.

#include <cstdint>
#include <string>
#include <vector>

class qelCompoundFile {
public:
    // Takes the whole file image and checks its header, allocation tables and
    // directory.
    bool parse(std::vector<uint8_t> fileImage);
    // Whether the root storage lists a stream of that name.
    bool hasStream(const std::u16string& name) const;
    // Copies the stream with that name (letters compared ignoring case) from
    // the root storage. False when it is absent or damaged.
    bool readStream(const std::u16string& name, std::vector<uint8_t>& out);
    // The reason of the last failure, in English.
    const std::string& errorText() const { return error; }

    // A file image holding one stream in the root storage.
    static std::vector<uint8_t> build(const std::u16string& streamName, const std::vector<uint8_t>& stream);

private:
    struct DirectoryEntry {
        std::u16string name;
        uint8_t type = 0;
        uint32_t left = 0, right = 0, child = 0;
        uint32_t start = 0;
        uint64_t size = 0;
    };

    bool fail(const char* message);
    bool readHeaderTables();
    bool collectFatSectors(std::vector<uint32_t>& fatSectors);
    bool readDirectory();
    // Follows a chain of the table and copies its units; size is the number of
    // bytes wanted, or UINT64_MAX for the whole chain.
    bool readChain(const std::vector<uint32_t>& table, const uint8_t* units, uint32_t unitCount,
                   uint32_t unitSize, uint32_t start, uint64_t size, std::vector<uint8_t>& out);
    bool readSectorChain(uint32_t start, uint64_t size, std::vector<uint8_t>& out);
    bool loadMiniStream();
    int findInRoot(const std::u16string& name) const;

    std::vector<uint8_t> image;
    uint32_t sectorSize = 512;
    uint32_t sectorCount = 0;
    uint32_t miniCutoff = 4096;
    std::vector<uint32_t> fat;
    std::vector<uint32_t> miniFat;
    std::vector<DirectoryEntry> directory;
    std::vector<uint8_t> miniStream;
    bool miniStreamLoaded = false;
    std::string error;
};

#pragma once
// A settings file of the INI kind held in memory: ordered sections of ordered
// key=value pairs. Names match ignoring the case of A-Z; the first match wins.
// Lines that are no pair (comments, blank lines, lines before the first
// section) are kept as they were and written back in their place.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/qelString.h"

class qelIniFile {
public:
    // Larger files are not settings files; load refuses them.
    static constexpr std::size_t maxFileBytes = 4u << 20;

    qelIniFile() = default;
    virtual ~qelIniFile() = default;

    // True when the file could be read; on false the object is unchanged.
    bool load(const qelString& filePath);
    // The value, or an empty text when the section or key is absent.
    qelString getValue(const qelString& section, const qelString& key) const;
    // The value as a number read whole. False when it is absent or empty
    // (reason empty), or not a number: the reason names the key and why.
    bool getNumber(const qelString& section, const qelString& key, double& value, qelString& reason) const;
    // The same for a whole number.
    bool getWhole(const qelString& section, const qelString& key, int64_t& value, qelString& reason) const;
    // Sets the first matching pair, else adds the key to the first section of
    // that name, else adds the section. Refuses (false, nothing changed) a
    // name or value that would read back as other lines: a line end in any
    // of them, "]" in the section, "=" in the key, a key that starts like a
    // comment (";" or "#"), or an empty key.
    bool setValue(const qelString& section, const qelString& key, const qelString& value);
    // Writes all sections (UTF-8, CR LF) to a file of mode 0600 (a settings
    // file may hold secrets). With overwrite false an existing file is left
    // alone. True only when the whole file was written.
    bool save(const qelString& filePath, bool overwrite) const;
    // save to the path of the last successful load, overwriting.
    bool rewrite() const;

private:
    // The key's trimmed text through read; the reason names the key.
    bool readNumber(const qelString& section, const qelString& key, qelString& reason,
                    const std::function<bool(const qelString&, qelString&)>& read) const;
    struct Pair {
        qelString key;
        qelString value;
        // A line kept as it stands (key holds it); never matched as a key.
        bool verbatim = false;
    };
    struct Section {
        qelString name;
        std::vector<Pair> pairs;
    };

    void parseLine(const qelString& line);
    Pair* findPair(const qelString& section, const qelString& key);
    const Pair* findPair(const qelString& section, const qelString& key) const;

    std::vector<Section> sections;
    std::vector<qelString> leadingLines;
    qelString path;
};

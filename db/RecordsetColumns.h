#pragma once
// The columns of a recordset's rows. A recordset opened in a shape opened
// before shares the list kept with that shape instead of a copy of it; a
// change to a shared list copies it first.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "db/ColumnInfo.h"

class RecordsetColumns {
public:
    const std::vector<ColumnInfo>& list() const;
    size_t size() const { return shared ? shared->list.size() : 0; }
    bool empty() const { return size() == 0; }
    const ColumnInfo& operator[](size_t index) const { return shared->list[index]; }
    std::vector<ColumnInfo>::const_iterator begin() const { return list().begin(); }
    std::vector<ColumnInfo>::const_iterator end() const { return list().end(); }

    void clear() { shared.reset(); }
    void push_back(const ColumnInfo& column);

    // The position of the first column of that name, the case of A-Z
    // ignored; -1 when none. A name asked for before is found again by its
    // text, without a search of the columns: the answers stay with the list
    // and serve every recordset that shares it.
    int find(const qelString& name) const {
        // The name found last, asked for again (a page's rows read one after
        // another), is told at once.
        if (shared && shared->lastFound < shared->found.size()) {
            const std::pair<qelString, int>& last = shared->found[shared->lastFound];
            if (sameText(last.first, name.view())) return last.second;
        }
        return findAgain(name);
    }

private:
    // At most this many names are kept with their answers; later ones are
    // searched for every time.
    static constexpr size_t KeptNames = 64;

    struct Shared {
        std::vector<ColumnInfo> list;
        // The names asked for, exactly as given, with their answers; the
        // search for the next one starts at the last one found.
        std::vector<std::pair<qelString, int>> found;
        size_t lastFound = 0;
    };
    int findAgain(const qelString& name) const;
    int search(const qelString& name) const;
    static bool sameText(const qelString& a, std::u16string_view b) {
        const std::u16string_view units = a.view();
        return units.size() == b.size() && std::memcmp(units.data(), b.data(), b.size() * sizeof(char16_t)) == 0;
    }

    std::shared_ptr<Shared> shared;
};

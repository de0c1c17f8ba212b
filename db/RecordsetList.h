#pragma once
// A list of a recordset's entry. An entry is made new again as a copy of a
// new one (RecordsetEntry::renew): a list takes an empty one by emptying
// itself in the room it has, without the call a copy of a list makes, as a
// text takes an empty text.

#include <utility>
#include <vector>

template <class T>
class RecordsetList : public std::vector<T> {
public:
    RecordsetList() = default;
    RecordsetList(const RecordsetList&) = default;
    RecordsetList(RecordsetList&&) noexcept = default;
    RecordsetList(const std::vector<T>& other) : std::vector<T>(other) {}

    RecordsetList& operator=(const RecordsetList& other) { return assign(other); }
    RecordsetList& operator=(const std::vector<T>& other) { return assign(other); }
    RecordsetList& operator=(RecordsetList&& other) noexcept {
        std::vector<T>::operator=(std::move(other));
        return *this;
    }
    RecordsetList& operator=(std::vector<T>&& other) noexcept {
        std::vector<T>::operator=(std::move(other));
        return *this;
    }

private:
    RecordsetList& assign(const std::vector<T>& other) {
        if (other.empty())
            this->clear();
        else
            std::vector<T>::operator=(other);
        return *this;
    }
};

#pragma once
// What a component that sorts its own items answers: the order of two items
// (negative, 0 or positive), given as pointers to its item records.

class qelSortable {
public:
    virtual ~qelSortable() = default;
    virtual int compare(const void* first, const void* second) = 0;
};

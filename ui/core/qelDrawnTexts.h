#pragma once
// The texts a drawable draws, told to a watcher with the box each was drawn
// into and the room it needs, so that the tests can walk the screens and
// find the captions, headings and button texts that do not fit.

#include <functional>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

// A text, its box and the width and height it needs there (wrapped where it
// was drawn wrapped).
struct qelDrawnText {
    qelString text;
    qelRect box;
    int width = 0;
    int height = 0;
    // The text as a reader sees it: a lone '&' marks a shortcut and is not shown.
    qelString shown;
    // A pixel of the glyphs' own room above and below may go.
    bool isCut() const { return width > box.width || height > box.height + 2; }
};

// Told of every text drawn while set; an empty function stops it.
void watchDrawnTexts(std::function<void(const qelDrawnText&)> watcher);

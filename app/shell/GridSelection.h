#pragma once
// What the shell's pickers share: the grid column they draw (centred, black
// on white); their buttons are set up with setUpButton.

#include "foundation/qelString.h"
#include "ui/widgets/qelButton.h"

class qelGrid;

// Adds a column drawn centred, black on white; widths are shares of the grid's width.
void addPickerColumn(qelGrid& grid, const qelString& column, const qelString& caption, int width, int type);

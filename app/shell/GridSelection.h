#pragma once
// What the shell's pickers share: the grid column they draw (centred, black
// on white) and the Select and Cancel buttons with their pictures.

#include "foundation/qelString.h"

class qelButton;
class qelGrid;
class qelActionHandler;

// Adds a column drawn centred, black on white; widths are shares of the grid's width.
void addPickerColumn(qelGrid& grid, const qelString& column, const qelString& caption, int width, int type);
// Caption, picture from the images folder and handler of a picker's button.
void setUpPickerButton(qelButton& button, const char16_t* caption, const char16_t* picture, qelActionHandler* handler);
// The picture of the images folder.
qelString pickerImagePath(const char16_t* file);

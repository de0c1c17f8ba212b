#include "ui/core/qelFont.h"

qelString defaultFontName() { return qelString(u"Arial"); }

int defaultFontSize() { return 10; }

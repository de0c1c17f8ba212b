#pragma once
// What a program's start installs from the platform halves beside the file
// layer (which every executable installs before its static objects): the
// desktop clipboard as the program's clipboard.

namespace qelPlatform {

void installClipboard();

}  // namespace qelPlatform

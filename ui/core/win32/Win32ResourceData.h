#pragma once
// Files built into the program: its pictures and its font configuration.
// Win32ResourceData.cpp is written by scripts/make-images.py from resources/.

#include <cstddef>

struct Win32ResourceFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The pictures of resources/images, in name order.
const Win32ResourceFile* win32ResourceImages(std::size_t& count);
// The text of resources/fonts.conf.
const char* win32FontConfigText();

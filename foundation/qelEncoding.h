#pragma once
// Base64 (RFC 4648 alphabet, '=' padding, no line breaks), UTF-8 byte strings,
// the inline picture tag of HTML documents and their escaped text.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/qelString.h"

// The Base64 alphabet, filled once before the program's own code runs.
extern const std::string base64Alphabet;

qelString encodeBase64(const uint8_t* data, int length);
// Decodes up to the first '=' or character outside the alphabet; length receives the byte count.
std::vector<uint8_t> decodeBase64(const qelString& text, int* length = nullptr);
void encodeBytesToText(std::string& out, const uint8_t* data, int length);
std::vector<uint8_t> decodeTextToBytes(const std::string& text, int* length = nullptr);

std::string qelStringToUtf8(const qelString& text);
qelString utf8ToQelString(const std::string& bytes);

// 1 when the file was read and out holds its Base64 text; 0 (out unchanged) otherwise.
int readFileAsBase64(const char* path, qelString& out);
// An <img> tag carrying the picture file as a data URI; 1 on success, 0 (out unchanged) otherwise.
int makeInlineImageTag(const char* path, qelString& out);
// The text with &, <, >, " and ' written as character references, so that
// it stays text inside an HTML element or a quoted attribute.
qelString escapeHtml(const qelString& text);

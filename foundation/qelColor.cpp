#include "foundation/qelColor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

int clampChannel(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

// The whole number a channel's text reads as once trimmed of blanks. One to
// three digits, as colours are stored, are read where they stand.
long channelOf(std::u16string_view text) {
    const bool digits = !text.empty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (!digits) return qelString(text).trim().toLong();
    long value = 0;
    for (char16_t c : text) value = value * 10 + (c - u'0');
    return value;
}

}  // namespace

qelColor::qelColor(int r, int g, int b) : red(clampChannel(r)), green(clampChannel(g)), blue(clampChannel(b)) {}

qelColor::qelColor(const qelColor& other) : qelObject(), red(other.red), green(other.green), blue(other.blue) {}

qelColor::qelColor(const qelString& text) {
    std::vector<qelString> parts;
    text.tokenize(parts, qelString(u","));
    if (parts.size() != 3) return;
    red = static_cast<int>(parts[0].toLong());
    green = static_cast<int>(parts[1].toLong());
    blue = static_cast<int>(parts[2].toLong());
}

qelColor& qelColor::assign(const qelColor& other) {
    red = clampChannel(other.red);
    green = clampChannel(other.green);
    blue = clampChannel(other.blue);
    return *this;
}

bool qelColor::equals(const qelColor& other) const {
    return red == other.red && green == other.green && blue == other.blue;
}

qelString qelColor::toString() const {
    return qelString::fromInt(red) + u',' + qelString::fromInt(green) + u',' + qelString::fromInt(blue);
}

qelString formatColor(const qelColor& color) { return color.toString(); }

bool isSimilarColor(const qelColor& a, const qelColor& b) {
    return std::abs(a.red - b.red) < 5 && std::abs(a.green - b.green) < 5 && std::abs(a.blue - b.blue) < 5;
}

int parseColor(const qelString& text, qelColor& out) {
    // Three channels between two commas, read in place: records read a
    // colour with every row.
    const std::u16string_view all = text.view();
    long channels[3];
    size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = all.find(u',', from);
        if ((comma == std::u16string_view::npos) != (i == 2)) return 0;
        channels[i] = channelOf(all.substr(from, comma == std::u16string_view::npos ? comma : comma - from));
        if (channels[i] < 0 || channels[i] > 255) return 0;
        from = comma + 1;
    }
    out = qelColor(static_cast<int>(channels[0]), static_cast<int>(channels[1]), static_cast<int>(channels[2]));
    return 1;
}

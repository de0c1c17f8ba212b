#pragma once

#include "foundation/qelObject.h"
#include "foundation/qelString.h"

// An RGB colour; the constructor from three values and assignment keep each channel in 0..255.
class qelColor : public qelObject {
public:
    int red = 0;
    int green = 0;
    int blue = 0;

    qelColor() = default;
    qelColor(int r, int g, int b);
    qelColor(const qelColor& other);
    explicit qelColor(const qelString& text);
    qelColor& operator=(const qelColor& other) { return assign(other); }

    qelColor& assign(const qelColor& other);
    using qelObject::equals;
    bool equals(const qelColor& other) const;
    qelString toString() const;
};

qelString formatColor(const qelColor& color);
bool isSimilarColor(const qelColor& a, const qelColor& b);
int parseColor(const qelString& text, qelColor& out);

#pragma once
// EAN-13 and EAN-8: a module array drawn with guard bars longer than the data
// bars and the human-readable digits under the symbol.

#include <string>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"

class qelDrawable;

class BarcodeEan13 {
public:
    BarcodeEan13() = default;
    virtual ~BarcodeEan13() = default;

    // Twelve digits (a shorter text padded on the right with "0") get their
    // check digit; a thirteenth digit must be that check digit. 1, or 0 when
    // the text is refused (no modules then).
    int encode(const char* text);
    // Seven digits get their check digit; an eighth must be that check digit.
    int encodeEan8(const char* text);
    void draw(qelDrawable* drawable, int x, int y, int barBottom, int guardBottom, qelColor barColour,
              qelColor spaceColour, qelRect& used);
    static char checkDigit(const std::string& digits);

    int getModuleCount() const { return static_cast<int>(modules.size()); }
    const std::string& getFirstDigit() const { return firstDigit; }
    const std::string& getLeftGroup() const { return leftGroup; }
    const std::string& getRightGroup() const { return rightGroup; }

    // Module values: bit 0 bar, guardModule added for a guard module.
    static constexpr unsigned char guardModule = 4;
    const std::vector<unsigned char>& getModules() const { return modules; }

private:
    void clear();
    void addGuard(const char* pattern);
    void addDigit(char digit, int set);
    void fill(const std::string& left, const std::string& leftSets, const std::string& right);
    void drawGroup(qelDrawable* drawable, const std::string& group, int fromX, int toX, int bandTop,
                   int bandHeight);

    std::string firstDigit;
    std::string leftGroup;
    std::string rightGroup;
    std::vector<unsigned char> modules;
};

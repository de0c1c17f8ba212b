// The linear encoders: value lists, check characters, bar strings and the
// texts each refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/BarString.h"
#include "print/BarcodeEan13.h"
#include "print/CodabarEncoder.h"
#include "print/Code128Encoder.h"
#include "print/Code39Encoder.h"
#include "print/Code93Encoder.h"
#include "print/Interleaved2of5Encoder.h"
#include "print/MsiEncoder.h"
#include "print/PlesseyEncoder.h"
#include "print/UpcEncoder.h"

namespace {

using Encoder = int (*)(const char*, qelString&, int);

int code128B(const char* t, qelString& b, int) { return encodeCode128B(t, b); }
int code128C(const char* t, qelString& b, int) { return encodeCode128C(t, b); }
int code128Auto(const char* t, qelString& b, int) { return encodeCode128(t, b); }
int plessey(const char* t, qelString& b, int) { return encodePlessey(t, b); }
int upcE(const char* t, qelString& b, int) { return encodeUpcE(t, b); }

std::string bars(Encoder encoder, const char* text, int withCheck = 1) {
    qelString out(u"untouched");
    if (!encoder(text, out, withCheck)) return "refused:" + out.toUtf8();
    return out.toUtf8();
}

struct ValuesCase {
    std::string text;
    std::vector<int> values;
};

TEST(Code128, AutomaticEncoderChoosesCodeSets) {
    const ValuesCase cases[] = {
        {"", {104, 1, 106}},
        {"12", {105, 12, 14, 106}},
        {"123", {104, 17, 18, 19, 8, 106}},
        {"1234", {105, 12, 34, 82, 106}},
        {"12345", {105, 12, 34, 100, 21, 54, 106}},
        {"AB12345", {104, 33, 34, 17, 99, 23, 45, 7, 106}},
        {"A1234B", {104, 33, 99, 12, 34, 100, 34, 78, 106}},
        {"abc", {104, 65, 66, 67, 90, 106}},
        {"\x01" "a", {103, 65, 98, 65, 44, 106}},
        {"\x01" "ab", {103, 65, 100, 65, 66, 3, 106}},
        {"ab\tcd", {104, 65, 66, 98, 73, 67, 68, 85, 106}},
        {"ab\t\ncd", {104, 65, 66, 101, 73, 74, 100, 67, 68, 98, 106}},
    };
    for (const ValuesCase& c : cases) EXPECT_EQ(buildCode128Values(c.text.c_str()), c.values) << c.text;
}

TEST(Code128, BarStringsOfTheThreeEncoders) {
    // Start C, 12, check 14, stop: every width a digit.
    EXPECT_EQ(bars(code128Auto, "12"), "0211232112232122231" "2331112");
    // Start and stop carry guard letters in the single-set encoders.
    EXPECT_EQ(bars(code128B, ""), "0b1a2a4" "222122" "b3c1a1b");
    EXPECT_EQ(bars(code128C, ""), "0b1a2c2" "222221" "b3c1a1b");
    EXPECT_EQ(bars(code128C, "12"), "0b1a2c2" "112232" "122231" "b3c1a1b");
    EXPECT_EQ(bars(code128B, "\x7f"), "0b1a2a4" "114113" "114311" "b3c1a1b");  // 95, check (104 + 95) % 103 = 96
}

TEST(Code128, RefusedTexts) {
    const char accented[] = "caf\xc3\xa9";
    for (Encoder e : {code128Auto, code128B, code128C})
        EXPECT_EQ(bars(e, accented), "refused:untouched");
    EXPECT_TRUE(buildCode128Values(accented).empty());
    EXPECT_EQ(bars(code128C, "123"), "refused:untouched");
    EXPECT_EQ(bars(code128C, "12a4"), "refused:untouched");
    EXPECT_EQ(bars(code128B, "\x1f"), "refused:untouched");
    EXPECT_EQ(bars(code128Auto, nullptr), "refused:untouched");
}

TEST(Code128, ChooseSetLooksForTheFirstDecidingByte) {
    EXPECT_EQ(chooseCode128Set("AB\x01" "a"), Code128Set::A);
    EXPECT_EQ(chooseCode128Set("AB`\x01"), Code128Set::B);
    EXPECT_EQ(chooseCode128Set("AB12"), Code128Set::undecided);
}

const std::string start39 = "0a3a1c1c1a";
const std::string stop39 = "1a3a1c1c1a";

TEST(Code39, LowerCaseIsUpperCasedAndCheckedModulo43) {
    // A B C and the check character X (33).
    EXPECT_EQ(bars(encodeCode39, "abc"),
              start39 + "1311113113" "1113113113" "1313113111" "1131131113" + stop39);
    EXPECT_EQ(bars(encodeCode39, "abc", 0), start39 + "1311113113" "1113113113" "1313113111" + stop39);
    EXPECT_EQ(bars(encodeCode39, ""), start39 + "1111331311" + stop39);  // check character 0
}

TEST(Code39, RefusedTexts) {
    EXPECT_EQ(bars(encodeCode39, "a_b"), "refused:untouched");
    // Scanners read "*" as start or stop.
    EXPECT_EQ(bars(encodeCode39, "A*B"), "refused:untouched");
}

const std::string startStop93 = "111141";

TEST(Code93, ShiftPairsAndTwoCheckCharacters) {
    // (+) A, then C = 8 and K = 25.
    EXPECT_EQ(bars(encodeCode93, "a"), "0" + startStop93 + "122211" "211113" "131211" "131121" + startStop93 + "1");
    // A tab is ($) I; no check characters without the flag.
    EXPECT_EQ(bars(encodeCode93, "\t", 0), "0" + startStop93 + "121221" "112311" + startStop93 + "1");
    // Byte 00 is (%) U, byte 7F (%) T.
    EXPECT_EQ(bars(encodeCode93, std::string("\x7f").c_str(), 0),
              "0" + startStop93 + "312111" "211221" + startStop93 + "1");
}

TEST(Code93, CheckWeightsRestartAfter20And15) {
    // 25 values 0 to 24: C = 3, K = 10 (the letter A).
    std::string b = bars(encodeCode93, "0123456789ABCDEFGHIJKLMNO");
    std::string checks = b.substr(b.size() - 7 - 12, 12);
    EXPECT_EQ(checks, "111411" "211113");
}

TEST(Code93, RefusesBytesAbove7F) { EXPECT_EQ(bars(encodeCode93, "caf\xc3\xa9"), "refused:untouched"); }

struct Ean13Case {
    const char* text;
    const char* first;
    const char* left;
    const char* right;
};

TEST(Ean13, PaddedTwelveDigitsWithComputedCheck) {
    const Ean13Case cases[] = {
        {"12345", "1", "234500", "000003"},
        {"400638133393", "4", "006381", "333931"},
        {"4006381333931", "4", "006381", "333931"},   // the right check digit
        {"40063813339317", "4", "006381", "333931"},  // what follows it is ignored
    };
    for (const Ean13Case& c : cases) {
        BarcodeEan13 e;
        ASSERT_EQ(e.encode(c.text), 1) << c.text;
        EXPECT_EQ(e.getFirstDigit(), c.first);
        EXPECT_EQ(e.getLeftGroup(), c.left);
        EXPECT_EQ(e.getRightGroup(), c.right);
        EXPECT_EQ(e.getModuleCount(), 95);
    }
}

TEST(Ean13, RefusesWrongCheckDigitAndNonDigits) {
    for (const char* text : {"4006381333932", "12a45", "40063813339x"}) {
        BarcodeEan13 e;
        EXPECT_EQ(e.encode(text), 0) << text;
        EXPECT_EQ(e.getModuleCount(), 0);
    }
}

TEST(Ean13, GuardModulesAndFirstDigitParity) {
    BarcodeEan13 e;
    ASSERT_EQ(e.encode("123450000000"), 1);
    std::string modules, guards;
    for (unsigned char m : e.getModules()) {
        modules += static_cast<char>('0' + (m & 1));
        guards += (m & BarcodeEan13::guardModule) ? 'g' : '.';
    }
    // First digit 1: sets A A B A B B for the digits 2 3 4 5 0 0.
    EXPECT_EQ(modules.substr(0, 45), "101" "0010011" "0111101" "0011101" "0110001" "0100111" "0100111");
    EXPECT_EQ(modules.substr(45, 5), "01010");
    EXPECT_EQ(guards, std::string(3, 'g') + std::string(42, '.') + std::string(5, 'g') + std::string(42, '.') +
                          std::string(3, 'g'));
}

TEST(Ean8, SevenDigitsGetTheirCheckAnEighthMustMatch) {
    BarcodeEan13 e;
    ASSERT_EQ(e.encodeEan8("5512345"), 1);
    EXPECT_EQ(e.getFirstDigit(), "");
    EXPECT_EQ(e.getLeftGroup(), "5512");
    EXPECT_EQ(e.getRightGroup(), "3457");
    EXPECT_EQ(e.getModuleCount(), 67);
    EXPECT_EQ(e.encodeEan8("55123457"), 1);
    for (const char* text : {"55123458", "551234", "551234a", ""}) EXPECT_EQ(e.encodeEan8(text), 0) << text;
}

TEST(UpcA, CheckDigitAndRefusals) {
    EXPECT_EQ(upcACheckDigit("03600029145"), '2');
    EXPECT_EQ(BarcodeEan13::checkDigit("400638133393"), '1');
}

TEST(UpcE, ExpansionAndCanonicalForm) {
    EXPECT_EQ(upcEToUpcA("123405"), "01234000005");
    EXPECT_EQ(upcAToUpcE("01234000005"), "01234543");
    EXPECT_EQ(upcEToUpcA("0123456"), "01234500006");  // number system 0, digits 123456
    EXPECT_EQ(upcEToUpcA("1123456"), "11234500006");
    EXPECT_EQ(upcEToUpcA("2123455"), "02123400005");  // six digits and their check digit
    EXPECT_EQ(upcEToUpcA("2123456"), "");
    EXPECT_EQ(upcEToUpcA("01234543"), "01234000005");
    EXPECT_EQ(upcEToUpcA("01234544"), "");
    EXPECT_EQ(upcEToUpcA("21234543"), "");
    EXPECT_EQ(upcAToUpcE("01200000345"), "01234505");  // d6 0 to 2
    EXPECT_EQ(upcAToUpcE("01230000045"), "01234531");  // d6 3
    EXPECT_EQ(upcAToUpcE("01234500000"), "");          // cannot be zero-suppressed
    EXPECT_EQ(upcAToUpcE("21234000005"), "");          // number system 2
}

TEST(UpcE, BarStringParityFromTheCheckDigit) {
    // 123454 with check 3: parity E E O O O E; even digits reversed.
    EXPECT_EQ(bars(upcE, "123405"), "9a1a" "1222" "2212" "1411" "1132" "1231" "2311" "1a1a1a");
    EXPECT_EQ(bars(upcE, "123405"), bars(upcE, "01234543"));
    EXPECT_EQ(bars(upcE, "123456 12"), bars(upcE, "123456"));  // the add-on is not drawn
    for (const char* text : {"123456 123", "12345", "123456789", "12a456", "21234543"})
        EXPECT_EQ(bars(upcE, text), "refused:untouched") << text;
}

struct SameAsCase {
    const char* withCheck;
    const char* plain;
};

TEST(Codabar, CheckCharacterAndStartStop) {
    // With the check flag each text draws as the second one without it
    // (the stop T is drawn as A).
    const SameAsCase cases[] = {{"123", "A1236A"}, {"A123B", "A1239B"}, {"5", "A57A"}, {"a123b", "A1239B"}};
    for (const SameAsCase& c : cases) EXPECT_EQ(bars(encodeCodabar, c.withCheck), bars(encodeCodabar, c.plain, 0));
    // The bar string starts with the gap of the first character.
    EXPECT_EQ(bars(encodeCodabar, "1", 0), "11133131" "11111331" "11133131");
}

// A text that starts with a start character but ends with a digit has no stop
// of its own: it is refused, not drawn with its last digit as the stop.
TEST(Codabar, AStartWithoutAStopIsRefusedRatherThanEndedByItsLastDigit) {
    for (int check : {1, 0}) EXPECT_EQ(bars(encodeCodabar, "A123", check), "refused:untouched") << check;
    EXPECT_EQ(bars(encodeCodabar, "A123D", 0), "11133131" "11111331" "11113113" "13311111" "11113331")
        << "with a stop of its own it draws as given";
}

TEST(Codabar, RefusedTexts) {
    // A start/stop character among the data, or outside the set.
    for (const char* text : {"A", "A123", "12B3", "12x"})
        EXPECT_EQ(bars(encodeCodabar, text), "refused:untouched") << text;
}

TEST(Interleaved2of5, LeadingZeroAndCheckDigit) {
    const SameAsCase cases[] = {{"123", "1236"}, {"12", "0123"}, {"1234567", "12345670"}};
    for (const SameAsCase& c : cases)
        EXPECT_EQ(bars(encodeInterleaved2of5, c.withCheck), bars(encodeInterleaved2of5, c.plain, 0));
    EXPECT_EQ(bars(encodeInterleaved2of5, "12", 0), "0a1a1" "3113111133" "c1a");
    EXPECT_EQ(bars(encodeInterleaved2of5, "1", 0), bars(encodeInterleaved2of5, "01", 0));
    EXPECT_EQ(bars(encodeInterleaved2of5, "12a"), "refused:untouched");
}

TEST(Msi, CheckDigitsAndBarPattern) {
    const SameAsCase cases[] = {{"1234", "12344"}, {"80523", "805234"}, {"5", "59"}};
    for (const SameAsCase& c : cases) EXPECT_EQ(bars(encodeMsi, c.withCheck), bars(encodeMsi, c.plain, 0));
    // Start, 5 (0101), check 9 (1001), stop.
    EXPECT_EQ(bars(encodeMsi, "5"), "031" "13311331" "31131331" "131");
    EXPECT_EQ(bars(encodeMsi, "12a"), "refused:untouched");
}

// The bits of a Plessey bar string between start and stop.
std::vector<int> plesseyBits(const std::string& b) {
    std::vector<int> bits;
    for (std::size_t i = 9; i + 9 < b.size(); i += 2) bits.push_back(b.substr(i, 2) == "31" ? 1 : 0);
    return bits;
}

TEST(Plessey, DataBitsLeastSignificantFirstAndCrc) {
    std::string b = bars(plessey, "a");
    ASSERT_EQ(b.substr(0, 9), "031311331");
    ASSERT_EQ(b.substr(b.size() - 9), "331311313");
    std::vector<int> bits = plesseyBits(b);
    ASSERT_EQ(bits.size(), 12u);
    EXPECT_EQ(std::vector<int>(bits.begin(), bits.begin() + 4), (std::vector<int>{0, 1, 0, 1}));  // A = 1010
    EXPECT_EQ(b, bars(plessey, "A"));
    // Data followed by its CRC leaves no remainder under the generator.
    for (const char* text : {"A", "1234", "0F9E", "FFFFFFFF"}) {
        std::vector<int> r = plesseyBits(bars(plessey, text));
        const int generator[9] = {1, 1, 1, 1, 0, 1, 0, 0, 1};
        for (std::size_t i = 0; i + 8 < r.size(); ++i)
            if (r[i])
                for (int j = 0; j < 9; ++j) r[i + j] ^= generator[j];
        for (std::size_t i = r.size() - 8; i < r.size(); ++i) EXPECT_EQ(r[i], 0) << text;
    }
    EXPECT_EQ(bars(plessey, "G"), "refused:untouched");
}

TEST(BarString, WidthsAndGuards) {
    EXPECT_EQ(barString::elementWidth(u'7'), 7);
    EXPECT_EQ(barString::elementWidth(u'c'), 3);
    EXPECT_EQ(barString::elementWidth(u'Z'), 26);
    EXPECT_FALSE(barString::isGuard(u'3'));
    EXPECT_EQ(barString::moduleCount(u"9a1a0b"), 5);  // character 0 never counts
}

}  // namespace

/*
 * Checks how display texts are turned into lookup keys and how the maps store and return
 * translations. makeTextKey comes first, then the hash map with its value lists joined by a tilde,
 * then qelDictionary, which gives back one value, and then qelLanguageDictionary, which normalises
 * the text, looks it up and restores the colon. The closing test compares the hash map with
 * std::map over thousands of puts. No test touches a file, and the map tests each work on a map of
 * their own.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/qelLanguageDictionary.h"
#include "tests/foundation/AppTestSupport.h"

namespace {

TEST(TextKeyTest, NormalisesPunctuationSpacingAndTheTrailingColon) {
    struct Case {
        std::u16string text;
        std::string key;
    };
    // Quotes, &, ^, tabs and line ends become blanks, runs of blanks shrink to one and the ends
    // are trimmed: "Save & Close" gives "Save Close". One trailing colon goes, so "Total::" keeps
    // its first. U+2626 stays although its low byte is that of &, so comparing low bytes alone
    // would not do.
    const Case cases[] = {
        {u"", ""},
        {u"Customer Name:", "Customer Name"},
        {u"  Customer   Name  :", "Customer Name"},
        {u"Save & Close", "Save Close"},
        {u"Total:", "Total"},
        {u"Total::", "Total:"},
        {u"Don't", "Don t"},
        {u"\"Quoted\"", "Quoted"},
        {u"a\tb\r\nc", "a b c"},
        {u"caf\u00e9 au lait", "caf au lait"},
        {u"x^y", "x y"},
        {u"Price ($)", "Price ($)"},
        {u"e-mail@host.com", "e-mail@host.com"},
        {u"a\u2626b", "a\xe2\x98\xa6" "b"},
        {u"!#$%*(){}[]/\\<>?:;|_-+=.,`~", "!#$%*(){}[]/\\<>?:;|_-+=.,`~"},
        {u"&", ""},
        {u"''", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(makeTextKey(qelString(c.text.c_str()))), c.key) << utf8(qelString(c.text.c_str()));
    }
}

TEST(TextKeyTest, LeavesItsArgumentUnchanged) {
    const qelString text(u" Name: ");
    makeTextKey(text);
    EXPECT_EQ(utf8(text), " Name: ");
}

TEST(HashMapTest, JoinsAndSplitsValueLists) {
    qelHashMap map;
    map.put(u"k", {u"a", u"", u"c"});
    std::vector<qelString> values;
    ASSERT_TRUE(map.get(u"k", values));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(utf8(values[0]), "a");
    EXPECT_EQ(utf8(values[1]), "");
    EXPECT_EQ(utf8(values[2]), "c");

    // The tilde separates stored values, so one value ending in it comes back as two, the second
    // empty.
    map.put(u"one", {u"x~"});
    ASSERT_TRUE(map.get(u"one", values));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(utf8(values[0]), "x");
    EXPECT_EQ(utf8(values[1]), "");
}

TEST(HashMapTest, EmptyListStoresNothingAndAbsentKeyLeavesTheOutput) {
    qelHashMap map;
    map.put(u"k", {});
    EXPECT_EQ(map.size(), 0);
    // A failed get must not clear the caller's list.
    std::vector<qelString> values{u"kept"};
    EXPECT_FALSE(map.get(u"k", values));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(utf8(values[0]), "kept");
}

TEST(HashMapTest, KeysDifferingInCaseOfAToZAreOneEntry) {
    qelHashMap map;
    map.put(u"TOTAL", {u"1"});
    map.put(u"Total", {u"2"});
    EXPECT_EQ(map.size(), 1);
    EXPECT_TRUE(map.contains(u"total"));
    std::vector<qelString> values;
    ASSERT_TRUE(map.get(u"tOtAl", values));
    EXPECT_EQ(utf8(values[0]), "2");
    // Only A-Z fold: these are two keys.
    map.put(u"\u00c9t\u00e9", {u"upper"});
    map.put(u"\u00e9t\u00e9", {u"lower"});
    EXPECT_EQ(map.size(), 3);
    map.clear();
    EXPECT_EQ(map.size(), 0);
    EXPECT_FALSE(map.contains(u"total"));
}

TEST(DictionaryTest, EmptyKeysAreIgnoredAndValuesCutAtTheSeparator) {
    qelDictionary dictionary;
    dictionary.put(u"", u"nothing");
    EXPECT_EQ(dictionary.size(), 0);
    EXPECT_FALSE(dictionary.contains(u""));
    EXPECT_EQ(utf8(dictionary.get(u"")), "");

    dictionary.put(u"Name", u"Nom~Prenom");
    EXPECT_EQ(utf8(dictionary.get(u"NAME")), "Nom");
    dictionary.put(u"name", u"Nombre");
    EXPECT_EQ(dictionary.size(), 1);
    EXPECT_EQ(utf8(dictionary.get(u"Name")), "Nombre");
    EXPECT_EQ(utf8(dictionary.get(u"absent")), "");
}

class LanguageDictionaryTest : public ::testing::Test {
protected:
    std::string translate(const char16_t* text) const { return utf8(dictionary.translate(text)); }
    qelLanguageDictionary dictionary;
};

TEST_F(LanguageDictionaryTest, TranslateKeepsTheColonOfTheText) {
    dictionary.setTranslation(u"Name", u"Nom");
    dictionary.setTranslation(u"Total:", u"Somme:");
    dictionary.setTranslation(u"Cancel", u"  Annuler  ");
    // A colon in the text is put back after the translation unless that ends in one already:
    // "Total:" gives "Somme:", not "Somme::". A text with no entry comes back as it was, blanks
    // included; one whose key is empty, like "&", gives an empty string.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"Name:", "Nom:"},          {u"Name", "Nom"},         {u"  name  : ", "Nom:"},
        {u"Total:", "Somme:"},       {u"Total", "Somme:"},     {u"Cancel", "Annuler"},
        {u"  Save  ", "  Save  "},   {u"&", ""},               {u"''", ""},
        {u"   ", ""},                {u"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(translate(text), shown) << utf8(qelString(text));
}

TEST_F(LanguageDictionaryTest, TranslationIsCutBeforeItsSeparator) {
    dictionary.setTranslation(u"Save", u"Enregistrer~Sauver");
    EXPECT_EQ(translate(u"Save"), "Enregistrer");
    EXPECT_EQ(utf8(dictionary.get(u"Save")), "Enregistrer");
}

TEST_F(LanguageDictionaryTest, LongKeysAndTranslationsKeepNinetyNineCharacters) {
    qelString longText;
    for (int i = 0; i < 120; ++i) longText += static_cast<char16_t>(u'a' + i % 26);
    dictionary.setTranslation(longText, longText);
    ASSERT_EQ(dictionary.size(), 1);
    // Key and translation are both cut to 99 characters, so the first 99 of the 120 find the
    // entry.
    const qelString stored = dictionary.get(longText.left(99));
    EXPECT_EQ(stored.length(), 99);
    // The full text's key is longer than the stored one: no entry.
    EXPECT_EQ(utf8(dictionary.translate(longText)), utf8(longText));
}

TEST_F(LanguageDictionaryTest, EmptyTranslationIsStored) {
    dictionary.setTranslation(u"Close", u"");
    EXPECT_TRUE(dictionary.contains(u"Close"));
    // An empty translation differs from a missing one, which would show "Close" itself.
    EXPECT_EQ(translate(u"Close"), "");
    EXPECT_EQ(translate(u"Close:"), ":");
}

TEST_F(LanguageDictionaryTest, TranslationEqualIgnoringCaseKeepsTheEntry) {
    dictionary.setTranslation(u"Total", u"Somme");
    // Differs from the stored translation in case alone, so the entry stays as it is; Montant
    // below replaces it.
    dictionary.setTranslation(u"TOTAL", u"SOMME");
    EXPECT_EQ(translate(u"Total"), "Somme");
    dictionary.setTranslation(u"Total", u"Montant");
    EXPECT_EQ(translate(u"total"), "Montant");
    EXPECT_EQ(dictionary.size(), 1);
}

TEST_F(LanguageDictionaryTest, TextWithoutKeyStoresNothing) {
    // && normalises to an empty key, the same as no text.
    dictionary.setTranslation(u"&&", u"x");
    dictionary.setTranslation(u"", u"x");
    EXPECT_EQ(dictionary.size(), 0);
}

}  // namespace

namespace {

// Many puts of keys in mixed case against a plain ordered map of folded keys:
// growth, replacement and the removal inside probe runs keep every entry.
TEST(HashMapTest, AgreesWithAPlainMapOverManyChanges) {
    qelHashMap map;
    std::map<std::string, std::string> expected;
    // A fixed seed gives the same sequence on each run. The lowest bits of such a generator repeat
    // quickly, so next shifts them out.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 1500;
    };
    for (int step = 0; step < 6000; ++step) {
        const uint32_t n = next();
        std::string key = "key " + std::to_string(n);
        // Steps 0, 3, 6 and so on write a capital K, so a key can be put in both spellings and has
        // to land in one entry.
        if (step % 3 == 0) key[0] = 'K';
        std::string folded = key;
        folded[0] = 'K';
        const std::string value = "v" + std::to_string(step);
        map.put(utf8ToString(key), {utf8ToString(value)});
        expected[folded] = value;
    }
    ASSERT_EQ(map.size(), static_cast<int>(expected.size()));
    for (const auto& [key, value] : expected) {
        std::vector<qelString> values;
        ASSERT_TRUE(map.get(utf8ToString("k" + key.substr(1)), values)) << key;
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(utf8(values[0]), value);
    }
    // next gives 0 to 1499, so this key was never put.
    EXPECT_FALSE(map.contains(u"key 1500"));
}

}  // namespace

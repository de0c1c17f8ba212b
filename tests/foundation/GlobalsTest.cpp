/*
 * Checks the program-wide objects over their life: what they hold before any start-up code, how a
 * slot replaces its content, and the order in which they go at exit. A slot owns what is installed
 * in it, so objects that report their own destruction show when it lets go of them. The exit order
 * shows only as a process ends, so that test runs in a child process and matches what it wrote to
 * stderr.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/App_Software.h"
#include "foundation/qelGlobals.h"
#include "tests/foundation/AppTestSupport.h"

namespace {

// These values hold only while nothing in the process has changed the globals, so a test that
// alters one must put it back.
TEST(GlobalsTest, StartValues) {
    EXPECT_EQ(utf8(programVersion), "2.68");
    EXPECT_EQ(utf8(currentThemeName), "silver");
    EXPECT_EQ(utf8(dateMask), "dd/dd/dddd");
    EXPECT_EQ(utf8(dateTimeMask), "dd/dd/dddd-tt:tt");
    EXPECT_EQ(utf8(dateTimeDigitTemplate), "45/67/0123-01:23");
    EXPECT_EQ(rgb(reportColors[0]), rgb(qelColor(255, 255, 255)));
    EXPECT_EQ(rgb(reportColors[1]), rgb(qelColor(0, 0, 0)));
    EXPECT_EQ(rgb(reportColors[2]), rgb(qelColor(255, 255, 255)));
    EXPECT_EQ(rgb(reportColors[3]), rgb(qelColor(0, 0, 0)));
    for (const qelColor& slot : themeColorSlots) EXPECT_EQ(rgb(slot), rgb(qelColor(0, 0, 0)));
    EXPECT_EQ(languageDictionary.size(), 0);
    EXPECT_TRUE(multipleInputTexts.empty());
    EXPECT_FALSE(cacheDatabase.isInstalled());
    EXPECT_FALSE(currentUserPermissions.isInstalled());
}

TEST(GlobalsTest, ApplicationExistsBeforeStartUp) {
    EXPECT_EQ(&getApplication(), &getApplication());
    EXPECT_EQ(getApplication().getDatabase(), nullptr);
}

TEST(GlobalsTest, AppointmentColoursByStatus) {
    struct Case {
        const char16_t* status;
        qelColor block, beside;
    };
    // An empty status takes the colours of BOOKED.
    const Case cases[] = {
        {u"BOOKED", qelColor(53, 102, 153), qelColor(255, 255, 255)},
        {u"", qelColor(53, 102, 153), qelColor(255, 255, 255)},
        {u"cancelled", qelColor(199, 31, 34), qelColor(255, 255, 255)},
        {u"INPROGRESS", qelColor(255, 219, 27), qelColor(0, 0, 0)},
        {u"WAITING", qelColor(237, 125, 49), qelColor(0, 0, 0)},
        {u"NOSHOW", qelColor(192, 192, 192), qelColor(0, 0, 0)},
        {u"CheckedOut", qelColor(158, 210, 191), qelColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        qelColor block, beside;
        getAppointmentStatusColors(c.status, block, beside);
        EXPECT_EQ(rgb(block), rgb(c.block)) << utf8(qelString(c.status));
        EXPECT_EQ(rgb(beside), rgb(c.beside)) << utf8(qelString(c.status));
    }
}

TEST(GlobalsTest, SlotDestroysWhatItHolds) {
    struct Counted {
        explicit Counted(int& count) : count(count) {}
        ~Counted() { ++count; }
        // A reference, so the tally outlives the object; the counter must be declared before the
        // slot.
        int& count;
    };
    int destroyed = 0;
    {
        qelGlobalSlot slot;
        Counted* first = slot.install(std::make_unique<Counted>(destroyed));
        EXPECT_EQ(slot.get<Counted>(), first);
        // The second install destroys the first object at once, giving 1; the end of the block
        // destroys the second, giving 2.
        slot.install(std::make_unique<Counted>(destroyed));
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 2);
}

// Writes a line to stderr when destroyed at exit.
struct ExitWitness {
    // Keeps the pointer only, so the name must live until exit, as a string literal does.
    explicit ExitWitness(const char* name) : name(name) {}
    ~ExitWitness() { std::fprintf(stderr, "%s;", name); }
    const char* name;
};

// At exit the cache database goes before the language dictionary's owner,
// the application object, deletes its own database; the rights record goes last.
void runAndExit(const qelString& settingsPath) {
    databaseServices().create = [](int) { return standIn<IDatabase>(5); };
    databaseServices().destroy = [](IDatabase*) { std::fprintf(stderr, "database;"); };
    currentUserPermissions.install(std::make_unique<ExitWitness>("rights"));
    cacheDatabase.install(std::make_unique<ExitWitness>("cache"));
    getApplication().createDatabase(settingsPath);
    std::fflush(stderr);
    // std::exit runs the destructors of static objects, which write the marks; _exit would skip
    // them.
    std::exit(0);
}

TEST(GlobalsDeathTest, ExitDestroysGlobalsInReverseOrder) {
    // This style starts the test program afresh for the child, so its globals are not those that
    // earlier tests have used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AppTempFolder folder;
    writeWholeFile(folder.file("QoRental.ini"), "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n");
    EXPECT_EXIT(runAndExit(folder.text("QoRental.ini")), ::testing::ExitedWithCode(0), "cache;database;rights;");
}

}  // namespace

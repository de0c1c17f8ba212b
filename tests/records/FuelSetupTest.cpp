// Fuel grades, tanks and pumps, and the polling settings of the forecourt
// system's transaction files.

#include "foundation/qelApplication.h"
#include "records/FuelPump.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationPollingSettings.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Gives the tests a database holding the tables of fuel types, tanks, pumps and polling settings.
class FuelSetupTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The braced list runs all four calls, left to right, before the first result is checked,
        // so a failed schema does not stop the later ones from being tried.
        for (bool ok : {FuelType::createSchema(&db()), FuelTank::createSchema(&db()), FuelPump::createSchema(&db()),
                        GasStationPollingSettings::createSchema(&db())})
            ASSERT_TRUE(ok);
    }
};

TEST_P(FuelSetupTest, GradesTanksAndPumps) {
    FuelType grade;
    qelString message;
    EXPECT_FALSE(grade.save(message));
    EXPECT_EQ(ascii(message), "Name is not set");
    grade.Name = u"UNLEADED 87";
    grade.Blend1Percent = 33.333;
    ASSERT_TRUE(grade.save(message));
    // The test never sets Code; save fills it from the name.
    EXPECT_EQ(ascii(grade.Code), "UNLEADED 87");
    EXPECT_EQ(one("SELECT IsBlended FROM FuelType"), "N");
    FuelType back;
    ASSERT_TRUE(back.loadByName(u"unleaded 87"));
    // 33.333 was saved: percentages are kept to two decimals.
    EXPECT_DOUBLE_EQ(back.Blend1Percent, 33.33);

    FuelTank tank;
    // With the type set and the number missing, then the other way round, each refusal has a
    // single cause.
    tank.FuelTypeID = grade.qeluid;
    EXPECT_FALSE(tank.save(message));
    EXPECT_EQ(ascii(message), "Tank Number is not set");
    tank.TankNo = u"T1";
    tank.FuelTypeID = qelString();
    EXPECT_FALSE(tank.save(message));
    EXPECT_EQ(ascii(message), "Fuel Type is not set");
    tank.FuelTypeID = grade.qeluid;
    // The volume is free text, so its comma and unit must come back unchanged.
    tank.TankVolume = u"10,000 gal";
    ASSERT_TRUE(tank.save(message));
    FuelTank tankBack;
    ASSERT_TRUE(tankBack.loadByTankNo(u"t1"));
    EXPECT_EQ(ascii(tankBack.TankVolume), "10,000 gal");

    FuelPump pump;
    EXPECT_FALSE(pump.save(message));
    EXPECT_EQ(ascii(message), "Pump number is not set");
    pump.PumpNo = u"1";
    ASSERT_TRUE(pump.save(message));
    FuelPump pumpBack;
    ASSERT_TRUE(pumpBack.loadByPumpNo(u"1"));
    EXPECT_FALSE(FuelPump::remove(qelString()));
    ASSERT_TRUE(FuelPump::remove(pump.qeluid));
    // pumpBack still holds the removed pump from the lookup above; a miss has to clear its key
    // too, or the object would pass for a stored record.
    EXPECT_FALSE(pumpBack.loadByPumpNo(u"1"));
    EXPECT_EQ(pumpBack.qeluid.length(), 0);
    // The tank still refers to this grade, and the removal goes through all the same.
    ASSERT_TRUE(FuelType::remove(grade.qeluid));
    ASSERT_TRUE(FuelTank::remove(tank.qeluid));
    EXPECT_FALSE(back.loadByName(u"UNLEADED 87"));
}

TEST_P(FuelSetupTest, TheFirstLoadStoresTheDefaultsOnce) {
    GasStationPollingSettings s;
    // The table is empty here, so load itself stores a row of defaults and takes over its key.
    ASSERT_TRUE(s.load());
    EXPECT_GT(s.qeluid.length(), 0);
    EXPECT_EQ(ascii(s.FtpUserName), "ForecourtFTP");
    // A folder of the program's own, not a path of another system.
    const std::string folder = ascii(qelApplication::getApplicationFolder());
    // The application folder may or may not end in a slash: "/opt/app" and "/opt/app/" must both
    // give "/opt/app/Forecourt/XMLGateway".
    EXPECT_EQ(ascii(s.InputFolderPath), folder + (folder.back() == '/' ? "" : "/") + "Forecourt/XMLGateway");
    EXPECT_EQ(ascii(s.ErrorFolderPath), ascii(s.InputFolderPath) + "/Error");
    EXPECT_EQ(ascii(s.SuccessFolderPath), ascii(s.InputFolderPath) + "/Success");
    EXPECT_EQ(s.PollingIntervalInSeconds, 30);
    GasStationPollingSettings again;
    ASSERT_TRUE(again.load());
    // The same key shows that the second load read the stored row and did not make another set of
    // defaults.
    EXPECT_EQ(ascii(again.qeluid), ascii(s.qeluid));
    EXPECT_EQ(one("SELECT COUNT(*) FROM GasStationPollingSettings"), "1");
}

TEST_P(FuelSetupTest, FoldersAndIntervalsAreCompleted) {
    struct Case {
        int monitor, interval, stored;
    } cases[] = {{0, 0, 30}, {0, 3, 5}, {0, -7, 5}, {0, 5, 5}, {0, 120, 120}, {1, 0, 0}, {1, 3, 3}};
    for (const Case& c : cases) {
        GasStationPollingSettings s;
        // The trailing slash must not be doubled when "Error" is appended.
        s.InputFolderPath = u"/srv/forecourt/";
        s.UseFileMonitor = c.monitor;
        s.PollingIntervalInSeconds = c.interval;
        qelString message;
        ASSERT_TRUE(s.save(message)) << ascii(message);
        EXPECT_EQ(s.PollingIntervalInSeconds, c.stored) << c.interval;
        EXPECT_EQ(ascii(s.ErrorFolderPath), "/srv/forecourt/Error");
    }
    GasStationPollingSettings empty;
    // With no input folder to build on, the error folder stays empty and does not become "/Error";
    // the interval of 0 is left alone as well.
    empty.InputFolderPath = qelString();
    empty.PollingIntervalInSeconds = 0;
    qelString message;
    ASSERT_TRUE(empty.save(message));
    EXPECT_EQ(empty.PollingIntervalInSeconds, 0);
    EXPECT_EQ(empty.ErrorFolderPath.length(), 0);

    GasStationPollingSettings own;
    own.InputFolderPath = u"/srv/forecourt";
    // A folder that was set explicitly is not replaced by the one derived from the input folder.
    own.ErrorFolderPath = u"/var/failed";
    own.FtpPassword = u"s3cret";
    ASSERT_TRUE(own.save(message));
    // Nothing connects to an FTP server: no FTP password is kept.
    EXPECT_EQ(one("SELECT FtpPassword FROM GasStationPollingSettings WHERE qeluid = ?", {qelSqlValue(own.qeluid)}), "");
    // Puts a NULL in the row behind the record's back; loading must read it as 30, not as 0.
    db().ExecuteSql(q("UPDATE GasStationPollingSettings SET PollingIntervalInSeconds = NULL WHERE qeluid = ?"),
                    {qelSqlValue(own.qeluid)});
    GasStationPollingSettings back;
    ASSERT_TRUE(back.loadByUid(own.qeluid));
    EXPECT_EQ(ascii(back.ErrorFolderPath), "/var/failed");
    EXPECT_EQ(ascii(back.FtpPassword), "");
    EXPECT_EQ(back.MoveFilesAfterProcessing, 1);
    EXPECT_EQ(ascii(back.FuelSource), "JOURNAL");
    EXPECT_EQ(back.PollingIntervalInSeconds, 30);
}

TEST_P(FuelSetupTest, FileNamesCannotLeaveTheirFolder) {
    GasStationPollingSettings s;
    // Backslashes are turned into slashes when the path is built, so the folder is split the same
    // way on each platform.
    s.InputFolderPath = u"C:\\Forecourt\\XMLGateway";
    s.ErrorFolderPath = u"/srv/error";
    std::filesystem::path path;
    qelString message;
    ASSERT_TRUE(s.inputFilePath(u"journal-1.xml", path, message));
    EXPECT_EQ(path.string(), "C:/Forecourt/XMLGateway/journal-1.xml");
    // Two dots inside a longer name are allowed; "." and ".." are refused as whole names.
    ASSERT_TRUE(s.errorFilePath(u"a..b.xml", path, message));
    EXPECT_EQ(path.string(), "/srv/error/a..b.xml");
    for (const char16_t* bad : {u"..", u".", u"../x.xml", u"sub/x.xml", u"sub\\x.xml", u""}) {
        // Cleared on each round, so that a refusal has to write its own message and cannot pass on
        // the previous one.
        message = qelString();
        EXPECT_FALSE(s.errorFilePath(bad, path, message)) << ascii(qelString(bad));
        EXPECT_GT(message.length(), 0);
    }
    // The name is fine, but no success folder was set and save, which derives it from the input
    // folder, has not run; without a folder there is no path to give.
    EXPECT_FALSE(s.successFilePath(u"x.xml", path, message));
}

RECORDS_TEST_BACKENDS(FuelSetupTest);

}  // namespace

#pragma once
// Records tests run on a scratch database of each backend, installed as the
// database the records use.

#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "records/qelSettingsAndPeopleTables.h"
#include "records/qelTableSchema.h"
#include "tests/db/DbTestSupport.h"

namespace rectest {

using dbtest::Backend;
using dbtest::q;
using dbtest::ascii;
using dbtest::scalar;

class RecordsTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        OPEN_SCRATCH(scratch);
        qelRecordStore::useDatabase(&scratch.db);
        // Cheap hashes: the tests check the rules, the benchmark the cost.
        qelSecuritySettings::setHashCost(1, 64 * 1024);
    }
    void TearDown() override {
        qelRecordStore::useDatabase(nullptr);
        qelSecuritySettings::reset();
    }
    // The tables a test needs.
    void build(std::initializer_list<const qelTableSchema*> tables) {
        qelString report;
        ASSERT_TRUE(qelTableSchema::buildAll(&scratch.db, tables, report)) << ascii(report);
    }

    qelDatabase& db() { return scratch.db; }
    // "ok", or the message of the failed save.
    template <class R>
    static std::string save(R& record) {
        qelString message;
        return record.save(message) ? "ok" : ascii(message);
    }
    std::string one(const std::string& sql, const qelSqlParams& params = {}) { return scalar(scratch.db, sql, params); }

    dbtest::Scratch scratch{GetParam()};
};

#define RECORDS_TEST_BACKENDS(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, suite, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), \
                             dbtest::backendName)

}  // namespace rectest

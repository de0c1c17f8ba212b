#pragma once
// The tables of the settings and people records, for the schema build.

#include <vector>

#include "foundation/qelString.h"

class IDatabase;
class qelTableSchema;

std::vector<const qelTableSchema*> settingsAndPeopleTables();
// Builds or completes every one of them; report gets each failed step.
bool createSettingsAndPeopleSchema(IDatabase* db, qelString& report);

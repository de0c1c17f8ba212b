#pragma once
// Installs the database layer's factory into the application services, so
// that the application object can make its database object.

class qelDatabase;
class qelString;

void registerDatabaseServices();

// Takes the SQL Server application login from the section "Connection" of
// a settings file (keys "ApplicationLogin" and "ApplicationPassword", the
// password plain or in the protected form); absent keys keep the defaults.
void applyApplicationLogin(qelDatabase& database, const qelString& settingsPath);

#pragma once

#include "sqlitedb.h"

namespace lumio::server {

// The version of the database layout; the service refuses other versions.
inline constexpr int SchemaVersion = 1;

// Creates the tables of an empty database (before the bulk load).
void createTables(Database &db);
// Builds the indexes and full-text tables once the rows are in.
void createIndexes(Database &db);

} // namespace lumio::server

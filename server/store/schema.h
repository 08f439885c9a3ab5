#pragma once

#include "sqlitedb.h"

#include <string>

namespace lumio::server {

// The version of the database layout; the service refuses other versions.
inline constexpr int SchemaVersion = 3;
// The version of what the import puts in it, raised when the same sources
// give better entries or translations; a database of an older one still
// serves, and setting up rebuilds it. Databases that name none are of 1.
inline constexpr int DataVersion = 9;

// The layout version of the database at path (0 when it names none);
// throws SqliteError when it cannot be read as a database of the service.
int databaseLayout(const std::string &path);

// Whether the database at path is of this layout and import; why not in
// reason otherwise.
bool isCurrentDatabase(const std::string &path, std::string &reason);

// Creates the tables of an empty database (before the bulk load).
void createTables(Database &db);
// Builds the indexes and full-text tables once the rows are in.
void createIndexes(Database &db);

} // namespace lumio::server

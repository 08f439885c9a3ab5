#pragma once

#include "databasewriter.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace lumio::server {

struct ImportOptions {
  std::filesystem::path output;
  // Folders searched for the source files (and their usual sub-folders).
  std::vector<std::filesystem::path> sourceDirs;
  // The committed test fixture: every source must be there, the Serbian
  // lexicon comes as AT&T text with an ekavian table, pictures are drawn.
  bool fixture = false;
  bool examples = true;
  // The accounts of the service; none given: the guest account.
  std::vector<Account> accounts;
};

// The guest account every database starts with: its user name and the MD5
// digest of its password (the client's default start-up account).
Account guestAccount();

// The folders of the installed Debian packages, and the user's data folder
// where scripts/install-data.sh puts LibreOffice's message catalogs.
std::vector<std::filesystem::path> defaultSourceDirs();

// Builds the database from the sources, printing progress and a summary to
// out. Throws std::runtime_error on failure (nothing is left at output then).
void runImport(const ImportOptions &options, std::ostream &out);

} // namespace lumio::server

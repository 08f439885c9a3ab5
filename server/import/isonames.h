#pragma once

#include "messagecatalog.h"

#include <array>
#include <string>
#include <vector>

namespace lumio::server {

// Names of languages and countries in all four languages, from the
// translations of the ISO code lists (iso-codes: iso_639-2 gives Arabic,
// арапски, Arabisch, arabe; iso_3166-1 Germany, Немачка, Deutschland,
// Allemagne). The dictionaries have many of them in some languages only.

// One name by language index (Serbian in Latin script).
using NameRow = std::array<std::string, 4>;

// The rows of one list: its English names (the messages) that each of the
// three catalogs translates, all four a single word, in the Serbian
// catalog's order, each once.
std::vector<NameRow> isoNameRows(const std::vector<CatalogMessage> &serbian,
                                 const std::vector<CatalogMessage> &german,
                                 const std::vector<CatalogMessage> &french);

} // namespace lumio::server

#include "serbianimperfectives.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace lumio::server {

namespace {

// A stem's last consonant as the imperfective softens it (jotation), and
// the perfective's: raspodelj-: raspodel-, zapamć-: zapamt-.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> Softened{{
    {"\xC5\xA1t", "st"}, // št
    {"\xC5\xBE"
     "d",
     "zd"}, // žd
    {"lj", "l"},
    {"nj", "n"},
    {"\xC4\x87", "t"}, // ć
    {"\xC4\x91", "d"}, // đ
    {"\xC4\x8D", "k"}, // č
    {"\xC5\xBE", "z"}, // ž
    {"\xC5\xA1", "s"}, // š
}};

void addOnce(std::vector<std::string> &list, std::string word) {
  if (std::find(list.begin(), list.end(), word) == list.end())
    list.push_back(std::move(word));
}

} // namespace

std::vector<std::string> perfectivesOf(const std::string &imperfective) {
  std::vector<std::string> out;
  const bool ivati = imperfective.ends_with("ivati");
  if ((!ivati && !imperfective.ends_with("avati")) || imperfective.size() < 8)
    return out;
  const std::string stem = imperfective.substr(0, imperfective.size() - 5);
  if (ivati) { // zapis-ivati: zapisati; označ-ivati: označiti
    addOnce(out, stem + "ati");
    addOnce(out, stem + "iti");
    for (const auto &[soft, hard] : Softened)
      if (stem.ends_with(soft)) {
        const std::string base = stem.substr(0, stem.size() - soft.size()) + std::string(hard);
        addOnce(out, base + "iti");
        addOnce(out, base + "eti");
        break;
      }
  } else { // uruš-avati: urušiti; sazn-avati: saznati
    addOnce(out, stem + "iti");
    addOnce(out, stem + "ati");
    addOnce(out, stem + "eti");
  }
  return out;
}

std::vector<VerbWords>
serbianImperfectives(const std::vector<std::string> &imperfectives,
                     const std::function<std::string(const std::string &)> &englishOfPerfective) {
  std::vector<VerbWords> found;
  for (const std::string &imperfective : imperfectives)
    for (const std::string &perfective : perfectivesOf(imperfective))
      if (std::string english = englishOfPerfective(perfective); !english.empty()) {
        found.push_back({imperfective, std::move(english)});
        break;
      }
  return found;
}

} // namespace lumio::server

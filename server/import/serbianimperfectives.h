#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// Serbian imperfective verbs in -ivati and -avati made of a perfective one
// (zapisivati of zapisati, raspodeljivati of raspodeliti, zapamćivati of
// zapamtiti), which the sources seldom list beside it: an imperfective
// translates as its perfective does (write down, distribute, remember).

// The perfectives an imperfective may be made of, the likeliest first
// (raspodeljivati: raspodeljati, raspodeljiti, raspodeliti, raspodeleti),
// none for a word of neither ending.
std::vector<std::string> perfectivesOf(const std::string &imperfective);

struct VerbWords {
  std::string serbian;
  std::string english;
};

// The imperfectives whose first perfective with an English word
// (englishOfPerfective, "" for none) gives them that word.
std::vector<VerbWords>
serbianImperfectives(const std::vector<std::string> &imperfectives,
                     const std::function<std::string(const std::string &)> &englishOfPerfective);

} // namespace lumio::server

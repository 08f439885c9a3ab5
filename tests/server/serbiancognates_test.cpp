// Serbian words of the international vocabulary as the English words of their stems.
#include "import/serbiancognates.h"

#include <gtest/gtest.h>

#include <set>

namespace lumio::server {
namespace {

// Gives serbianCognates a small set of typed English words and joins its results into one string,
// so a missing, extra or reordered pair fails alike. Word and type must both fit: dokumentovati
// yields nothing, as document is held as n and not v, while dokumentovan finds documented as a.
TEST(SerbianCognatesTest, TheStemAsEnglishSpellsItWithTheEndingOfItsKind) {
  // blag is held as v, so blagovati drops out for its short stem and not for want of an English
  // word.
  const std::set<std::pair<std::string, char>> english{
      {"document", 'n'},    {"documented", 'a'}, {"categorize", 'v'}, {"configure", 'v'},
      {"information", 'f'}, {"geography", 'f'},  {"system", 'f'},     {"regime", 'f'},
      {"conversion", 'f'},  {"blag", 'v'},       {"accelerate", 'v'},
  };
  const auto isEnglishWord = [&](const std::string &word, char type) {
    return english.count({word, type}) > 0;
  };
  std::string found;
  for (const CognateWords &w :
       serbianCognates({"dokumentovati", "dokumentovan", "kategorizovati", "konfigurisati", "informacija",
                        "geografija", "konverzija", "akcelerirati",
                        "blagovati", // a stem of four letters: no cognate
                        "kuća"},
                       isEnglishWord))
    found += w.serbian + ": " + w.english + " (" + w.type + "); ";
  EXPECT_EQ(found,
            "dokumentovan: documented (a); kategorizovati: categorize (v); konfigurisati: configure (v); "
            "informacija: information (f); geografija: geography (f); konverzija: conversion (f); "
            "akcelerirati: accelerate (v); ");
}

TEST(SerbianCognatesTest, SpellingsTryTheLikeliestLettersFirst) {
  // Starts at 0, so the v expected below can only have been set by the call.
  char type = 0;
  const auto spellings = englishSpellingsOf("sistemizovati", type);
  EXPECT_EQ(type, 'v');
  ASSERT_FALSE(spellings.empty());
  EXPECT_EQ(spellings.front(), "sistemize");
  // The spelling with y need only be somewhere in the list, behind the one that keeps the i.
  EXPECT_NE(std::find(spellings.begin(), spellings.end(), "systemize"), spellings.end());
  EXPECT_TRUE(englishSpellingsOf("kuća", type).empty());
}

} // namespace
} // namespace lumio::server

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// A WAV file (RIFF, PCM, 16-bit mono) of the samples, header written here.
std::string wavFile(const std::vector<std::int16_t> &samples, int sampleRate);

// True for valid UTF-8 in the Latin script: letters with their marks,
// digits, blanks, punctuation and currency signs. espeak-ng 1.51 switches
// to another language's voice for characters of other scripts (Greek,
// Bengali digits, Sinhala, ...) and reads freed memory doing so; those never
// reach it.
bool isLatinText(std::string_view text);

// Speaks a text with espeak-ng into a WAV file, for the languages "en",
// "de" and "fr". espeak-ng keeps one global state, so one text is spoken at a
// time. Nothing when espeak-ng cannot start or speak the text, or the text
// is not Latin text.
std::optional<std::string> speak(std::string_view text, std::string_view language);

} // namespace lumio::server

/*
 * Speaks a Latin-script text with espeak-ng and returns the sound as a WAV file in memory. speak
 * turns away other languages and scripts, starts the engine on first use and has synthCallback
 * gather the samples in a vector, which wavFile then puts behind a header. The engine and
 * sampleRate are shared by the whole process, so speak holds speechMutex until its result is
 * built.
 */
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace lumio::server {

namespace {

void appendLittleEndian(std::string &out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += char((value >> (8 * i)) & 0xFF);
}

// user_data is the vector that speak hands to espeak_Synth, so the type in the cast must match the
// one there. A call without samples adds nothing.
int synthCallback(short *samples, int count, espeak_EVENT *events) {
  if (samples && count > 0 && events && events->user_data) {
    auto *out = static_cast<std::vector<std::int16_t> *>(events->user_data);
    out->insert(out->end(), samples, samples + count);
  }
  return 0; // go on
}

// The next code point of valid UTF-8 (shortest form, no surrogates), or -1.
long nextCodePoint(std::string_view text, size_t &at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned first = byte(at);
  int length = first < 0x80             ? 1
               : (first & 0xE0) == 0xC0 ? 2
               : (first & 0xF0) == 0xE0 ? 3
               : (first & 0xF8) == 0xF0 ? 4
                                        : 0;
  if (length == 0 || at + size_t(length) > text.size())
    return -1;
  // Keeps the payload bits of the first byte. For C3 A9 (é) the mask is 0x1F and leaves 3; the
  // loop then makes (3 << 6) | 0x29 = 0xE9.
  long point = length == 1 ? first : first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(at + size_t(i)) & 0xC0) != 0x80)
      return -1;
    point = (point << 6) | (byte(at + size_t(i)) & 0x3F);
  }
  // Indexed by length. A point below its entry was written longer than needed, as C0 80 is for 0.
  static constexpr long Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return -1;
  at += size_t(length);
  return point;
}

bool isLatinCodePoint(long c) {
  return (c >= 0x20 && c <= 0x7E)         // Basic Latin without controls
         || (c >= 0xA0 && c <= 0x36F)     // Latin-1, Extended-A and -B, IPA, modifiers, combining marks
         || (c >= 0x1E00 && c <= 0x1EFF)  // Latin Extended Additional
         || (c >= 0x2010 && c <= 0x2027)  // dashes, quotation marks, ellipsis
         || (c >= 0x2030 && c <= 0x205E)  // per mille, primes, more punctuation
         || (c >= 0x20A0 && c <= 0x20CF); // currency signs
}

std::mutex speechMutex;
int sampleRate = 0; // 0: not started, -1: espeak-ng could not start

} // namespace

bool isLatinText(std::string_view text) {
  // A bad sequence gives -1 and leaves at where it was; -1 lies in no range, so the loop ends
  // there.
  for (size_t at = 0; at < text.size();)
    if (!isLatinCodePoint(nextCodePoint(text, at)))
      return false;
  return true;
}

std::string wavFile(const std::vector<std::int16_t> &samples, int rate) {
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The size leaves out "RIFF" and this field itself, 8 of the 44 header bytes: 100 samples give
  // 200 data bytes and 236 here.
  appendLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVE";
  out += "fmt ";
  appendLittleEndian(out, 16, 4); // size of the format chunk
  appendLittleEndian(out, 1, 2);  // PCM
  appendLittleEndian(out, 1, 2);  // mono
  appendLittleEndian(out, std::uint32_t(rate), 4);
  appendLittleEndian(out, std::uint32_t(rate) * 2, 4); // bytes per second
  appendLittleEndian(out, 2, 2);                       // bytes per frame
  appendLittleEndian(out, 16, 2);                      // bits per sample
  out += "data";
  appendLittleEndian(out, dataBytes, 4);
  for (std::int16_t sample : samples)
    appendLittleEndian(out, std::uint16_t(sample), 2);
  return out;
}

std::optional<std::string> speak(std::string_view text, std::string_view language) {
  if (language != "en" && language != "de" && language != "fr")
    return std::nullopt;
  if (!isLatinText(text))
    return std::nullopt;
  std::lock_guard lock(speechMutex);
  // Tried once per process: a failure is kept as -1, and later calls give nullopt without another
  // try.
  if (sampleRate == 0) {
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (sampleRate <= 0)
      sampleRate = -1;
    else
      espeak_SetSynthCallback(synthCallback);
  }
  if (sampleRate < 0)
    return std::nullopt;
  if (espeak_SetVoiceByName(std::string(language).c_str()) != EE_OK)
    return std::nullopt;
  std::vector<std::int16_t> samples;
  const std::string input(text);
  if (espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                   &samples) != EE_OK)
    return std::nullopt;
  // Waits until the synthesis is done, so that samples is complete before it is read.
  espeak_Synchronize();
  if (samples.empty())
    return std::nullopt;
  return wavFile(samples, sampleRate);
}

} // namespace lumio::server

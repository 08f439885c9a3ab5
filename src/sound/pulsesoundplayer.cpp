// The sound module: a word's samples played into the desktop's sound server
// (PulseAudio, or PipeWire through its PulseAudio service) with libpulse's
// simple interface, on a thread the player owns and joins. Loading it when
// the first word is spoken keeps the sound libraries off the start-up path.
//
// Qt Multimedia is not used: its sample cache loads on a thread that
// outlives the player, and its sound-server connection is torn down by a
// global object at exit; a program that ended right after speaking crashed
// in either. Here stopping or destroying the player ends the sound and the
// connection before it returns, and nothing is left for exit to tear down.
#include "service/soundplayer.h"

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

pa_sample_format_t sampleFormatOf(const lumio::WaveSound &sound) {
  switch (sound.bitsPerSample) {
  case 8: return PA_SAMPLE_U8;
  case 16: return PA_SAMPLE_S16LE;
  case 24: return PA_SAMPLE_S24LE;
  case 32: return sound.floatSamples ? PA_SAMPLE_FLOAT32LE : PA_SAMPLE_S32LE;
  }
  return PA_SAMPLE_INVALID;
}

class PulseSoundPlayer final : public lumio::SoundPlayer {
public:
  ~PulseSoundPlayer() override { stop(); }

  void play(const lumio::WaveSound &sound) override {
    stop(); // a new sound replaces the one that plays
    stopping_ = false;
    thread_ = std::thread([this, sound] { playToEnd(sound); });
  }

  void stop() override {
    if (!thread_.joinable())
      return;
    stopping_ = true;
    thread_.join();
  }

private:
  // Runs on the player's thread; returns early once stop() is asked for.
  void playToEnd(const lumio::WaveSound &sound) {
    if (sound.channels > int(PA_CHANNELS_MAX))
      return;
    pa_sample_spec spec{};
    spec.format = sampleFormatOf(sound);
    spec.rate = uint32_t(sound.sampleRate);
    spec.channels = uint8_t(sound.channels);
    if (!pa_sample_spec_valid(&spec))
      return;
    int error = 0;
    // No sound server (a machine without sound, or one that does not
    // answer): speaking is silent.
    pa_simple *stream = pa_simple_new(nullptr, "Lumio", PA_STREAM_PLAYBACK, nullptr, "pronunciation", &spec,
                                      nullptr, nullptr, &error);
    if (!stream)
      return;
    // Written in pieces of about 50 ms, so that a stop is heard at once.
    const size_t frame = pa_frame_size(&spec);
    const size_t piece = std::max(frame, pa_usec_to_bytes(50'000, &spec) / frame * frame);
    const auto *data = reinterpret_cast<const uint8_t *>(sound.samples.constData());
    const size_t size = size_t(sound.samples.size()) / frame * frame;
    bool broken = false;
    for (size_t at = 0; at < size && !stopping_ && !broken; at += piece)
      broken = pa_simple_write(stream, data + at, std::min(piece, size - at), &error) < 0;
    // The server holds what was written; wait until it has been heard, at
    // most as long as the sound lasts and a second more.
    const auto lasts = std::chrono::microseconds(pa_bytes_to_usec(size, &spec));
    const auto deadline = std::chrono::steady_clock::now() + lasts + 1s;
    while (!stopping_ && !broken && std::chrono::steady_clock::now() < deadline) {
      const pa_usec_t left = pa_simple_get_latency(stream, &error);
      if (left == pa_usec_t(-1) || left == 0)
        break;
      std::this_thread::sleep_for(std::min<std::chrono::microseconds>(std::chrono::microseconds(left), 20ms));
    }
    if (stopping_)
      pa_simple_flush(stream, &error);
    pa_simple_free(stream);
  }

  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

} // namespace

extern "C" Q_DECL_EXPORT lumio::SoundPlayer *lumio_create_sound_player() { return new PulseSoundPlayer; }

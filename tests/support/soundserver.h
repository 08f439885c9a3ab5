#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace lumio::test {

// A sound server of the test's own: PulseAudio with a null sink on a socket
// in a temporary folder, so the sound player plays into a real server on a
// machine without a sound card. start() points this process and its
// children at it (PULSE_SERVER), which must happen before Qt Multimedia
// first looks for devices. One per test program is enough: Qt keeps its
// connection to the first server it finds.
class SoundServer {
public:
  SoundServer() = default;
  SoundServer(const SoundServer &) = delete;
  SoundServer &operator=(const SoundServer &) = delete;
  ~SoundServer();

  // False, with the reason in error(), when pulseaudio is missing or does
  // not come up within a few seconds.
  bool start();
  QString error() const { return error_; }
  // "unix:<folder>/native"
  QString address() const;
  // The streams playing into the server now (pactl list sink-inputs).
  int streams() const;

private:
  QTemporaryDir folder_;
  QProcess server_;
  QString error_;
};

// The program's one sound server, started on first use; null when it
// cannot start (error in the output of SoundServer::start).
SoundServer *SharedSoundServer();

} // namespace lumio::test

#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace lumio::test {

// A sound server of the test's own: PulseAudio with a null sink on a socket
// in a temporary folder, so the sound player plays into a real server on a
// machine without a sound card. start() points this process and its
// children at it (PULSE_SERVER), before any sound is played. The server
// ends with the test program, however that ends.
//
// Processes are started with fork and exec rather than QProcess: Qt starts
// children with a clone that ThreadSanitizer does not see, which leaves it
// blind to the starting thread's locks afterwards.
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
  // The streams playing into the server now (pactl list sink-inputs), or
  // -1 when they cannot be listed.
  int streams() const;

private:
  QTemporaryDir folder_;
  pid_t server_ = -1;
  QString error_;
};

// The program's one sound server, started on first use; null when it
// cannot start (the reason goes to standard error).
SoundServer *SharedSoundServer();

} // namespace lumio::test

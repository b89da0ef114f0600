// Tones on the sound card: a queue of square waves played by SDL's audio
// thread, so tone() never blocks. Also records into a SoundLog.
// SDL_INIT_AUDIO is started by the constructor when a sound card is there.
#pragma once

#include <SDL2/SDL.h>

#include <deque>
#include <functional>

#include "platform/common/SoundLog.h"

namespace toka {

class SdlSound : public Sound {
 public:
  SdlSound(SoundLog& log, std::function<double()> now);
  ~SdlSound() override;
  void tone(double hertz, double ticks) override;
  void beep() override;

 private:
  struct Note {
    double hertz;
    long samples;
  };
  static void Callback(void* self, Uint8* stream, int len);
  void fill(float* out, int count);

  SoundLog& log_;
  std::function<double()> now_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  std::deque<Note> queue_;  // guarded by SDL_LockAudioDevice
  double phase_ = 0;
};

}  // namespace toka

/*
 * Plays tones as square waves from a queue that SDL's audio thread empties through Callback() and
 * fill(). tone() and beep() log first and then queue a note under the device lock, so the log is
 * complete even when no device could be opened.
 */
#include "platform/sdl/SdlSound.h"

#include <string>

namespace toka {
namespace {
constexpr double kTickSeconds = 1 / 18.2;
constexpr std::size_t kMaxQueued = 4096;
constexpr float kVolume = 0.15f;
}  // namespace

SdlSound::SdlSound(SoundLog& log, std::function<double()> now) : log_(log), now_(std::move(now)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Without a sound card SDL may fall back to writing a file or to a busy
  // dummy device; then tones are only recorded.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::string(driver) == "disk" || std::string(driver) == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlSound::Callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return;
  rate_ = have.freq;
  // The device opens paused, so rate_ is set before fill() first uses it.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void SdlSound::tone(double hertz, double ticks) {
  log_.add({now_(), hertz, ticks, false});
  // Written as a negated test so that NaN is refused too.
  if (!device_ || !(ticks > 0)) return;
  // A note lasts a minute at most. At 44100 Hz one tick is 2423 samples.
  long samples = static_cast<long>(std::min(ticks, 18.2 * 60) * kTickSeconds * rate_);
  SDL_LockAudioDevice(device_);
  // When the queue is full the note is dropped rather than making the caller wait.
  if (queue_.size() < kMaxQueued) queue_.push_back({hertz, samples});
  SDL_UnlockAudioDevice(device_);
}

void SdlSound::beep() {
  log_.add({now_(), 800, RecordingSound::kBeepTicks, true});
  bool was = device_ != 0;
  if (!was) return;
  long samples = static_cast<long>(RecordingSound::kBeepTicks * kTickSeconds * rate_);
  SDL_LockAudioDevice(device_);
  if (queue_.size() < kMaxQueued) queue_.push_back({800, samples});
  SDL_UnlockAudioDevice(device_);
}

void SdlSound::Callback(void* self, Uint8* stream, int len) {
  static_cast<SdlSound*>(self)->fill(reinterpret_cast<float*>(stream),
                                     len / static_cast<int>(sizeof(float)));
}

void SdlSound::fill(float* out, int count) {
  for (int i = 0; i < count; ++i) {
    while (!queue_.empty() && queue_.front().samples <= 0) queue_.pop_front();
    if (queue_.empty()) {
      out[i] = 0;
      continue;
    }
    Note& n = queue_.front();
    // Frequencies below hearing (0 Hz, used as rests) play silence.
    out[i] = n.hertz >= 20 ? (phase_ < 0.5 ? kVolume : -kVolume) : 0;
    // The phase is the position within one cycle: 441 Hz at 44100 adds 0.01 a sample, so 50
    // samples high are followed by 50 low. It carries over from note to note.
    phase_ += n.hertz / rate_;
    phase_ -= static_cast<long>(phase_);
    --n.samples;
  }
}

}  // namespace toka

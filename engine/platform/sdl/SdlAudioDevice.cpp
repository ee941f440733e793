#include "engine/platform/sdl/SdlAudioDevice.h"

#include <vector>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Asking first keeps the audio library from printing its own complaints on a machine
  // without a card.
  if (SDL_GetNumAudioDevices(0) == 0) {  // -1: the driver cannot list; try the default
    error = "no output device";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  // No changes allowed: SDL converts to whatever the card wants.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (id == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(id, 0);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id));
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

size_t SdlAudioDevice::queued() const { return SDL_GetQueuedAudioSize(id_) / sizeof(float); }

void SdlAudioDevice::Write(std::span<const float> samples) {
  size_t waiting = queued();
  if (waiting + samples.size() > kMostQueued) {
    SDL_ClearQueuedAudio(id_);
    waiting = 0;
  }
  if (waiting == 0) {  // starting, or the card ran dry: lay the cushion again
    static const std::vector<float> silence(kCushion, 0.f);
    SDL_QueueAudio(id_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
  }
  if (!samples.empty())
    SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace engine

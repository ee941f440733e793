/*
 * Holds an open handle for each connected pad and keeps the list in step with SDL's device events.
 * The owner has to pass those events to Handle, or no pad is ever opened and a buzz reaches
 * nothing. `open_` marks the one object that must close the pads and give the subsystem back.
 */
#include "engine/platform/sdl/SdlGamepads.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::optional<SdlGamepads> SdlGamepads::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SdlGamepads pads;
  pads.open_ = true;
  // The pads already there come as device added events too: Handle opens them.
  return pads;
}

// Clears the other's `open_`, so the moved-from object's destructor neither closes these pads nor
// quits the subsystem.
SdlGamepads::SdlGamepads(SdlGamepads&& other) noexcept
    : pads_(std::move(other.pads_)), open_(std::exchange(other.open_, false)) {}

SdlGamepads::~SdlGamepads() {
  if (!open_) return;
  // Pads are closed while the subsystem that owns them is still running.
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Add(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log(std::string("INPUT: cannot open the game controller: ") + SDL_GetError());
    return;
  }
  if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {  // announced twice
    // Opening a pad that is already open returns the same pointer and raises its use count; this
    // close undoes that and leaves the first handle valid.
    SDL_GameControllerClose(pad);
    return;
  }
  pads_.push_back(pad);
  const char* name = SDL_GameControllerName(pad);
  Log(std::string("INPUT: game controller ") + (name ? name : "(unnamed)") +
      ": its left stick steers");
}

// `strength` must lie in 0 to 1, as the products have to fit 16 bits: 0.5 gives 32767 and 16383. A
// time of 0.25 seconds becomes 250 ms.
void SdlGamepads::Buzz(float strength, float seconds) {
  // The heavy motor at the strength asked, the light one at half of it: a soft, short thud.
  const auto heavy = static_cast<Uint16>(strength * 0xFFFF);
  const auto light = static_cast<Uint16>(strength * 0x7FFF);
  const auto ms = static_cast<Uint32>(seconds * 1000);
  for (SDL_GameController* pad : pads_) SDL_GameControllerRumble(pad, heavy, light, ms);
}

bool SdlGamepads::Handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) Add(event.cdevice.which);
  if (event.type != SDL_CONTROLLERDEVICEREMOVED) return false;
  // In a removed event `which` is an instance id, whereas in an added event it is a device index.
  // A device never opened here gives no match and reports false.
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
  auto it = std::find(pads_.begin(), pads_.end(), pad);
  if (!pad || it == pads_.end()) return false;
  SDL_GameControllerClose(pad);
  pads_.erase(it);
  return true;
}

}  // namespace engine

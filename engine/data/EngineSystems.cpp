/*
 * Fills a world's system table in one call, with a silent device where none is given and the
 * caller's own systems only lent.
 */
#include "engine/data/EngineSystems.h"

#include "engine/audio/AudioMixer.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Notifications.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

EngineSystems AddEngineSystems(World& world, EngineSystemsOptions options) {
  if (!options.audioDevice) options.audioDevice = std::make_unique<SilentDevice>();
  if (options.store) world.Lend(*options.store);
  // Both branches register under NotificationService, so Get finds the system by that interface
  // whatever its real type.
  if (options.notifications)
    world.Lend<NotificationService>(*options.notifications);
  else
    world.Add<NotificationService, RecordingNotifications>();
  return {world.Add<InputSystem>(), world.Add<Physics>(),
          world.Add<AudioMixer>(std::move(options.audioDevice)), world.Add<SceneManager>()};
}

}  // namespace engine

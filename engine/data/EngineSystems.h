// The engine's systems of a world, made in one call, so that the program, the tests and the
// benchmarks all run the same table: input, physics, audio, scenes, notifications and the store
// (World.h gives their order in the frame). The renderer joins the table when a window opens.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;
class InputSystem;
class NotificationService;
class Physics;
class PrefsStore;
class SceneManager;
class World;

struct EngineSystemsOptions {
  std::unique_ptr<AudioDevice> audioDevice = nullptr;  // null: a silent one, which keeps time
  PrefsStore* store = nullptr;  // the save, lent to the world; none: nothing saved
  // The desktop's reminders, lent to the world; none: a RecordingNotifications of its own.
  NotificationService* notifications = nullptr;
};

// The systems just made, for the caller's convenience; the world owns them, and
// `world.Get<T>()` finds them as well.
struct EngineSystems {
  InputSystem& input;
  Physics& physics;
  AudioMixer& audio;
  SceneManager& scenes;
};

EngineSystems AddEngineSystems(World& world, EngineSystemsOptions options = {});

}  // namespace engine

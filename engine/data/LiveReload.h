// Live reload of the content files, a developer tool: a level designer edits a JSON file and the
// running game shows the change at once, keeping its place where the file allows.
//
//   data asset   the asset in memory takes the file's values (the same object, so everything
//                that points at it sees them)
//   scene, template
//                the active scene's file is built twice in a scratch scene, where nothing runs:
//                as it was and as it is now (with the template as it was and as it is). Values
//                that differ between the two are written into the running objects of the same
//                path, so what the file did not change (where the player walked, what it
//                carries, the routines under way) stays. When objects or components came or
//                went, the scene loads again, as a level does, from the save.
//   clip, controller
//                read again; the scene loads again, so its animators bind the new ones
//
// A file with a mistake changes nothing: one "RELOAD:" line says what is wrong, and the next
// save of the file is tried again. Files are looked at a few times a second, between frames
// (World.h, step 11), in the world's tools slot.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/platform/FileWatcher.h"

namespace engine {

class LiveReload final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Tools;
  static constexpr double kLookEvery = 0.25;  // seconds of wall time

  // Watches the content folder (Assets::Folder()).
  explicit LiveReload(World& world);
  ~LiveReload() override;

  void EndFrame() override;
  // Applies the content files written since the last look, now.
  void ApplyChanges();

 private:
  void Apply(const std::filesystem::path& file);
  // The active scene's file, as it was when last built; read when a scene becomes active.
  void FollowActiveScene();
  // `swapTemplates` turns the templates from what they were to what they are (nothing to do for
  // a scene's own file); false when the new ones are broken.
  void PatchScene(const Json& before, const Json& after, const std::function<bool()>& swapTemplates,
                  const std::string& what);

  World& world_;
  FileWatcher watcher_;
  double nextLook_ = 0;
  std::string sceneName_;
  std::filesystem::path sceneFile_;
  std::unique_ptr<Json> sceneDocument_;
};

}  // namespace engine

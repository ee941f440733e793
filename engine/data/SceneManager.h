// Loading scene files into the world: at once, or spread over frames with the activation held
// back until the game allows it. A load replaces every loaded scene except the one that keeps
// objects across loads (World::DontDestroyOnLoad); the old scenes are destroyed first, then the
// new scene's creation steps run in creation-priority order, and its Start steps come with the
// next frame.
//
// A scene is named by its file's name: "Harbour" is <assets>/scenes/Harbour.json. A path to a
// .json file serves too, and a scene once loaded from a path is found again by its name.
//
// Bad input (a malformed file, an unknown type, field, value or reference) stops the load with
// one log line naming the file, the object and the field; the scenes loaded before stay as
// they were, and lastError() keeps the line so that the program can end with a failure.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/data/SceneBuilder.h"

namespace engine {

// A load spread over frames (SceneManager::LoadSceneAsync). Its objects are built over the next
// frames, held inactive; once built it waits while `allowSceneActivation` is false, then
// replaces the loaded scenes at the end of a frame.
class AsyncLoad {
 public:
  bool allowSceneActivation = true;

  // From 0 to 0.9 while building, 0.9 while held back, 1 once done.
  float progress() const;
  bool isDone() const { return step_ == Step::Done; }
  // Why the load failed; empty while it goes well.
  const std::string& error() const { return error_; }

 private:
  friend class SceneManager;
  enum class Step { Read, Build, Fields, Ready, Done };

  AsyncLoad(World& world, std::filesystem::path file);

 public:
  ~AsyncLoad();

 private:
  Step step_ = Step::Read;
  bool atOnce_ = false;  // asked for with LoadScene during a frame: all steps in one go
  std::filesystem::path file_;
  std::unique_ptr<Json> document_;  // the file, once read
  size_t roots_ = 0;                // entries of its "objects" list
  Scene* scene_ = nullptr;
  SceneBuilder builder_;
  size_t built_ = 0;  // roots of the file built so far
  std::string error_;
};

class SceneManager final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Scenes;

  explicit SceneManager(World& world);

  // Loads at once and says whether it worked. Asked for during a frame (a button, a key), the
  // load happens at the end of that frame instead, so no object is destroyed under a running
  // callback; it then answers true and a failure shows in lastError().
  bool LoadScene(std::string_view scene);
  // Starts a load that the next frames carry out, one step at the end of each.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view scene);

  // The file a scene of this name is loaded from (the one it was loaded from, once loaded).
  std::filesystem::path FileOf(std::string_view scene) const;
  // The name of the active scene; empty before the first load.
  std::string ActiveSceneName() const;
  // The message of the last load that failed; empty when none did.
  const std::string& lastError() const { return lastError_; }

  void EndFrame() override;

 private:
  std::shared_ptr<AsyncLoad> NewLoad(std::string_view scene);
  void Advance(AsyncLoad& load);
  void Read(AsyncLoad& load);
  void Build(AsyncLoad& load, size_t objectBudget);
  void Activate(AsyncLoad& load);
  void Fail(AsyncLoad& load, const std::string& message);
  bool IsBeingLoaded(const Scene& scene) const;

  World& world_;
  std::deque<std::shared_ptr<AsyncLoad>> loads_;  // loads at once first, then in request order
  std::map<std::string, std::filesystem::path, std::less<>> files_;  // scene name -> its file
  std::string lastError_;
  bool loading_ = false;  // a load is being carried out; loads asked for meanwhile wait
};

}  // namespace engine

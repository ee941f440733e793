/*
 * Carries scene loads through a chain of steps: read the file, build its objects, apply their
 * fields, then swap the new scene in for the old ones. Advance takes a load through one step and
 * turns an exception into a failed load. LoadScene repeats it on the spot when it can; otherwise
 * the load is queued, and EndFrame finishes the queued at-once loads before moving the front
 * spread-out load by one step. While a step runs, loading_ sends further LoadScene calls to the
 * queue instead of nesting them.
 */
#include "engine/data/SceneManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

// How many objects a load spread over frames builds at the end of one frame.
constexpr size_t kObjectsPerFrame = 500;

}  // namespace

AsyncLoad::AsyncLoad(World& world, std::filesystem::path file)
    : file_(std::move(file)), builder_(world) {}

AsyncLoad::~AsyncLoad() = default;

float AsyncLoad::progress() const {
  switch (step_) {
    case Step::Read:
      return 0;
    case Step::Build: {
      // Progress counts roots, not objects: 30 of 60 roots built gives 0.1 + 0.7 * 0.5 = 0.45. The
      // max avoids dividing by zero for a file without roots.
      return 0.1f +
             0.7f * static_cast<float>(built_) / static_cast<float>(std::max<size_t>(1, roots_));
    }
    case Step::Fields:
      return 0.8f;
    case Step::Ready:
      return 0.9f;
    // A failed load ends here too, so 1 does not mean success; error() tells the two apart.
    case Step::Done:
      return 1;
  }
  return 1;
}

SceneManager::SceneManager(World& world) : world_(world) {}

bool SceneManager::LoadScene(std::string_view scene) {
  std::shared_ptr<AsyncLoad> load = NewLoad(scene);
  // This load is not handed to the caller, so allowSceneActivation stays true and the loop below
  // cannot get stuck at Ready.
  load->atOnce_ = true;
  if (world_.InFrame() || loading_) {
    // Goes behind the at-once loads already waiting and ahead of the spread-out ones, the order
    // EndFrame relies on when it tests only the front.
    auto after = std::find_if(loads_.begin(), loads_.end(), [](auto& l) { return !l->atOnce_; });
    loads_.insert(after, std::move(load));
    return true;
  }
  while (!load->isDone()) Advance(*load);
  return load->error_.empty();
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view scene) {
  loads_.push_back(NewLoad(scene));
  return loads_.back();
}

std::string SceneManager::ActiveSceneName() const {
  return world_.HasActiveScene() ? world_.ActiveScene().name() : std::string();
}

void SceneManager::EndFrame() {
  while (!loads_.empty() && loads_.front()->atOnce_) {
    // Taken off the queue before it runs, because a LoadScene call made during a step inserts into
    // loads_.
    std::shared_ptr<AsyncLoad> load = std::move(loads_.front());
    loads_.pop_front();
    while (!load->isDone()) Advance(*load);
  }
  if (loads_.empty()) return;
  std::shared_ptr<AsyncLoad> load = loads_.front();
  Advance(*load);
  // Erased by value, since a LoadScene during the step may have put another load in front. A load
  // held at Ready stays, and the spread-out loads behind it wait.
  if (load->isDone()) std::erase(loads_, load);
}

std::filesystem::path SceneManager::FileOf(std::string_view scene) const {
  std::filesystem::path file{std::string(scene)};
  if (file.has_parent_path() || file.extension() == ".json") return file;
  auto known = files_.find(scene);
  return known != files_.end() ? known->second
                               : Assets::Folder() / "scenes" / (std::string(scene) + ".json");
}

std::shared_ptr<AsyncLoad> SceneManager::NewLoad(std::string_view scene) {
  return std::shared_ptr<AsyncLoad>(new AsyncLoad(world_, FileOf(scene)));
}

void SceneManager::Advance(AsyncLoad& load) {
  bool wasLoading = std::exchange(loading_, true);
  try {
    switch (load.step_) {
      case AsyncLoad::Step::Read:
        Read(load);
        break;
      case AsyncLoad::Step::Build:
        Build(load, load.atOnce_ ? std::numeric_limits<size_t>::max() : kObjectsPerFrame);
        break;
      case AsyncLoad::Step::Fields:
        load.builder_.ApplyFields();
        load.step_ = AsyncLoad::Step::Ready;
        break;
      case AsyncLoad::Step::Ready:
        if (load.allowSceneActivation) Activate(load);
        break;
      case AsyncLoad::Step::Done:
        break;
    }
  } catch (const LoadError& e) {
    Fail(load, e.what());
  } catch (const std::exception& e) {  // whatever else, still one line about this file
    Fail(load, LoadMessage(load.file_.string(), "", DescribeFailure(e)));
  }
  loading_ = wasLoading;
}

void SceneManager::Read(AsyncLoad& load) {
  const std::string file = load.file_.string();
  load.document_ = std::make_unique<Json>(ReadJsonFile(load.file_));
  const Json& document = *load.document_;
  const Json* objects = document.is_object() ? Member(document, "objects") : nullptr;
  if (!objects || !objects->is_array())
    throw LoadError(LoadMessage(file, "", "a scene file holds {\"objects\": [...]}"));
  load.roots_ = objects->size();
  if (std::string key = UnknownKey(document, {"objects"}); !key.empty())
    throw LoadError(LoadMessage(file, "", "unknown key \"" + key + "\""));
  // Created only after the checks above, so a file refused by them leaves no scene for Fail to
  // unload.
  load.scene_ = &world_.CreateScene(load.file_.stem().string());
  load.step_ = AsyncLoad::Step::Build;
}

// The budget is tested between roots, so an AddRoot call is not cut short: with 499 objects made
// and a budget of 500, a root that adds 40 still goes in and the call ends at 539. With no roots
// the load moves straight on to Fields.
void SceneManager::Build(AsyncLoad& load, size_t objectBudget) {
  const Json& roots = *Member(*load.document_, "objects");
  const size_t before = load.scene_->ObjectCount();
  while (load.built_ < roots.size() && load.scene_->ObjectCount() - before < objectBudget)
    load.builder_.AddRoot(roots[load.built_++], *load.scene_, load.file_.string());
  if (load.built_ == roots.size()) load.step_ = AsyncLoad::Step::Fields;
}

void SceneManager::Activate(AsyncLoad& load) {
  // Collected first, so that no scene is unloaded while world_.scenes() is being iterated.
  std::vector<Scene*> replaced;
  for (auto& scene : world_.scenes()) {
    Scene* s = scene.get();
    // Scenes of queued loads are kept: an at-once load can overtake a half-built spread-out one,
    // which still needs its scene.
    if (s != load.scene_ && s != &world_.PersistentScene() && !IsBeingLoaded(*s))
      replaced.push_back(s);
  }
  for (Scene* s : replaced) world_.UnloadScene(*s);
  world_.SetActiveScene(*load.scene_);
  // From here on FileOf finds this file by the scene's name, even if the load was asked for by
  // path.
  files_[load.scene_->name()] = load.file_;
  // Set before the builder activates the objects, so code that runs during activation already sees
  // isDone() as true.
  load.step_ = AsyncLoad::Step::Done;
  load.builder_.Activate();
}

void SceneManager::Fail(AsyncLoad& load, const std::string& message) {
  Log(message);
  lastError_ = message;
  load.error_ = message;
  if (load.scene_) world_.UnloadScene(*load.scene_);
  load.scene_ = nullptr;
  load.step_ = AsyncLoad::Step::Done;
}

bool SceneManager::IsBeingLoaded(const Scene& scene) const {
  return std::any_of(loads_.begin(), loads_.end(),
                     [&](auto& load) { return load->scene_ == &scene; });
}

}  // namespace engine

/*
 * Carries edits of content files into the running game. EndFrame looks at intervals; ApplyChanges
 * first brings the remembered scene document up to date and then sorts each changed file by its
 * folder. Data assets reload by themselves, while clips and controllers make the scene load again.
 * Templates and the active scene's file go through PatchScene, which builds the scene before and
 * after the edit, compares the two dumps and writes just the differences into live objects.
 * sceneDocument_ is the baseline for that comparison.
 */
#include "engine/data/LiveReload.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonFields.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneDump.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

using Dump = std::map<std::string, Json>;  // object path -> DumpObject

// What a scene file builds, object by object, built held in a scratch scene where nothing
// runs, then thrown away. Throws LoadError or FieldError for a file with a mistake.
Dump BuildAside(World& world, const Json& document, const std::string& file) {
  const Json* roots = document.is_object() ? Member(document, "objects") : nullptr;
  if (!roots || !roots->is_array())
    throw LoadError(LoadMessage(file, "", "a scene file holds {\"objects\": [...]}"));
  // The scratch scene belongs to the world, so it has to be unloaded on both ways out. The dump is
  // plain JSON and stays usable after the objects are gone.
  Scene& scratch = world.CreateScene("(live reload)");
  Dump dump;
  try {
    SceneBuilder builder(world);
    for (const Json& root : *roots) builder.AddRoot(root, scratch, file);
    builder.ApplyFields();
    // Objects that share a path share one entry, which keeps the last one visited.
    scratch.ForEachObject([&](GameObject& o) { dump[ObjectPath(o)] = DumpObject(o); });
  } catch (...) {
    world.UnloadScene(scratch);
    throw;
  }
  world.UnloadScene(scratch);
  return dump;
}

// The component types of an object, in order: what a change of values leaves as it is.
std::vector<std::string> ComponentTypes(const Json& object) {
  std::vector<std::string> types;
  for (const Json& c : object["components"]) types.push_back(c["type"].get<std::string>());
  return types;
}

// True when the two builds have the same objects with the same components.
bool SameShape(const Dump& before, const Dump& after) {
  // Equal sizes allow both maps to be walked in step. They are sorted by path, so a renamed object
  // shows up as a differing key at some step even though the counts agree.
  if (before.size() != after.size()) return false;
  for (auto b = before.begin(), a = after.begin(); b != before.end(); ++b, ++a)
    if (b->first != a->first || ComponentTypes(b->second) != ComponentTypes(a->second))
      return false;
  return true;
}

// The live component that stands where the file's index-th component does: the same type,
// counted among those of its type (the game may have added others since).
Component* LiveComponent(GameObject& live, const Json& object, size_t index) {
  const std::string& type = object["components"][index]["type"].get_ref<const std::string&>();
  // For file components of types A, B, A and index 2 the ordinal is 1. In the loop below it drops
  // only on a component of the right type, so the first A is passed over and the second returned,
  // wherever other types stand between them.
  size_t ordinal = 0;
  for (size_t i = 0; i < index; ++i) ordinal += object["components"][i]["type"] == type ? 1 : 0;
  for (auto& c : live.components()) {
    const ComponentType* t = TypeRegistry::TypeOf(*c);
    if (t && t->name == type && ordinal-- == 0) return c.get();
  }
  return nullptr;
}

// Writes into `live` what changed from `before` to `after`; the count of values written.
int Patch(GameObject& live, const Json& before, const Json& after, PathContext& context) {
  int written = 0;
  auto changed = [&](const char* key) {
    bool differs = before[key] != after[key];
    written += differs ? 1 : 0;
    return differs;
  };
  if (changed("tag")) live.SetTag(after["tag"].get<std::string>());
  if (changed("layer")) live.SetLayer(after["layer"].get<int>());
  Transform& t = live.transform();
  if (changed("position")) t.SetLocalPosition(fields::ReadVec3(after["position"]));
  if (changed("rotation")) t.SetLocalRotation(fields::ReadRotation(after["rotation"]));
  if (changed("scale")) t.SetLocalScale(fields::ReadVec3(after["scale"]));
  for (size_t i = 0; i < after["components"].size(); ++i) {
    const Json& was = before["components"][i];
    const Json& is = after["components"][i];
    if (was == is) continue;
    Component* component = LiveComponent(live, after, i);
    // The game may have removed the component since the scene was loaded; its edits are then
    // dropped.
    if (!component) continue;
    // Holds the changed fields alone. ReadFields leaves a field without a key as it is, so the
    // other run-time values survive. A changed list or record counts as one value and is read as a
    // whole.
    Json values = Json::object();
    for (auto& [key, value] : is["fields"].items())
      if (auto old = was["fields"].find(key); old == was["fields"].end() || *old != value)
        values[key] = value;
    const ComponentType& type = *TypeRegistry::TypeOf(*component);
    ReadFields(values, context, [&](FieldVisitor& v) { type.fields(*component, v); });
    written += static_cast<int>(values.size());
    // Switched after the fields are stored, so the component changes state with its new values in
    // place.
    if (was["enabled"] != is["enabled"]) {
      component->SetEnabled(is["enabled"].get<bool>());
      ++written;
    }
  }
  if (changed("active")) live.SetActive(after["active"].get<bool>());  // last: it runs hooks
  return written;
}

// The file's place under the content folder: its kind ("scenes", "data", ...) and its name
// there without ".json" ("level1/Island").
struct ContentFile {
  std::string kind, name;
};
// "scenes/level1/Island.json" splits at the first slash into "scenes" and "level1/Island". Files
// directly in the content folder have no kind and are passed over, as are files outside it, whose
// relative path starts with "..".
std::optional<ContentFile> Classify(const std::filesystem::path& file) {
  if (file.extension() != ".json") return std::nullopt;
  std::string relative =
      file.lexically_relative(Assets::Folder()).replace_extension().generic_string();
  size_t slash = relative.find('/');
  if (slash == std::string::npos || relative.rfind("..", 0) == 0) return std::nullopt;
  return ContentFile{relative.substr(0, slash), relative.substr(slash + 1)};
}

}  // namespace

LiveReload::LiveReload(World& world) : world_(world), watcher_(Assets::Folder()) {
  if (watcher_.watching()) Log("RELOAD: watching " + Assets::Folder().string());
}

LiveReload::~LiveReload() = default;

void LiveReload::EndFrame() {
  double now = Time::realtimeSinceStartup();
  if (now < nextLook_) return;
  // Counted from now and not from the missed deadline, so a long frame is followed by one look and
  // not by several in a row.
  nextLook_ = now + kLookEvery;
  ApplyChanges();
}

void LiveReload::ApplyChanges() {
  // Has to come first: Apply compares against sceneDocument_, which must belong to the scene that
  // is active now.
  FollowActiveScene();
  for (const std::filesystem::path& file : watcher_.Changed()) Apply(file);
}

void LiveReload::FollowActiveScene() {
  SceneManager* scenes = world_.Get<SceneManager>();
  std::string name = scenes ? scenes->ActiveSceneName() : std::string();
  if (name == sceneName_) return;
  // Stored before the file is read, so a file that cannot be read is logged once and not at each
  // look. sceneDocument_ then stays null, and Apply neither patches this scene nor reacts to its
  // file.
  sceneName_ = name;
  sceneDocument_.reset();
  if (name.empty()) return;
  sceneFile_ = scenes->FileOf(name);
  try {
    sceneDocument_ = std::make_unique<Json>(ReadJsonFile(sceneFile_));
  } catch (const LoadError& e) {
    Log(std::string("RELOAD: ") + e.what());
  }
}

void LiveReload::Apply(const std::filesystem::path& file) {
  auto content = Classify(file);
  if (!content) return;
  std::string error;
  const std::string what = content->kind + "/" + content->name + ".json";
  auto reloadScene = [&] {
    if (SceneManager* scenes = world_.Get<SceneManager>(); scenes && !sceneName_.empty()) {
      Log("RELOAD: " + what + ": the scene " + sceneName_ + " loads again");
      scenes->LoadScene(sceneName_);
    }
  };
  if (content->kind == "data") {
    if (Assets::ReloadAsset(content->name, error))
      Log("RELOAD: " + what + ": the data asset takes its new values");
    else
      Log("RELOAD: " + error);
  } else if (content->kind == "clips" || content->kind == "controllers") {
    bool read = content->kind == "clips" ? AnimationLibrary::ReloadClip(content->name, error)
                                         : AnimationLibrary::ReloadController(content->name, error);
    if (read)
      reloadScene();
    else
      Log("RELOAD: " + error);
  } else if (content->kind == "templates" && Assets::IsTemplateLoaded(content->name)) {
    // Handed to PatchScene as a callback, since the old template is still needed for the first of
    // its two builds.
    auto swap = [&] {
      if (Assets::ReloadTemplate(content->name, error)) return true;
      Log("RELOAD: " + error);
      return false;
    };
    if (sceneDocument_)
      PatchScene(*sceneDocument_, *sceneDocument_, swap, what);
    else
      swap();  // no scene of a file to mend: copies made from now on are new
  } else if (content->kind == "scenes" && sceneDocument_ &&
             std::filesystem::weakly_canonical(file) ==
                 std::filesystem::weakly_canonical(sceneFile_)) {
    Json after;
    try {
      // On failure the baseline stays as it was, so the next save is compared with the last
      // version that could be read.
      after = ReadJsonFile(file);
    } catch (const LoadError& e) {
      Log(std::string("RELOAD: ") + e.what());
      return;
    }
    PatchScene(
        *sceneDocument_, after, [] { return true; }, what);
  }
}

void LiveReload::PatchScene(const Json& before, const Json& after,
                            const std::function<bool()>& swapTemplates, const std::string& what) {
  const std::string file = sceneFile_.string();
  Dump was, is;
  try {
    // Must be built before the swap, while the templates still have their old content. If the swap
    // fails, the live scene is left untouched.
    was = BuildAside(world_, before, file);
    if (!swapTemplates()) return;
    is = BuildAside(world_, after, file);
  } catch (const LoadError& e) {
    Log(std::string("RELOAD: ") + e.what());
    return;
  } catch (const FieldError& e) {
    // Describe is used because what() of a FieldError leaves out the path to the field. This
    // handler has to stand before the one for std::exception, which would otherwise take it.
    Log("RELOAD: " + file + ": " + e.Describe());
    return;
  } catch (const std::exception& e) {  // whatever else a loader throws: the file's mistake
    Log("RELOAD: " + LoadMessage(file, "", DescribeFailure(e)));
    return;
  }
  // `before` refers to *sceneDocument_, so from here on it shows the new document; the code below
  // uses the two dumps instead. The baseline is replaced even when the scene is about to load
  // again, because FollowActiveScene does not read the file anew while the scene name is the same.
  // For a template both are one object and there is nothing to copy.
  if (&after != sceneDocument_.get()) *sceneDocument_ = after;
  if (!SameShape(was, is)) {
    Log("RELOAD: " + what + ": objects or components came or went; the scene " + sceneName_ +
        " loads again");
    if (SceneManager* scenes = world_.Get<SceneManager>()) scenes->LoadScene(sceneName_);
    return;
  }
  std::unordered_map<std::string, GameObject*> live;
  world_.ActiveScene().ForEachObject([&](GameObject& o) {
    auto [it, added] = live.emplace(ObjectPath(o), &o);
    if (!added) it->second = nullptr;  // a path that names two objects is no place to write
  });
  // References in the new values are looked up among the running objects, so one to an object that
  // the game has since destroyed throws a FieldError, caught for each object below.
  PathContext context(live);
  int values = 0, objects = 0;
  for (const auto& [path, object] : is) {
    auto found = live.find(path);
    // Skips objects that are gone, paths that are ambiguous and objects the edit did not touch.
    // was.at cannot fail, since SameShape found the same paths in both dumps.
    if (found == live.end() || !found->second || was.at(path) == object) continue;
    try {
      values += Patch(*found->second, was.at(path), object, context);
      ++objects;
    } catch (const FieldError& e) {
      // One object's error does not stop the others. What Patch wrote into this object before the
      // error remains, but is missing from the totals logged at the end.
      Log("RELOAD: " + file + ": " + path + ": " + e.Describe());
    }
  }
  Log("RELOAD: " + what + ": " + std::to_string(values) + " values written into " +
      std::to_string(objects) + " running objects");
}

}  // namespace engine

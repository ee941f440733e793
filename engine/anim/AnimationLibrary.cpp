#include "engine/anim/AnimationLibrary.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonFields.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

// `std::less<>` lets a `string_view` be looked up without building a string. Map entries do not
// move when others are added, so a reference returned by `Controller` stays good until its own
// entry is erased.
struct Caches {
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
  std::map<std::string, AnimationLibrary::ControllerAsset, std::less<>> controllers;
};

Caches& caches() {
  static Caches c;
  return c;
}

// A file's problem, already phrased as the line to log.
struct BadFile {
  std::string line;
};

// Reads and checks the file of `path` under the `kind` folder with `read`, turning every problem
// into one "ANIM:" line.
template <class F>
auto ReadFile(const char* kind, std::string_view path, F&& read) {
  std::string why;
  std::optional<std::filesystem::path> file = Assets::FileOf(kind, path, ".json", why);
  // There is no file to name yet, so this line carries only the reason; the later ones start with
  // the file.
  if (!file) throw BadFile{"ANIM: " + why};
  std::string prefix = "ANIM: " + file->string() + ": ";
  std::optional<Json> content = ReadJson(*file, why);
  if (!content) throw BadFile{prefix + why};
  try {
    return read(*content);
  } catch (const FieldError& e) {
    throw BadFile{prefix + e.Describe()};
  }
}

AnimationLibrary::ControllerAsset ReadOverride(const Json& in) {
  std::string unknown = UnknownKey(in, {"base", "overrides"});
  if (!unknown.empty()) throw FieldError("unknown key \"" + unknown + "\"");
  // Indexing a const object needs the key to exist; `Controller` comes here only after it has
  // found "base".
  const Json& base = in["base"];
  if (!base.is_string()) throw FieldError("expected the path of a controller").In("base");
  // Goes through the cache, so overrides of one base share the same controller object.
  const auto& baseAsset = AnimationLibrary::Controller(base.get<std::string>());
  if (baseAsset.overrides)
    throw FieldError("the base of an override cannot be an override").In("base");
  if (baseAsset.controller->states.empty())
    throw FieldError("\"" + base.get<std::string>() + "\" did not load").In("base");
  auto overrides = std::make_shared<AnimatorOverrideController>(baseAsset.controller);
  const Json* swaps = Member(in, "overrides");
  if (!swaps || !swaps->is_object())
    throw FieldError("expected {\"base clip name\": \"clip path\", ...}").In("overrides");
  for (const auto& [clipName, replacement] : swaps->items()) {
    if (!replacement.is_string())
      throw FieldError("expected a clip path").In("overrides." + clipName);
    // A replacement clip that cannot be read is no error here: `Clip` logs it and gives a clip of
    // length 0. Only a name that `Set` does not accept fails the override.
    if (!overrides->Set(clipName, AnimationLibrary::Clip(replacement.get<std::string>())))
      throw FieldError("\"" + base.get<std::string>() + "\" plays no clip \"" + clipName + "\"")
          .In("overrides");
  }
  return {baseAsset.controller, overrides};
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view path) {
  auto& clips = caches().clips;
  if (auto it = clips.find(path); it != clips.end()) return it->second;
  std::string name = std::filesystem::path(path).filename().string();
  std::shared_ptr<const AnimationClip> clip;
  try {
    clip = std::make_shared<const AnimationClip>(
        ReadFile("clips", path, [&](const Json& in) { return ReadClip(in, name); }));
  } catch (const BadFile& bad) {
    Log(bad.line);
    // Cached like a real clip, so a broken file is read and logged once, not on every request. It
    // keeps the name because clips are looked up by it.
    auto standIn = std::make_shared<AnimationClip>();
    standIn->name = name;
    clip = std::move(standIn);
  }
  return clips.emplace(std::string(path), clip).first->second;
}

const AnimationLibrary::ControllerAsset& AnimationLibrary::Controller(std::string_view path) {
  auto& controllers = caches().controllers;
  if (auto it = controllers.find(path); it != controllers.end()) return it->second;
  ControllerAsset asset;
  try {
    asset = ReadFile("controllers", path, [&](const Json& in) {
      if (in.is_object() && in.contains("base")) return ReadOverride(in);
      auto controller = ReadController(in, std::string(path), &AnimationLibrary::Clip);
      return ControllerAsset{std::make_shared<const AnimatorController>(std::move(controller)),
                             nullptr};
    });
  } catch (const BadFile& bad) {
    Log(bad.line);
    auto standIn = std::make_shared<AnimatorController>();
    standIn->name = std::string(path);
    asset = {std::move(standIn), nullptr};
  }
  // Added only now, after any nested loads have put their own entries into the maps.
  return controllers.emplace(std::string(path), std::move(asset)).first->second;
}

bool AnimationLibrary::ReloadClip(std::string_view path, std::string& error) {
  auto& clips = caches().clips;
  auto it = clips.find(path);
  // A clip that was never asked for counts as a success, and its file is not opened.
  if (it == clips.end()) return true;
  try {
    std::string name = std::filesystem::path(path).filename().string();
    // The entry is replaced only after the read has succeeded; a throw leaves the old clip in
    // place. Players that hold the old one keep it alive through their own pointer.
    it->second = std::make_shared<const AnimationClip>(
        ReadFile("clips", path, [&](const Json& in) { return ReadClip(in, name); }));
  } catch (const BadFile& bad) {
    error = bad.line;
    return false;
  }
  return true;
}

bool AnimationLibrary::ReloadController(std::string_view path, std::string& error) {
  auto& controllers = caches().controllers;
  auto it = controllers.find(path);
  if (it == controllers.end()) return true;
  ControllerAsset before = std::move(it->second);
  // The entry has to go first, or `Controller` would simply return it. This ends any reference
  // handed out earlier for this path, while copied pointers stay valid.
  controllers.erase(it);
  if (Controller(path).controller->states.empty() && !before.controller->states.empty()) {
    controllers[std::string(path)] = std::move(before);  // broken now: keep what worked
    std::string why;
    std::optional<std::filesystem::path> file = Assets::FileOf("controllers", path, ".json", why);
    // Says only that the old one was kept; what is wrong with the file was logged by `Controller`
    // just before.
    error = "ANIM: " + (file ? file->string() : std::string(path)) + " did not load; kept as it was";
    return false;
  }
  return true;
}

// Clips and controllers still held through a shared pointer live on, but references returned by
// `Controller` end here.
void AnimationLibrary::Reset() {
  caches().clips.clear();
  caches().controllers.clear();
}

}  // namespace engine

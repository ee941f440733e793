// Builds object trees from scene and template files (the format is in docs/SCENES.md).
//
// A build runs in passes, so that references may point forward in a file:
//   1. AddRoot / AddTemplate make every object with its components. The objects a build starts
//      from (a scene's roots, a copy of a template) are held inactive, so nothing runs yet.
//   2. ApplyFields reads every field, resolving references by path within their file.
//   3. Activate gives the held objects their own active flags inside one construction batch:
//      the creation steps of the whole build then run in creation-priority order.
// Bad input throws LoadError with the whole message; nothing built has run, so the caller just
// unloads it.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"

namespace engine {

class SceneBuilder {
 public:
  // Objects below this many ancestors are refused: no content nests nearly so deep, and the
  // engine walks hierarchies recursively.
  static constexpr int kMostDepth = 100;

  explicit SceneBuilder(World& world) : world_(world) {}

  // One entry of a scene file's "objects" list, as a root of `scene`.
  void AddRoot(const Json& node, Scene& scene, const std::string& file);
  // A copy of a template: a child of `parent`, or a root of the active scene without one.
  GameObject& AddTemplate(const Template& source, Transform* parent);
  void ApplyFields();
  void Activate();

  // Builds the template once in a scratch scene, then throws that away: bad content fails here.
  static void Check(const Template& source);

 private:
  // A file's objects by path; a path that names several objects maps to null.
  struct Scope {
    std::string file;
    std::unordered_map<std::string, GameObject*> objects;
  };
  struct PendingFields {
    Component* component;
    const Json* fields;
    const Scope* scope;  // where its references are looked up
    std::string path;    // the object's path in that file, for messages
  };
  struct Held {
    GameObject* object;
    bool active;  // its own flag in the file
  };
  // Where a new object goes: under a parent, else as a root of a scene (the active one if none).
  struct Place {
    Transform* parent = nullptr;
    Scene* scene = nullptr;
    bool held = false;
  };

  GameObject& AddTemplate(const Template& source, Place place);
  GameObject& Build(const Json& node, Scope& scope, const std::string& parentPath, Place place);
  GameObject& BuildInstance(const Json& node, Scope& scope, const std::string& parentPath,
                            Place place);
  GameObject& MakeObject(const std::string& name, Place place);
  // The keys an object entry and an override share: tag, layer, active, transform.
  void ApplyObjectKeys(const Json& node, GameObject& object, const Scope& scope,
                       const std::string& path);
  static bool HasObjectKey(const Json& node);
  void AddComponents(const Json& node, GameObject& object, const Scope& scope,
                     const std::string& path);
  // `innerRoot` is the instance root's path within the template.
  void AddOverrides(const Json& node, GameObject& instance, const Scope& inner,
                    const std::string& innerRoot, const Scope& outer, const std::string& path);
  Scope& NewScope(std::string file);
  static void Index(Scope& scope, const std::string& path, GameObject& object);
  static void IndexTree(Scope& scope, const std::string& path, GameObject& object);
  [[noreturn]] static void Fail(const Scope& scope, const std::string& path,
                                const std::string& what);

  World& world_;
  std::deque<Scope> scopes_;  // stable addresses; PendingFields points at them
  Scope* sceneScope_ = nullptr;
  std::vector<PendingFields> pending_;
  std::vector<Held> held_;
  std::vector<const Template*> building_;  // templates being placed, to refuse one in itself
  int depth_ = 0;                          // ancestors of the object being built
};

}  // namespace engine

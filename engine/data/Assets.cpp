/*
 * Keeps one program-wide table of data assets and one of templates, filled by name on first
 * request and answered from memory afterwards. A load turns the name into the path of an existing
 * file, adds an empty entry and fills it through ReadEntry, which stores a failure as text so that
 * later requests throw it again. A name without a file gets no entry, so the disk is asked again
 * each time. Reloading writes new content into the object already made, whose address stays the
 * same; a refused file leaves the old content in place.
 */
#include "engine/data/Assets.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// A name's load, kept whether it went well or not: a broken file keeps failing the same way, and
// whatever already points at a half-read asset still points at a live object.
template <class T>
struct Entry {
  // Null until the object is made. It can stand beside an error: an asset with one bad field keeps
  // both the object and the message.
  std::unique_ptr<T> value;
  // Empty while the load succeeded or is still running; the loaders test it before they
  // dereference value.
  std::string error;
};

struct Library {
  std::filesystem::path folder = "assets";
  std::map<std::string, Entry<DataAsset>, std::less<>> assets;
  std::map<std::string, Entry<Template>, std::less<>> templates;
};

Library& library() {
  static Library l;
  return l;
}

// Data assets outlive scenes, so they cannot point at scene objects.
class NoSceneObjects final : public ReadContext {
 public:
  GameObject* FindObject(const Json&) override { throw Refusal(); }
  Component* FindComponent(const Json&, bool (*)(Component&), const std::type_info&) override {
    throw Refusal();
  }

 private:
  static FieldError Refusal() { return FieldError("a data asset cannot point at scene objects"); }
};

// The registered type that the file's "type" names.
const AssetType& DeclaredType(const Json& document, const std::string& file) {
  auto fail = [&](const std::string& what) { throw LoadError(LoadMessage(file, "", what)); };
  if (!document.is_object()) fail("expected {\"type\": ..., \"fields\": {...}}");
  // Refusing other keys turns a misspelt "feilds" into an error instead of an asset that quietly
  // keeps its defaults.
  if (std::string key = UnknownKey(document, {"type", "fields"}); !key.empty())
    fail("unknown key \"" + key + "\"");
  const Json* name = Member(document, "type");
  if (!name || !name->is_string()) fail("a data asset needs a \"type\"");
  const AssetType* type = TypeRegistry::FindAsset(name->get_ref<const std::string&>());
  if (!type) fail("unknown data asset type \"" + name->get<std::string>() + "\"");
  return *type;
}

// The file of `name`, or a FieldError saying why there is none.
std::filesystem::path ExistingFile(const char* kind, const char* what, std::string_view name) {
  std::string error;
  std::optional<std::filesystem::path> path = Assets::FileOf(kind, name, ".json", error);
  if (!path) throw FieldError(error);
  std::error_code ec;
  // With ec the call reports a failed lookup instead of throwing. A plain absence leaves ec clear,
  // giving a message such as: no data asset "Coins" (assets/data/Coins.json).
  if (!std::filesystem::exists(*path, ec))
    throw FieldError("no " + std::string(what) + " \"" + std::string(name) + "\" (" +
                     path->string() + (ec ? ": " + ec.message() : "") + ")");
  return *path;
}

// Reads a file into `entry` with `read`; whatever goes wrong becomes the entry's one message.
template <class T, class F>
void ReadEntry(Entry<T>& entry, const std::filesystem::path& path, F&& read) {
  try {
    read();
    return;
  } catch (const LoadError& e) {
    entry.error = e.what();
  } catch (const std::exception& e) {
    entry.error = LoadMessage(path.string(), "", DescribeFailure(e));
  }
  // Thrown afresh from the stored text, so the first caller and later ones get the same message.
  throw LoadError(entry.error);
}

void ReadAssetFields(const Json& fields, const AssetType& type, DataAsset& asset,
                     const std::string& file) {
  NoSceneObjects context;
  try {
    ReadFields(fields, context, [&](FieldVisitor& v) { type.fields(asset, v); });
  } catch (FieldError& e) {
    throw LoadError(LoadMessage(file, "", e.In(type.name).Describe()));
  }
}

}  // namespace

void Assets::SetFolder(std::filesystem::path folder) { library().folder = std::move(folder); }

const std::filesystem::path& Assets::Folder() { return library().folder; }

DataAsset& Assets::Load(std::string_view name) {
  Library& lib = library();
  if (auto it = lib.assets.find(name); it != lib.assets.end()) {
    if (!it->second.error.empty()) throw LoadError(it->second.error);
    return *it->second.value;
  }
  const std::filesystem::path path = ExistingFile("data", "data asset", name);
  // Added only once the file is known to exist. References into a std::map survive later
  // insertions, so entry stays valid if reading the fields loads further assets.
  Entry<DataAsset>& entry = lib.assets[std::string(name)];
  ReadEntry(entry, path, [&] {
    Json document = ReadJsonFile(path);
    const AssetType& type = DeclaredType(document, path.string());
    // Stored and named before its fields are read, so a nested Load of the same name gets this
    // object instead of starting over.
    entry.value = type.create();
    entry.value->name_ = name;
    if (const Json* fields = Member(document, "fields"))
      ReadAssetFields(*fields, type, *entry.value, path.string());
  });
  return *entry.value;
}

const Template& Assets::LoadTemplate(std::string_view name) {
  Library& lib = library();
  if (auto it = lib.templates.find(name); it != lib.templates.end()) {
    if (!it->second.error.empty()) throw LoadError(it->second.error);
    return *it->second.value;
  }
  const std::filesystem::path path = ExistingFile("templates", "template", name);
  Entry<Template>& entry = lib.templates[std::string(name)];
  ReadEntry(entry, path, [&] {
    // The value is in the entry before Check runs, so a template that fails it stays there with
    // its error and without a plan.
    entry.value =
        std::make_unique<Template>(Template{std::string(name), path.string(), ReadJsonFile(path), nullptr});
    SceneBuilder::Check(*entry.value);
    entry.value->plan = TemplatePlan::Make(*entry.value);
  });
  return *entry.value;
}

std::optional<std::filesystem::path> Assets::FileOf(std::string_view kind, std::string_view name,
                                                    std::string_view extension,
                                                    std::string& error) {
  bool sound = !name.empty() && name.find('\0') == std::string_view::npos;
  // Takes the name apart at each slash: "props/Palm" has size 10 and gives the parts at 0 to 5 and
  // 6 to 10, then start is 11 and the loop ends. A start equal to the size still counts: "props/"
  // reaches 6, its size, and the empty last part is refused.
  for (size_t start = 0; sound && start <= name.size();) {
    size_t end = std::min(name.find('/', start), name.size());
    std::string_view part = name.substr(start, end - start);
    sound = !part.empty() && part != "." && part != "..";
    start = end + 1;
  }
  if (!sound) {
    error = std::string("\"").append(name).append("\" is not a name under ").append(kind).append(
        "/ (folders split by \"/\", none of them empty, \".\" or \"..\")");
    return std::nullopt;
  }
  return library().folder / kind / (std::string(name) + std::string(extension));
}

bool Assets::ReloadAsset(std::string_view name, std::string& error) {
  Library& lib = library();
  auto it = lib.assets.find(name);
  if (it == lib.assets.end() || !it->second.value) {  // never read, or never made: read anew
    // Erasing the entry drops the stored error, so the next Load reads the file instead of
    // throwing the old message.
    if (it != lib.assets.end()) lib.assets.erase(it);
    return true;
  }
  DataAsset& asset = *it->second.value;
  std::filesystem::path path = lib.folder / "data" / (std::string(name) + ".json");
  try {
    Json document = ReadJsonFile(path);
    const AssetType& type = DeclaredType(document, path.string());
    const std::unique_ptr<DataAsset> fresh = type.create();
    const DataAsset& made = *fresh;
    if (typeid(made) != typeid(asset))
      throw LoadError(
          LoadMessage(path.string(), "", "the asset's type changed: restart to use it"));
    if (const Json* fields = Member(document, "fields")) {
      auto scratch = type.create();  // a mistake must not leave the asset half read
      ReadAssetFields(*fields, type, *scratch, path.string());
      // The same fields have just been read into scratch without a mistake, so only now is the
      // live object touched.
      ReadAssetFields(*fields, type, asset, path.string());
    }
  } catch (const LoadError& e) {
    error = e.what();
    return false;
  } catch (const std::exception& e) {
    error = LoadMessage(path.string(), "", DescribeFailure(e));
    return false;
  }
  // Load throws while an error is stored, so clearing it makes a repaired asset available again.
  it->second.error.clear();
  return true;
}

bool Assets::IsTemplateLoaded(std::string_view name) {
  auto it = library().templates.find(name);
  return it != library().templates.end() && it->second.value;
}

bool Assets::ReloadTemplate(std::string_view name, std::string& error) {
  Library& lib = library();
  auto it = lib.templates.find(name);
  if (it == lib.templates.end() || !it->second.value) {
    if (it != lib.templates.end()) lib.templates.erase(it);
    return true;
  }
  Template& loaded = *it->second.value;
  // The new content goes into the live template for Check to see, so the old is copied first and
  // put back if reading or checking throws.
  Json before = loaded.root;
  try {
    loaded.root = ReadJsonFile(loaded.file);
    SceneBuilder::Check(loaded);
  } catch (const LoadError& e) {
    loaded.root = std::move(before);
    error = e.what();
    return false;
  } catch (const std::exception& e) {
    loaded.root = std::move(before);
    error = LoadMessage(loaded.file, "", DescribeFailure(e));
    return false;
  }
  it->second.error.clear();
  return true;
}

void Assets::Reset() {
  library().assets.clear();
  library().templates.clear();
}

// Failures are logged on every call, since broken entries throw again and missing files are looked
// up again.
DataAsset* Assets::FindAsset(std::string_view name) {
  try {
    return &Load(name);
  } catch (const FieldError& e) {
    Log("SCENE: " + e.Describe());
  } catch (const LoadError& e) {
    Log(e.what());
  }
  return nullptr;
}

void Assets::ReportWrongType(const DataAsset& asset, const std::type_info& wanted) {
  Log("SCENE: " + fields::WrongAssetType(asset, wanted));
}

}  // namespace engine

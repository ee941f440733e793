// The game's content folder and the data assets and templates read from it:
//
//   <folder>/scenes/<name>.json      scenes (SceneManager.h)
//   <folder>/templates/<name>.json   templates (Instantiate.h)
//   <folder>/data/<name>.json        data assets: {"type": "MoneyRecource", "fields": {...}}
//
// Data assets and templates are read on first use, by name, and kept until the program ends, so
// their values in memory outlive scene loads. A template is checked when it is read: it is built
// once, in a scratch scene, so bad content shows up while the scene that uses it loads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"

namespace engine {

class Assets {
 public:
  // Default "assets", relative to the working folder.
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();

  // The data asset of that name as a T, read on first use; null, after one log line, when it is
  // missing, broken or of another type.
  template <class T>
  static T* Find(std::string_view name) {
    DataAsset* asset = FindAsset(name);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed) ReportWrongType(*asset, typeid(T));
    return typed;
  }

  // For loaders. Both throw FieldError when no file has that name (or it is not a name),
  // LoadError when it is broken, whatever went wrong inside; a broken file keeps failing with
  // the same message.
  static DataAsset& Load(std::string_view name);
  static const Template& LoadTemplate(std::string_view name);

  // <folder>/<kind>/<name><extension>, such as assets/templates/props/Palm.json. None, with the
  // reason in `error`, when `name` is not a name of content: it may hold folders ("props/Palm")
  // but stays inside <kind>/, so it is not absolute and no part of it is empty, "." or "..".
  static std::optional<std::filesystem::path> FileOf(std::string_view kind, std::string_view name,
                                                     std::string_view extension,
                                                     std::string& error);

  // For live reload: reads the file of a data asset or template that is in use again, into the
  // same object, so whatever points at it sees the new content. A data asset takes the file's
  // values (a value the file leaves out keeps its own); a template's new content is checked
  // first. False, with the content as it was and the reason in `error`, when the file is broken
  // or now names another type. One never read yet is left to be read on first use.
  static bool ReloadAsset(std::string_view name, std::string& error);
  static bool ReloadTemplate(std::string_view name, std::string& error);
  static bool IsTemplateLoaded(std::string_view name);

  // Forgets every data asset and template; for tests, when nothing points at them any more.
  static void Reset();

 private:
  static DataAsset* FindAsset(std::string_view name);
  static void ReportWrongType(const DataAsset& asset, const std::type_info& wanted);
};

}  // namespace engine

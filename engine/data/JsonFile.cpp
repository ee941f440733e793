#include "engine/data/JsonFile.h"

#include <algorithm>
#include <fstream>

namespace engine {

Json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    bool missing = !std::filesystem::exists(file);
    throw LoadError(LoadMessage(file.string(), "", missing ? "no such file" : "cannot be read"));
  }
  try {
    return Json::parse(in);
  } catch (const Json::parse_error& e) {
    // what() starts with "[json.exception.parse_error.101] "; the rest says where and why.
    std::string why = e.what();
    why.erase(0, why.find(']') + 2);
    throw LoadError(LoadMessage(file.string(), "", "malformed JSON: " + why));
  }
}

std::string LoadMessage(std::string_view file, std::string_view where, std::string_view what) {
  std::string line = "SCENE: ";
  line.append(file).append(": ");
  if (!where.empty()) line.append(where).append(": ");
  return line.append(what);
}

const Json* Member(const Json& object, std::string_view key) {
  for (const auto& item : object.items())
    if (item.key() == key) return &item.value();
  return nullptr;
}

std::string UnknownKey(const Json& object, std::initializer_list<std::string_view> known) {
  for (const auto& item : object.items())
    if (std::find(known.begin(), known.end(), item.key()) == known.end()) return item.key();
  return {};
}

void RejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known) {
  std::string unknown = UnknownKey(object, known);
  if (!unknown.empty()) throw FieldError("unknown key \"" + unknown + "\"");
}

}  // namespace engine

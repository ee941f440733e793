// Reading the JSON files of scenes, templates and data assets, and the one-line messages about
// them ("SCENE: <file>: <object path>: <what>").
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/JsonFields.h"

namespace engine {

// Throws LoadError when the file is missing, unreadable or not well-formed JSON.
Json ReadJsonFile(const std::filesystem::path& file);

// "SCENE: file: where: what", leaving out an empty `where`.
std::string LoadMessage(std::string_view file, std::string_view where, std::string_view what);

// The member under `key`, or null.
const Json* Member(const Json& object, std::string_view key);

// The first key of `object` that is not in `known`, or empty when all are known.
std::string UnknownKey(const Json& object, std::initializer_list<std::string_view> known);
// Throws FieldError naming the first key of `object` that is not in `known`.
void RejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known);

}  // namespace engine

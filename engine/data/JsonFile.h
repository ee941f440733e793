// Reading the JSON files of scenes, templates and data assets, and the one-line messages about
// them ("SCENE: <file>: <object path>: <what>").
#pragma once

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonFields.h"

namespace engine {

// Content files are small: one larger than this is refused rather than read.
inline constexpr size_t kMostContentBytes = size_t(16) << 20;

// The JSON in `file`; none, with the reason in `why`, when the file is missing, a folder,
// unreadable, larger than kMostContentBytes or not well-formed JSON ("malformed JSON: ...").
std::optional<Json> ReadJson(const std::filesystem::path& file, std::string& why);
// The same, throwing LoadError with the whole line ("SCENE: <file>: <why>").
Json ReadJsonFile(const std::filesystem::path& file);
// Members an object of a file may have. Objects keep their members in order, so each new one is
// compared with those before: many thousands take seconds, and a file of millions never ends.
inline constexpr size_t kMostMembers = 10'000;

// The JSON in `text`; none, with where and why in `why` ("parse error at line 3, column 5:
// ...", "number overflow parsing '1e400'"), when it is not well-formed, a number in it is beyond
// a double or an object has more than `mostMembers` members.
std::optional<Json> ParseJson(std::string_view text, std::string& why,
                              size_t mostMembers = kMostMembers);

// What a failure nobody foresaw says in a loader's message: the exception's text, or "not
// enough memory" for a std::bad_alloc.
std::string DescribeFailure(const std::exception& e);

// "SCENE: file: where: what", leaving out an empty `where`; control characters (a line break in
// a name) are written as \xNN, so that it is one line.
std::string LoadMessage(std::string_view file, std::string_view where, std::string_view what);

// The member under `key`, or null.
const Json* Member(const Json& object, std::string_view key);

// The first key of `object` that is not in `known`, or empty when all are known.
std::string UnknownKey(const Json& object, std::initializer_list<std::string_view> known);
// Throws FieldError naming the first key of `object` that is not in `known`.
void RejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known);

}  // namespace engine

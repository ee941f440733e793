/*
 * Reads a content file into JSON and words the messages about what went wrong. ReadJson fetches
 * the text under a size limit and hands it to ParseJson, and both report failure as an empty
 * optional plus a reason. ReadJsonFile turns that reason into a LoadError whose text LoadMessage
 * has made a single line. The key helpers at the end work on JSON already parsed.
 */
#include "engine/data/JsonFile.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/FileText.h"

namespace engine {

std::optional<Json> ReadJson(const std::filesystem::path& file, std::string& why) {
  std::optional<std::string> text = ReadFileText(file, kMostContentBytes, why);
  if (!text) return std::nullopt;
  std::optional<Json> json = ParseJson(*text, why);
  if (!json) why = "malformed JSON: " + why;
  return json;
}

Json ReadJsonFile(const std::filesystem::path& file) {
  std::string why;
  std::optional<Json> json = ReadJson(file, why);
  if (!json) throw LoadError(LoadMessage(file.string(), "", why));
  return std::move(*json);
}

std::optional<Json> ParseJson(std::string_view text, std::string& why, size_t mostMembers) {
  // The members of each object being read, innermost last (arrays hold a place too).
  std::vector<size_t> members;
  struct TooMany {};
  // Runs during the parse, so an oversized object stops it early instead of after the costly work.
  // With a limit of 2 the third key throws; repeated keys count too. Returning true keeps the
  // value just read.
  auto count = [&](int, Json::parse_event_t event, Json&) {
    using Event = Json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) members.push_back(0);
    if (event == Event::object_end || event == Event::array_end) members.pop_back();
    if (event == Event::key && ++members.back() > mostMembers) throw TooMany{};
    return true;
  };
  try {
    return Json::parse(text, count);
  } catch (const TooMany&) {
    why = "an object of more than " + std::to_string(mostMembers) + " members";
  } catch (const Json::exception& e) {
    // what() starts with "[json.exception.parse_error.101] "; the rest says where and why.
    why = e.what();
    why.erase(0, why.find(']') + 2);
  }
  return std::nullopt;
}

// The text of a bad_alloc would tell a reader of the log little, so it is replaced.
std::string DescribeFailure(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "not enough memory to load it";
  return e.what();
}

std::string LoadMessage(std::string_view file, std::string_view where, std::string_view what) {
  std::string line = "SCENE: ";
  line.append(file).append(": ");
  if (!where.empty()) line.append(where).append(": ");
  line.append(what);
  // Names in it come from the file: a line break or another control character in one is
  // written as \xNN, so the message stays one line.
  std::string escaped;
  for (char c : line) {
    // The cast matters where char is signed: without it the bytes of UTF-8 letters would be
    // negative, fall below 0x20 and be escaped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      escaped += c;
      continue;
    }
    // Room for a backslash, an x, two hex digits and the terminating zero: a line break becomes
    // \x0a.
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
    escaped += code;
  }
  return escaped;
}

// The pointer leads into `object`, so it lasts only as long as that object is alive and unchanged.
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

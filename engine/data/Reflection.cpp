/*
 * Converts single field values between JSON and engine types, and walks an object's fields through
 * two visitors. JsonReader matches each listed field to a key, calls the read function of its
 * FieldType and remembers the key; Finish, run after the last field, refuses the keys left over.
 * JsonWriter builds an object from the same listing. The readers throw FieldError with only the
 * local problem, and enclosing levels add their names through In as the error passes.
 */
#include "engine/data/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Called from the innermost level outwards: "count", then "[1]", then "waves" grows the path as
// count, [1].count, waves[1].count. The dot is left out when the existing path starts with an
// index.
FieldError& FieldError::In(std::string_view field) {
  std::string path(field);
  if (!path_.empty() && path_.front() != '[') path += '.';
  path_ = path + path_;
  return *this;
}

JsonReader::JsonReader(const Json& in, ReadContext& context) : in_(in), context_(context) {
  if (!in.is_object()) throw FieldError("expected an object {...}");
}

void JsonReader::Visit(std::string_view name, void* value, const FieldType& type) {
  auto it = std::find_if(in_.items().begin(), in_.items().end(),
                         [&](const auto& item) { return item.key() == name; });
  if (it == in_.items().end()) return;
  // Keeps a view, not a copy, so the name must outlive the reader, as a string literal does.
  claimed_.push_back(name);
  try {
    type.read(it.value(), value, context_);
  } catch (FieldError& e) {
    e.In(name);
    throw;
  }
}

void JsonReader::Finish() const {
  // Claimed names were all found in the object, so equal counts mean nothing is left over. This
  // relies on a type listing no name twice.
  if (claimed_.size() == in_.size()) return;
  for (const auto& item : in_.items()) {
    if (std::find(claimed_.begin(), claimed_.end(), item.key()) == claimed_.end()) {
      throw FieldError("unknown field").In(item.key());
    }
  }
}

void JsonWriter::Visit(std::string_view name, void* value, const FieldType& type) {
  out_[std::string(name)] = type.write(value, context_);
}

std::string TypeNameOf(const std::type_info& type) {
  if (const std::string* name = TypeRegistry::NameOf(type)) return *name;
  int status = 0;
  // __cxa_demangle returns malloc'd memory, so free releases it; when status is not 0 the raw type
  // name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 ? demangled.get() : type.name();
  size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

namespace fields {
namespace {

float Number(const Json& in, const char* expected) {
  if (!in.is_number()) throw FieldError(expected);
  return in.get<float>();
}

// The numbers of a fixed-size array such as [x, y, z].
template <size_t N>
std::array<float, N> Numbers(const Json& in, const char* expected) {
  if (!in.is_array() || in.size() != N) throw FieldError(expected);
  std::array<float, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = Number(in[i], expected);
  return out;
}

}  // namespace

bool ReadBool(const Json& in) {
  if (!in.is_boolean()) throw FieldError("expected true or false");
  return in.get<bool>();
}

int ReadInt(const Json& in) {
  if (!in.is_number_integer()) throw FieldError("expected a whole number");
  using Limits = std::numeric_limits<int>;
  // Parsed text holds non-negative numbers as unsigned, while an int from WriteValue is signed.
  // Each is compared in its own type, so 3000000000 is refused instead of wrapping to a negative
  // int.
  bool fits = in.is_number_unsigned()
                  ? in.get<uint64_t>() <= uint64_t(Limits::max())
                  : in.get<int64_t>() >= Limits::min() && in.get<int64_t>() <= Limits::max();
  if (!fits) throw FieldError("number out of range");
  return static_cast<int>(in.get<int64_t>());
}

uint32_t ReadMask(const Json& in) {
  if (!in.is_number_integer()) throw FieldError("expected a whole number");
  // -1 is refused here; cast to uint32_t it would turn into a mask with every bit set.
  bool fits = in.is_number_unsigned() ? in.get<uint64_t>() <= UINT32_MAX : in.get<int64_t>() >= 0;
  if (!fits) throw FieldError("a mask is a whole number from 0 to 4294967295");
  return static_cast<uint32_t>(in.get<uint64_t>());
}

float ReadFloat(const Json& in) { return Number(in, "expected a number"); }

std::string ReadString(const Json& in) {
  if (!in.is_string()) throw FieldError("expected a string");
  return in.get<std::string>();
}

vec2 ReadVec2(const Json& in) {
  auto [x, y] = Numbers<2>(in, "expected [x, y]");
  return {x, y};
}

vec3 ReadVec3(const Json& in) {
  auto [x, y, z] = Numbers<3>(in, "expected [x, y, z]");
  return {x, y, z};
}

quat ReadRotation(const Json& in) {
  auto [x, y, z] = Numbers<3>(in, "expected Euler degrees [x, y, z]");
  return Euler(x, y, z);
}

Color ReadColor(const Json& in) {
  const char* expected = "expected a colour [r, g, b] or [r, g, b, a]";
  if (in.is_array() && in.size() == 3) {
    auto [r, g, b] = Numbers<3>(in, expected);
    return {r, g, b, 1};
  }
  // Any other shape ends up here, where Numbers throws unless there are exactly four numbers.
  auto [r, g, b, a] = Numbers<4>(in, expected);
  return {r, g, b, a};
}

int ReadEnum(const Json& in, const char* const* names, size_t count) {
  std::string known;
  for (size_t i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i]);
  if (!in.is_string()) throw FieldError("expected one of " + known);
  const std::string& name = in.get_ref<const std::string&>();
  for (size_t i = 0; i < count; ++i)
    if (name == names[i]) return static_cast<int>(i);
  throw FieldError("unknown value \"" + name + "\" (one of " + known + ")");
}

const Json& ReadList(const Json& in) {
  if (!in.is_array()) throw FieldError("expected a list [...]");
  return in;
}

// Accepts an asset of any type; ReadValue checks the type for typed pointers, and an ObjectRef
// takes it as it is.
DataAsset* ReadAsset(const Json& in) {
  if (in.is_null()) return nullptr;
  if (!in.is_string()) throw FieldError("expected the name of a data asset, or null");
  return &Assets::Load(in.get_ref<const std::string&>());
}

std::string WrongAssetType(const DataAsset& asset, const std::type_info& wanted) {
  return "data asset \"" + asset.name() + "\" is a " + TypeNameOf(typeid(asset)) + ", not a " +
         TypeNameOf(wanted);
}

const Template* ReadTemplate(const Json& in) {
  if (in.is_null()) return nullptr;
  if (!in.is_string()) throw FieldError("expected the name of a template, or null");
  return &Assets::LoadTemplate(in.get_ref<const std::string&>());
}

Json WriteFloat(float value) {
  if (value == 0) value = 0;  // no "-0.0" in files
  char text[32];
  // A float widened directly to double would show its rounding: 0.1f becomes 0.10000000149011612.
  // Going through the shortest text, "0.1", gives the double that prints as 0.1.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return shortest;
}

Json WriteVec2(vec2 value) { return {WriteFloat(value.x), WriteFloat(value.y)}; }

Json WriteVec3(vec3 value) {
  return {WriteFloat(value.x), WriteFloat(value.y), WriteFloat(value.z)};
}

Json WriteRotation(quat value) { return WriteVec3(EulerAngles(value)); }

Json WriteColor(Color value) {
  return {WriteFloat(value.r), WriteFloat(value.g), WriteFloat(value.b), WriteFloat(value.a)};
}

Json WriteTemplate(const Template* value) { return value ? Json(value->name) : Json(nullptr); }

}  // namespace fields
}  // namespace engine

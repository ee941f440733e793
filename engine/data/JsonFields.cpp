/*
 * Converts reflected fields to JSON and back. ReadValue and WriteValue switch on the kind in a
 * FieldType; lists and records recurse, a record through its own JsonReader or JsonWriter, and the
 * small functions handle single values. References go through the context passed down the
 * recursion. Reading stores straight into the target, so an error part-way leaves the values read
 * before it in place. A FieldError gathers names and indexes on its way out, which gives the
 * message its path.
 */
#include "engine/data/JsonFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/ObjectRef.h"
#include "engine/data/Template.h"

namespace engine {

// A null entry in the map marks a path shared by several objects, reported differently from a path
// that is absent. JSON null is refused as well, so a caller that allows an empty reference must
// test for it first, as ReadValue does.
GameObject* PathContext::FindObject(const Json& ref) {
  if (!ref.is_string()) throw FieldError("expected the path of an object, or null");
  const std::string& path = ref.get_ref<const std::string&>();
  auto it = objects_.find(path);
  if (it == objects_.end()) throw FieldError("no object \"" + path + "\" in this file");
  if (!it->second) throw FieldError("\"" + path + "\" names more than one object");
  return it->second;
}

// The first match in component order wins, so a second component that `wanted` also accepts cannot
// be reached by path. FindObject has already made sure that `ref` is a string, which the message
// at the end relies on.
Component* PathContext::FindComponent(const Json& ref, bool (*wanted)(Component&),
                                      const std::type_info& wantedType) {
  GameObject* object = FindObject(ref);
  for (auto& c : object->components())
    if (wanted(*c)) return c.get();
  throw FieldError("\"" + ref.get<std::string>() + "\" has no " + TypeNameOf(wantedType));
}

// Called from the innermost level outwards. The path grows as "count", then "[1].count", then
// "waves[1].count": a dot is put in unless the path so far is empty or starts with an index.
FieldError& FieldError::In(std::string_view field) {
  std::string path(field);
  if (!path_.empty() && path_.front() != '[') path += '.';
  path_ = path + path_;
  return *this;
}

std::string FieldError::ItemName(size_t index) {
  std::string name = "[";
  name += std::to_string(index);
  name += ']';
  return name;
}

JsonReader::JsonReader(const Json& in, ReadContext& context) : in_(in), context_(context) {
  if (!in.is_object()) throw FieldError("expected an object {...}");
}

// A missing key leaves the field untouched and unclaimed. claimed_ holds views rather than
// strings, so the names passed in must outlive the reader.
void JsonReader::Visit(std::string_view name, void* value, const FieldType& type) {
  auto it = std::find_if(in_.items().begin(), in_.items().end(),
                         [&](const auto& item) { return item.key() == name; });
  if (it == in_.items().end()) return;
  claimed_.push_back(name);
  try {
    fields::ReadValue(it.value(), value, type, context_);
  } catch (FieldError& e) {
    // The exception is changed through the reference and the bare throw passes the same object on,
    // so the outer levels add to one path.
    e.In(name);
    throw;
  }
}

// Must run after the fields were visited, since it judges by claimed_. A claim stands for a key
// that was found, so as long as no field name is visited twice, equal counts mean that nothing is
// left over and the search can be skipped. The known fields are already stored when this throws.
void JsonReader::Finish() const {
  if (claimed_.size() == in_.size()) return;
  for (const auto& item : in_.items()) {
    if (std::find(claimed_.begin(), claimed_.end(), item.key()) == claimed_.end()) {
      throw FieldError("unknown field").In(item.key());
    }
  }
}

void JsonWriter::Visit(std::string_view name, void* value, const FieldType& type) {
  out_[std::string(name)] = fields::WriteValue(value, type, context_);
}

namespace fields {
namespace {

float Number(const Json& in, const char* expected) {
  if (!in.is_number()) throw FieldError(expected);
  const double number = in.get<double>();
  // Tested before the cast, because converting a double beyond the range of float is undefined
  // behaviour. 1e39 is refused, and the negated <= catches a NaN too, for which a plain > would be
  // false.
  if (!(std::abs(number) <= std::numeric_limits<float>::max()))
    throw FieldError("number out of range (beyond a float)");
  return static_cast<float>(number);
}

// The numbers of a fixed-size array such as [x, y, z].
template <size_t N>
std::array<float, N> Numbers(const Json& in, const char* expected) {
  // The length must match exactly: where three numbers are wanted, [1, 2] and [1, 2, 3, 4] are
  // both refused rather than filled up or cut. A bad item gets the same message, which describes
  // the whole shape.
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
  // 2.0 is refused as well, since the library stores it as a floating-point number.
  if (!in.is_number_integer()) throw FieldError("expected a whole number");
  using Limits = std::numeric_limits<int>;
  // The parser keeps non-negative integers as unsigned, and these are compared as uint64_t:
  // through int64_t, 18446744073709551615 would become -1 and pass as an int. 2147483648 is the
  // first positive value refused.
  bool fits = in.is_number_unsigned()
                  ? in.get<uint64_t>() <= uint64_t(Limits::max())
                  : in.get<int64_t>() >= Limits::min() && in.get<int64_t>() <= Limits::max();
  if (!fits) throw FieldError("number out of range");
  return static_cast<int>(in.get<int64_t>());
}

uint32_t ReadMask(const Json& in) {
  if (!in.is_number_integer()) throw FieldError("expected a whole number");
  // In parsed text a negative number is the signed case, so -1 fails there, while 4294967296 meets
  // the upper limit in the unsigned case.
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

// Three numbers give an opaque colour, with alpha 1. Whatever else comes in, a non-array included,
// goes to the four-number form, which refuses it with the message that names both shapes.
Color ReadColor(const Json& in) {
  const char* expected = "expected a colour [r, g, b] or [r, g, b, a]";
  if (in.is_array() && in.size() == 3) {
    auto [r, g, b] = Numbers<3>(in, expected);
    return {r, g, b, 1};
  }
  auto [r, g, b, a] = Numbers<4>(in, expected);
  return {r, g, b, a};
}

// Returns the position in `names`, so the order of that table has to agree with what EnumOps::set
// expects. The match is exact, upper and lower case included, and both errors list the known
// names.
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

// A plain cast to double would show the float's rounding: 0.1f would be written as
// 0.10000000149011612. Instead to_chars gives the shortest text for the float, "0.1", and that
// text is read as a double, which the library then prints as 0.1. to_chars writes no terminating
// zero, so `end` marks where the text stops.
Json WriteFloat(float value) {
  if (value == 0) value = 0;  // no "-0.0" in files
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return shortest;
}

// The braces make a JSON array here and in the functions below: the library builds an object from
// such a list only when its items are pairs that start with a string.
Json WriteVec2(vec2 value) { return {WriteFloat(value.x), WriteFloat(value.y)}; }

Json WriteVec3(vec3 value) {
  return {WriteFloat(value.x), WriteFloat(value.y), WriteFloat(value.z)};
}

// Goes through Euler angles because that is the form ReadRotation takes; the quaternion's own four
// numbers do not reach the file.
Json WriteRotation(quat value) { return WriteVec3(EulerAngles(value)); }

Json WriteColor(Color value) {
  return {WriteFloat(value.r), WriteFloat(value.g), WriteFloat(value.b), WriteFloat(value.a)};
}

Json WriteTemplate(const Template* value) { return value ? Json(value->name) : Json(nullptr); }

// `value` must point at an object of exactly the C++ type that type.kind stands for, since the
// casts check nothing. A value is converted in full before it is assigned, so a simple field that
// fails to read keeps its old value.
void ReadValue(const Json& in, void* value, const FieldType& type, ReadContext& context) {
  switch (type.kind) {
    case FieldKind::Bool:
      *static_cast<bool*>(value) = ReadBool(in);
      return;
    case FieldKind::Int:
      *static_cast<int*>(value) = ReadInt(in);
      return;
    case FieldKind::Mask:
      *static_cast<uint32_t*>(value) = ReadMask(in);
      return;
    case FieldKind::Float:
      *static_cast<float*>(value) = ReadFloat(in);
      return;
    case FieldKind::String:
      *static_cast<std::string*>(value) = ReadString(in);
      return;
    case FieldKind::Vec2:
      *static_cast<vec2*>(value) = ReadVec2(in);
      return;
    case FieldKind::Vec3:
      *static_cast<vec3*>(value) = ReadVec3(in);
      return;
    case FieldKind::Rotation:
      *static_cast<quat*>(value) = ReadRotation(in);
      return;
    case FieldKind::Color:
      *static_cast<Color*>(value) = ReadColor(in);
      return;
    case FieldKind::Template:
      *static_cast<const Template**>(value) = ReadTemplate(in);
      return;
    case FieldKind::ObjectRef:
      *static_cast<ObjectRef*>(value) = ReadObjectRef(in, context);
      return;
    // Null is dealt with before the context is asked, as FindObject takes strings alone; it
    // empties the reference.
    case FieldKind::GameObjectRef:
      *static_cast<Ref<GameObject>*>(value) = in.is_null() ? nullptr : context.FindObject(in);
      return;
    case FieldKind::Enum: {
      const EnumOps& ops = type.enumeration;
      ops.set(value, ReadEnum(in, ops.names, ops.count));
      return;
    }
    case FieldKind::ComponentRef: {
      const ComponentRefOps& ops = type.componentRef;
      ops.set(value, in.is_null() ? nullptr : context.FindComponent(in, ops.accepts, *ops.target));
      return;
    }
    case FieldKind::Asset: {
      DataAsset* asset = ReadAsset(in);
      // `set` answers false for an asset of another type. It has to accept null, because the
      // message dereferences `asset`.
      if (!type.asset.set(value, asset))
        throw FieldError(WrongAssetType(*asset, *type.asset.target));
      return;
    }
    case FieldKind::List: {
      const ListOps& ops = type.list;
      const Json& items = ReadList(in);
      // The list gets its new length first and the items are then read in place. If the third item
      // fails, the first two already hold their new values and the list keeps the new length.
      ops.resize(value, items.size());
      for (size_t i = 0; i < items.size(); ++i) {
        try {
          ReadValue(items[i], ops.at(value, i), *ops.item, context);
        } catch (FieldError& e) {
          e.InItem(i);
          throw;
        }
      }
      return;
    }
    case FieldKind::Record:
      // A nested record follows the rules of a top-level one: missing keys keep their values and
      // an unknown key is an error.
      ReadFields(in, context, [&](FieldVisitor& v) { type.record.fields(value, v); });
      return;
    case FieldKind::Own:
      type.own.read(in, value);
      return;
  }
}

// The counterpart of ReadValue, with the same demand on `value`. The pointer is not const because
// a record is listed by the same `fields` callback that serves reading.
Json WriteValue(void* value, const FieldType& type, WriteContext& context) {
  switch (type.kind) {
    case FieldKind::Bool:
      return *static_cast<const bool*>(value);
    case FieldKind::Int:
      return *static_cast<const int*>(value);
    case FieldKind::Mask:
      return *static_cast<const uint32_t*>(value);
    case FieldKind::Float:
      return WriteFloat(*static_cast<const float*>(value));
    case FieldKind::String:
      return *static_cast<const std::string*>(value);
    case FieldKind::Vec2:
      return WriteVec2(*static_cast<const vec2*>(value));
    case FieldKind::Vec3:
      return WriteVec3(*static_cast<const vec3*>(value));
    case FieldKind::Rotation:
      return WriteRotation(*static_cast<const quat*>(value));
    case FieldKind::Color:
      return WriteColor(*static_cast<const Color*>(value));
    case FieldKind::Template:
      return WriteTemplate(*static_cast<const Template* const*>(value));
    case FieldKind::ObjectRef:
      return WriteObjectRef(*static_cast<const ObjectRef*>(value), context);
    case FieldKind::GameObjectRef: {
      GameObject* target = static_cast<const Ref<GameObject>*>(value)->Get();
      return target ? context.ObjectRef(*target) : Json(nullptr);
    }
    case FieldKind::Enum: {
      const EnumOps& ops = type.enumeration;
      int index = ops.get(value);
      // A value outside the table is written as its bare number, so that `names` is not indexed
      // past its end.
      return index >= 0 && size_t(index) < ops.count ? Json(ops.names[index]) : Json(index);
    }
    case FieldKind::ComponentRef: {
      Component* target = type.componentRef.get(value);
      return target ? context.ComponentRef(*target) : Json(nullptr);
    }
    case FieldKind::Asset: {
      DataAsset* asset = type.asset.get(value);
      return asset ? Json(asset->name()) : Json(nullptr);
    }
    case FieldKind::List: {
      const ListOps& ops = type.list;
      // Made an array from the start, so that an empty list is written as [] and not as null.
      Json items = Json::array();
      for (size_t i = 0, n = ops.size(value); i < n; ++i)
        items.push_back(WriteValue(ops.at(value, i), *ops.item, context));
      return items;
    }
    case FieldKind::Record:
      return WriteFields(context, [&](FieldVisitor& v) { type.record.fields(value, v); });
    case FieldKind::Own: {
      Json out;
      type.own.write(value, out);
      return out;
    }
  }
  // Reached when `kind` holds none of the values above; the result is JSON null.
  return nullptr;
}

// Looks at this one field and does not descend: for a list or a record the answer is null even if
// assets are held inside, so a caller who wants those must visit the items.
DataAsset* HeldAsset(const void* value, const FieldType& type) {
  if (type.kind == FieldKind::Asset) return type.asset.get(value);
  if (type.kind == FieldKind::ObjectRef) return static_cast<const ObjectRef*>(value)->asset();
  return nullptr;
}

}  // namespace fields
}  // namespace engine

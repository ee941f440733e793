// How a surface is drawn: a shading, a colour and the named properties its shader reads
// (texture offsets such as "_MainTex" and "_GlowTex", vectors such as "_ScreenBound").
// Renderers hold their materials by value, so changing one changes only that renderer; a
// loadable material ("GlowLine") is copied by whoever uses it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

namespace engine {

enum class Shading : uint8_t {
  Lit,       // sun and ambient light, fog; see-through when the colour's alpha is below 1
  Unlit,     // the colour as it is, fog
  GlowLine,  // a bright band swept over the object's screen box: "_GlowTex" offset moves it,
             // "_ScreenBound" (min x, max x, min y, max y in viewport units) frames it
  Water,     // a lit surface whose vertices rise and fall in waves with game time, faceted,
             // with sun glints and a drifting shimmer; see-through as Lit. Waves need a mesh
             // with inner vertices ("Grid"); their crests stay within 0.07 of the surface
};
constexpr auto EnumNames(Shading) { return std::array{"Lit", "Unlit", "GlowLine", "Water"}; }

class Material {
 public:
  std::string name;
  Shading shading = Shading::Lit;
  Color color;
  std::string texture;  // a pattern of the sprite atlas; empty: plain colour

  // Files set the shading, colour and texture; the name and the properties are set in code.
  void Fields(FieldVisitor& v);

  static Material Colored(Color color) {
    Material m;
    m.color = color;
    return m;
  }
  // A material kept by name for the whole run ("GlowLine"); none, with one log line, when
  // there is no such material.
  static const Material* Load(std::string_view name);

  void SetTextureOffset(std::string_view property, vec2 offset) {
    Set(property, vec4(offset, 0, 0));
  }
  vec2 GetTextureOffset(std::string_view property) const { return vec2(Get(property)); }
  void SetVector(std::string_view property, vec4 value) { Set(property, value); }
  vec4 GetVector(std::string_view property) const { return Get(property); }

  bool transparent() const { return shading != Shading::GlowLine && color.a < 1; }

 private:
  struct Property {
    std::string name;
    vec4 value;
  };
  void Set(std::string_view property, vec4 value);
  vec4 Get(std::string_view property) const;  // zero when unset
  std::vector<Property> properties_;
};

}  // namespace engine

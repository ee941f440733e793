/*
 * Keeps a material's shader properties in a short list searched by name, and serves ready-made
 * materials from a table built on the first Load.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

void Material::Fields(FieldVisitor& v) {
  v.Field("shading", shading);
  v.Field("color", color);
  v.Field("texture", texture);
}

namespace {

std::vector<Material> MakeLoadable() {
  Material glow;
  glow.name = "GlowLine";
  glow.shading = Shading::GlowLine;
  glow.color = {1, 1, 0.85f, 0.8f};
  glow.SetTextureOffset("_GlowTex", vec2(1, -1));
  glow.SetVector("_ScreenBound", vec4(0));
  return {glow};
}

}  // namespace

const Material* Material::Load(std::string_view name) {
  // Const once built, so returned pointers stay valid for the run.
  static const std::vector<Material> loadable = MakeLoadable();
  for (const Material& m : loadable)
    if (m.name == name) return &m;
  Log("RENDER: no material named \"" + std::string(name) + "\"");
  return nullptr;
}

void Material::Set(std::string_view property, vec4 value) {
  for (Property& p : properties_)
    if (p.name == property) {
      p.value = value;
      return;
    }
  // Reached only when no entry has this name, so each name occurs once and Get can stop at its
  // first match.
  properties_.push_back({std::string(property), value});
}

vec4 Material::Get(std::string_view property) const {
  for (const Property& p : properties_)
    if (p.name == property) return p.value;
  return vec4(0);
}

}  // namespace engine

/*
 * Saves and loads a renderer's fields, checking the mesh name against the library, and turns that
 * name into a mesh id for bounds and drawing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"

namespace engine {

namespace {

// The mesh as files name it: a misspelt name stops the load instead of drawing a cube.
struct MeshName {
  std::string& name;
};

void ReadFieldValue(const Json& in, MeshName& mesh) {
  std::string name = fields::ReadString(in);
  if (!MeshLibrary::Find(name)) throw FieldError("no mesh \"" + name + "\" in the mesh library");
  mesh.name = std::move(name);
}

void WriteFieldValue(const MeshName& mesh, Json& out) { out = mesh.name; }

}  // namespace

void MeshRenderer::Fields(FieldVisitor& v) {
  // The wrapper refers to `mesh`, so a successful read writes the member itself.
  MeshName name{mesh};
  v.Field("mesh", name);
  v.Field("materials", materials);
  v.Field("castShadows", castShadows);
}

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

Bounds MeshRenderer::bounds() const {
  return MeshLibrary::Get(meshId()).bounds.Transformed(transform().WorldMatrix());
}

MeshId MeshRenderer::meshId() const {
  // The lookup runs again just when `mesh` differs from the name resolved last. A name that fails
  // is remembered too, so the log gets one line per change, not one per call.
  if (mesh == resolvedName_) return resolved_;
  resolvedName_ = mesh;
  auto found = MeshLibrary::Find(mesh);
  if (!found)
    Log("RENDER: \"" + name() + "\" asks for a mesh named \"" + mesh +
        "\", which does not exist; "
        "drawing a cube");
  resolved_ = found.value_or(*MeshLibrary::Find("Cube"));
  return resolved_;
}

}  // namespace engine

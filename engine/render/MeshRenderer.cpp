#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

Bounds MeshRenderer::bounds() const {
  return MeshLibrary::Get(meshId()).bounds.Transformed(transform().WorldMatrix());
}

MeshId MeshRenderer::meshId() const {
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

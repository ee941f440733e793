// Draws a mesh of the library at its object's transform with its materials: the first is the
// surface, each further one is drawn over it (a glow sweep appends one for a while). Renderers
// that share a mesh and a shading are drawn together, instanced.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Listed<MeshRenderer> {
 public:
  std::string mesh = "Cube";  // a name of the mesh library
  std::vector<Material> materials{Material{}};
  bool castShadows = false;  // a soft round shadow on the ground below it

  // A mesh named in a file must be in the library when the file is read.
  void Fields(FieldVisitor& v);

  // The first material; a renderer without materials gets a plain one.
  Material& material();
  // The world box around the mesh as the transform stands now.
  Bounds bounds() const;
  // The library mesh drawn; a cube, with one log line, when `mesh` names none.
  MeshId meshId() const;

 private:
  mutable std::string resolvedName_;
  mutable MeshId resolved_ = 0;
};

}  // namespace engine

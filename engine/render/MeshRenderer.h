// Draws a mesh of the library at its object's transform with its materials: the first is the
// surface, each further one is drawn over it (a glow sweep appends one for a while). Renderers
// that share a mesh and a shading are drawn together, instanced.
#pragma once

#include <algorithm>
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
  // How much of every material's opacity shows, 1 unless code fades the renderer for a while
  // (a palm between the camera and the player): below 1 it draws see-through and still casts
  // its share of the sun's shadow. Not saved: a fade is of the moment.
  float fade = 1;

  // A mesh named in a file must be in the library when the file is read.
  void Fields(FieldVisitor& v);

  // The first material; a renderer without materials gets a plain one.
  Material& material();
  // Whether `m`, one of its materials, draws see-through: by its own colour or by the fade.
  bool SeeThrough(const Material& m) const {
    return m.transparent() || (fade < 1 && m.shading != Shading::GlowLine);
  }
  // The colour `m` draws in, the fade taken in.
  Color DrawColor(const Material& m) const {
    Color c = m.color;
    c.a *= fade < 1 ? std::max(fade, 0.f) : 1.f;
    return c;
  }
  // The world box around the mesh as the transform stands now.
  Bounds bounds() const;
  // The library mesh drawn; a cube, with one log line, when `mesh` names none.
  MeshId meshId() const;

 private:
  mutable std::string resolvedName_;
  mutable MeshId resolved_ = 0;
};

}  // namespace engine

/*
 * Draws a prepared DrawList, and then the HUD, with OpenGL. BeginFrame records the size and marks
 * stale meshes, and Draw uploads all instances once, refreshes the shadow map where casters moved,
 * then draws opaque meshes, outlines, glows, see-through meshes and effects in that order. Meshes
 * are uploaded and programs compiled when first drawn with. The passes share GL state, so each one
 * relies on the blend, cull and depth settings left by the one before it.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

// With a buffer bound, GL reads the pointer argument of an attribute as a byte offset into that
// buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Uniform(GLint at, vec3 v) { glUniform3f(at, v.x, v.y, v.z); }
void Uniform(GLint at, Color c) { glUniform3f(at, c.r, c.g, c.b); }

// Points the per-instance attributes (model matrix, colour) at instance `first`.
void BindInstances(uint32_t first) {
  // The instanced draw call used here has no argument for a first instance, so the attribute
  // pointers themselves are moved. The matrix takes locations 4 to 7, one per column, and the
  // colour 8. The pointers refer to the buffer bound to GL_ARRAY_BUFFER at this moment, so the
  // caller binds it first.
  size_t base = size_t(first) * sizeof(MeshInstance);
  for (int column = 0; column < 4; ++column)
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + sizeof(vec4) * size_t(column)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        Offset(base + offsetof(MeshInstance, color)));
}

MeshShading ShadingOf(Shading shading) {
  switch (shading) {
    case Shading::Unlit:
      return kUnlit;
    case Shading::GlowLine:
      return kGlow;
    case Shading::Water:
      return kWater;
    case Shading::Lit:
      break;
  }
  return kLit;
}

}  // namespace

Renderer::Renderer()
    : instances_(MakeBuffer()),
      frameUniforms_(MakeBuffer()),
      atlas_(MakeTexture()) {
  // The buffer is sized once and stays at its binding point; SetFrameUniforms just overwrites its
  // contents.
  glBindBuffer(GL_UNIFORM_BUFFER, frameUniforms_.get());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameUniforms_.get());
}

Renderer::EffectStream::EffectStream() : vao(MakeVertexArray()), vertices(MakeBuffer()) {
  // The vertex array records the layout and its buffer, so DrawEffects later needs to refill that
  // buffer and bind the array, not describe the attributes again.
  glBindVertexArray(vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
  const GLsizei stride = sizeof(EffectVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(EffectVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(EffectVertex, rect)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(EffectVertex, color)));
  glBindVertexArray(0);
}

void Renderer::UploadAtlas(const Image& atlas) {
  glBindTexture(GL_TEXTURE_2D, atlas_.get());
  // Before the image: told of no mipmaps, the driver makes room for the one picture only.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               atlas.rgba.data());
}

void Renderer::SyncMeshes() {
  // A new version marks all the copies stale but uploads nothing: DrawInstances uploads a mesh
  // when it is next drawn, so meshes that are not shown cost nothing here. The GL objects of a
  // stale entry are kept and refilled.
  if (meshVersion_ == MeshLibrary::version()) return;
  meshVersion_ = MeshLibrary::version();
  if (shadow_) shadow_->drawnView = glm::mat4(0);  // a caster's shape may have changed
  meshes_.resize(MeshLibrary::count());
  for (GpuMesh& gpu : meshes_) gpu.current = false;
}

void Renderer::Upload(MeshId id) {
  const MeshData& data = MeshLibrary::Get(id);
  GpuMesh& gpu = meshes_[id];
  if (!gpu.vao) {
    gpu.vao = MakeVertexArray();
    gpu.vertices = MakeBuffer();
    gpu.indices = MakeBuffer();
  }
  gpu.count = GLsizei(data.indices.size());
  gpu.current = true;
  // The vertex array is bound before the index buffer because the index binding is stored in it;
  // the other way round the indices would go to whichever array was bound before.
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  const size_t fields[] = {offsetof(MeshVertex, position), offsetof(MeshVertex, normal),
                           offsetof(MeshVertex, color), offsetof(MeshVertex, outlineNormal)};
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, stride, Offset(fields[i]));
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  for (GLuint i = 4; i <= 8; ++i) {
    glEnableVertexAttribArray(i);
    // A divisor of 1 steps these attributes once per instance instead of once per vertex.
    glVertexAttribDivisor(i, 1);
  }
  BindInstances(0);
}

// Comes before Draw, DrawHud and ReadPixels: they use the size kept here, and drawing indexes
// `meshes_`, which SyncMeshes grows to the library's count.
void Renderer::BeginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  SyncMeshes();
}

// A `buffer` of 0 means the frame's own instances; the shadow map's partial redraw passes its
// separate buffer. The pointers are set on every call because the vertex array still holds those
// of the mesh's previous draw.
void Renderer::DrawInstances(MeshId mesh, uint32_t first, uint32_t count, GLuint buffer) {
  if (!meshes_[mesh].current) Upload(mesh);
  const GpuMesh& gpu = meshes_[mesh];
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer ? buffer : instances_.get());
  BindInstances(first);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

void Renderer::Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  // glClear leaves depth alone while depth writes are off, so they are switched on first.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {

// The texels (x0, y0, x1, y1) under a box in the shadow map's units, a texel of margin for the
// filtered lookups at its edge.
glm::ivec4 TexelsUnder(const Bounds& inMap) {
  auto texel = [](float at) { return (at * 0.5f + 0.5f) * float(kShadowMapSize); };
  glm::ivec4 r(int(std::floor(texel(inMap.min().x))) - 1, int(std::floor(texel(inMap.min().y))) - 1,
               int(std::ceil(texel(inMap.max().x))) + 1, int(std::ceil(texel(inMap.max().y))) + 1);
  // A box beyond the map is squeezed to a rectangle without area on its border, which AddPart
  // drops and Overlap never matches with a part.
  return glm::clamp(r, glm::ivec4(0), glm::ivec4(kShadowMapSize));
}

bool Overlap(glm::ivec4 a, glm::ivec4 b) {
  // The far edges are exclusive, so rectangles that merely touch do not overlap.
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

// Adds `r` to `parts`, merged with every part it overlaps, so the parts never overlap.
void AddPart(std::vector<glm::ivec4>& parts, glm::ivec4 r) {
  if (r.x >= r.z || r.y >= r.w) return;
  for (size_t i = 0; i < parts.size();) {
    if (Overlap(parts[i], r)) {
      r = Union(r, parts[i]);
      parts[i] = parts.back();
      parts.pop_back();
      // The grown rectangle may now reach parts already passed, so the search starts over. With
      // parts (0,0,2,2) and (1,4,3,6), adding (2,0,4,5) misses the first and merges with the
      // second into (1,0,4,6), which does overlap the first; the result is the single part
      // (0,0,4,6).
      i = 0;
    } else {
      ++i;
    }
  }
  parts.push_back(r);
}

}  // namespace

// Returns true when the whole map must be redrawn, in which case `parts` may be half filled and is
// not used. Otherwise `parts` holds the changed rectangles, none if nothing moved within the map.
// Casters are compared by their place in the list, not by identity: if two of one mesh swap
// places, both areas are redrawn needlessly but correctly.
bool Renderer::FindChangedShadowParts(const DrawList& list) {
  ShadowTarget& target = *shadow_;
  target.parts.clear();
  if (target.drawnView != list.shadow.viewProjection ||
      target.drawnBatches.size() != list.casters.size())
    return true;
  for (size_t b = 0; b < list.casters.size(); ++b) {
    const MeshBatch& now = list.casters[b];
    const MeshBatch& then = target.drawnBatches[b];
    if (now.mesh != then.mesh || now.count != then.count) return true;
    for (uint32_t i = 0; i < now.count; ++i) {
      const glm::mat4& was = target.drawnModels[then.first + i];
      const glm::mat4& is = list.instances[now.first + i].model;
      if (was == is) continue;
      const Bounds& local = MeshLibrary::Get(now.mesh).bounds;
      // Where its shadow was, and where it is now.
      AddPart(target.parts, Union(TexelsUnder(list.shadow.InMap(local.Transformed(was))),
                                  TexelsUnder(list.shadow.InMap(local.Transformed(is)))));
    }
  }
  return false;
}

// Collects, part by part, the casters whose rectangles reach into it, moved or not, since clearing
// a part wipes the depth of all of them. A caster that reaches into two parts is copied for both.
// `partEnds[p]` is the end of part p's batches in `partBatches`, and its start is the end of the
// part before.
void Renderer::GatherShadowParts(const DrawList& list) {
  ShadowTarget& target = *shadow_;
  target.part.clear();
  target.partBatches.clear();
  target.partEnds.clear();
  for (glm::ivec4 part : target.parts) {
    for (const MeshBatch& b : list.casters)
      for (uint32_t i = b.first; i < b.first + b.count; ++i) {
        const MeshInstance& instance = list.instances[i];
        if (!Overlap(part, TexelsUnder(list.shadow.InMap(
                               MeshLibrary::Get(b.mesh).bounds.Transformed(instance.model)))))
          continue;
        // A new batch begins when this part has none yet or the mesh changes. If the first part
        // ended at 2 batches and there are still 2, the next caster opens a third even with the
        // same mesh, so that no batch spans two parts.
        if (target.partBatches.size() == (target.partEnds.empty() ? 0 : target.partEnds.back()) ||
            target.partBatches.back().mesh != b.mesh)
          target.partBatches.push_back({b.mesh, b.shading, uint32_t(target.part.size()), 0});
        ++target.partBatches.back().count;
        target.part.push_back(instance);
      }
    target.partEnds.push_back(uint32_t(target.partBatches.size()));
  }
  glBindBuffer(GL_ARRAY_BUFFER, target.partInstances.get());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(target.part.size() * sizeof(MeshInstance)),
               target.part.data(), GL_STREAM_DRAW);
}

void Renderer::RememberShadowCasters(const DrawList& list) {
  ShadowTarget& target = *shadow_;
  target.drawnView = list.shadow.viewProjection;
  target.drawnBatches.clear();
  target.drawnModels.clear();
  for (const MeshBatch& b : list.casters) {
    // A caster batch's `first` counts into the frame's instances, but the matrices are kept packed
    // here, so `first` is renumbered to match.
    target.drawnBatches.push_back({b.mesh, b.shading, uint32_t(target.drawnModels.size()), b.count});
    for (uint32_t i = 0; i < b.count; ++i)
      target.drawnModels.push_back(list.instances[b.first + i].model);
  }
}

Renderer::ShadowTarget::ShadowTarget()
    : framebuffer(MakeFramebuffer()),
      depth(MakeTexture()),
      program(MakeDepthProgram()),
      viewProjection(glGetUniformLocation(program.get(), "uViewProjection")),
      drawnView(0),  // never drawn: the first frame draws it whole
      partInstances(MakeBuffer()) {
  glBindTexture(GL_TEXTURE_2D, depth.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the result of comparing a reference depth with the stored one, not the depth
  // itself; with the linear filter, neighbouring results can be blended into a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.get(), 0);
  const GLenum none = GL_NONE;
  // The framebuffer has depth and no colour, so GL is told to neither write nor read a colour
  // buffer.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws again only the parts of the map round the casters that moved (all of it when the box
// or the set of casters changed): a still scene keeps it for free, and a walking player or a
// swimming fish costs the few texels round its shadow and the casters that reach into them.
void Renderer::UpdateShadowMap(const DrawList& list) {
  if (!shadow_) shadow_.emplace();
  ShadowTarget& target = *shadow_;
  const bool whole = FindChangedShadowParts(list);
  // A caster that moved wholly outside the map also ends here, and its remembered place stays old.
  // That does no harm: neither place touches a texel, and the next comparison still finds the
  // difference.
  if (!whole && target.parts.empty()) return;
  ++shadowDraws_;
  wholeShadowDraws_ += whole;
  // Has to follow FindChangedShadowParts, which compares against the record overwritten here.
  RememberShadowCasters(list);
  if (!whole) GatherShadowParts(list);

  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);  // flat planes cast too
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the light, more on steep faces, so that surfaces
  // don't shadow themselves in specks.
  glPolygonOffset(2, 4);
  glUseProgram(target.program.get());
  glUniformMatrix4fv(target.viewProjection, 1, GL_FALSE,
                     glm::value_ptr(list.shadow.viewProjection));
  if (whole) {
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const MeshBatch& b : list.casters) DrawInstances(b.mesh, b.first, b.count);
  } else {
    // The scissor confines both the clear and the draws to the part, so a caster that reaches
    // beyond it leaves the neighbouring texels as they were.
    glEnable(GL_SCISSOR_TEST);
    for (size_t p = 0; p < target.parts.size(); ++p) {
      const glm::ivec4& part = target.parts[p];
      glScissor(part.x, part.y, part.z - part.x, part.w - part.y);
      glClear(GL_DEPTH_BUFFER_BIT);
      for (uint32_t b = p ? target.partEnds[p - 1] : 0; b < target.partEnds[p]; ++b) {
        const MeshBatch& batch = target.partBatches[b];
        DrawInstances(batch.mesh, batch.first, batch.count, target.partInstances.get());
      }
    }
    glDisable(GL_SCISSOR_TEST);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Puts back the window's framebuffer and size for the main pass; Draw sets culling and the depth
  // test again itself.
  glViewport(0, 0, width_, height_);
}

void Renderer::SetFrameUniforms(const DrawList& list) {
  const CameraView& camera = list.camera;
  const Lighting& light = list.light;
  auto v4 = [](vec3 v, float w = 0) { return glm::vec4(v, w); };
  // The map's -1..1 to the texture's 0..1.
  const glm::mat4 toTexture = glm::translate(glm::mat4(1), vec3(0.5f)) *
                              glm::scale(glm::mat4(1), vec3(0.5f));
  // The shader gets the inverse of the fog's length: fog from 20 to 60 gives 1/40 = 0.025. A span
  // of zero or less gives 0 instead of a division by zero. The underwater depth below is treated
  // the same way.
  const float fogSpan = camera.fogEnd - camera.fogStart;
  // The values are listed in the order of FrameUniforms' members, so a change to that struct has
  // to be repeated here.
  FrameUniforms u{
      camera.viewProjection,
      toTexture * list.shadow.viewProjection,
      v4(light.direction),
      v4(light.color),
      v4(light.ambientSky),
      v4(light.ambientGround),
      v4(camera.position),
      glm::vec4(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1),
      glm::vec4(camera.fogStart, fogSpan > 0 ? 1 / fogSpan : 0, list.time,
                list.shadow.enabled ? 1 : 0),
      v4(light.underwaterColor, light.underwaterDepth > 0 ? 1 / light.underwaterDepth : 0),
      glm::vec4(float(width_), float(height_), light.waterLevel, 0)};
  glBindBuffer(GL_UNIFORM_BUFFER, frameUniforms_.get());
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof u, &u);
}

namespace {

// Compiles the program of `slot` with `make` the first time it is asked for, then lets `find`
// look up its uniforms (by a function of their names); and uses it.
template <class Slot, class Make, class Find>
const Slot& UseCompiled(Slot& slot, Make make, Find find) {
  if (!slot.program) {
    slot.program = make();
    // The program must be in use before `find` runs, because glUniform1i, with which the shadow
    // map's unit is set, writes to the current program.
    glUseProgram(slot.program.get());
    find(slot, [&](const char* name) { return glGetUniformLocation(slot.program.get(), name); });
  }
  glUseProgram(slot.program.get());
  return slot;
}

}  // namespace

// There is one program for each shading with and without fog. `fog_` picks between them, so Draw
// sets it before the first mesh is drawn.
const Renderer::MeshProgram& Renderer::UseMeshProgram(MeshShading shading) {
  return UseCompiled(
      meshPrograms_[fog_][size_t(shading)], [&] { return MakeMeshProgram(shading, fog_); },
      [](MeshProgram& m, auto at) {
        m.outlineWidth = at("uOutlineWidth");
        m.screenBound = at("uScreenBound");
        m.glowOffset = at("uGlowOffset");
        glUniform1i(at("uShadowMap"), 1);  // its own unit: the atlas keeps 0
      });
}

const Renderer::EffectProgram& Renderer::UseEffectProgram(bool fog, bool plain) {
  return UseCompiled(
      effectPrograms_[fog][plain], [&] { return MakeEffectProgram(fog, plain); },
      [](EffectProgram& e, auto at) {
        e.viewProjection = at("uViewProjection");
        e.camera = at("uCamera");
        e.fogColor = at("uFogColor");
        e.fog = at("uFog");
      });
}

// Batches in their order, each shading's program used as it comes.
void Renderer::DrawBatches(const std::vector<MeshBatch>& batches) {
  // No shading equals -1, so the first batch always selects its program, whatever was in use
  // before.
  int current = -1;
  for (const MeshBatch& b : batches) {
    MeshShading shading = ShadingOf(b.shading);
    if (shading != current) UseMeshProgram(shading);
    current = shading;
    DrawInstances(b.mesh, b.first, b.count);
  }
}

void Renderer::Draw(const DrawList& list) {
  const CameraView& camera = list.camera;
  const Color& sky = camera.clearColor;
  fog_ = camera.fogEnd > camera.fogStart;

  // One upload serves the whole frame: batches, outlines and glows all index into it. It comes
  // before the shadow map, whose full redraw reads its casters from the same buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.instances.size() * sizeof(MeshInstance)),
               list.instances.data(), GL_STREAM_DRAW);
  // Runs before the clear below, since it switches framebuffer, viewport and depth state and the
  // main pass then sets what it needs.
  if (list.shadow.enabled) UpdateShadowMap(list);

  glClearColor(sky.r, sky.g, sky.b, 1);
  glDepthMask(GL_TRUE);
  glClear(camera.clearColorBuffer ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                  : GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a further material drawn on the same mesh shows over the first instead
  // of being rejected.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the left-handed view turns outward faces clockwise on screen
  glDisable(GL_BLEND);

  SetFrameUniforms(list);
  if (list.shadow.enabled) {
    // Unit 1 is the one the mesh programs' uShadowMap reads. Unit 0 is made active again for the
    // atlas.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_->depth.get());
    glActiveTexture(GL_TEXTURE0);
  }
  DrawBatches(list.opaque);

  // Outlines: the mesh's back faces pushed outward show as a rim around it.
  glCullFace(GL_FRONT);
  for (const OutlineDraw& o : list.outlines) {
    const MeshProgram& outline = UseMeshProgram(kOutline);
    glUniform1f(outline.outlineWidth, o.width);
    DrawInstances(o.mesh, o.instance, 1);
  }
  glCullFace(GL_BACK);

  glEnable(GL_BLEND);
  // From here on surfaces are tested against the opaque depth but write none, so one see-through
  // surface doesn't cut out another behind it.
  glDepthMask(GL_FALSE);
  // Glows add their light to the picture, so their order among themselves doesn't matter.
  glBlendFunc(GL_ONE, GL_ONE);
  for (const GlowDraw& g : list.glows) {
    const MeshProgram& glow = UseMeshProgram(kGlow);
    glUniform4f(glow.screenBound, g.screenBound.x, g.screenBound.y, g.screenBound.z,
                g.screenBound.w);
    glUniform2f(glow.glowOffset, g.offset.x, g.offset.y);
    DrawInstances(g.mesh, g.instance, 1);
  }
  // Ordinary blending does depend on order, so the batches are drawn just as the list has them.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawBatches(list.transparent);

  // Effects are drawn whichever way their triangles face.
  glDisable(GL_CULL_FACE);
  const float fogSpan = camera.fogEnd - camera.fogStart;
  DrawEffects(worldEffects_, list.effects,
              {camera.viewProjection, camera.position, sky, camera.fogStart,
               fogSpan > 0 ? 1 / fogSpan : 0});
  glDepthMask(GL_TRUE);
}

void Renderer::DrawHud(const HudList& hud) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The projection puts (0, 0) at the lower left and (width, height) at the upper right, so HUD
  // vertices are in the list's own units with y upward.
  DrawEffects(hudEffects_, hud.vertices,
              {.viewProjection = glm::ortho(0.f, float(hud.width), 0.f, float(hud.height), -1.f, 1.f)});
}

// A panel's plain colour needs no look into the atlas, and a shader that has one pays for it
// on every pixel, even where it is skipped (a software renderer runs both ways of a branch), so
// the triangles go in runs of one kind, each through its own program. The HUD's full-screen
// veil costs a third as much.
void Renderer::DrawEffects(const EffectStream& stream, const std::vector<EffectVertex>& vertices,
                           const EffectFrame& frame) {
  if (vertices.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.get());
  glBindVertexArray(stream.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, stream.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(EffectVertex)), vertices.data(),
               GL_STREAM_DRAW);
  // A triangle's kind is read from its first vertex, so its three vertices have to agree.
  auto plain = [&](size_t vertex) { return vertices[vertex].rect.z <= 0; };
  for (size_t start = 0, end; start < vertices.size(); start = end) {
    // Steps by whole triangles while the kind stays the same. With 6 plain vertices and then 6
    // textured ones, the runs are 0 to 6 and 6 to 12, two draws. The order is kept, which the
    // blending needs, so vertices that alternate in kind cost a draw per change.
    for (end = start + 3; end < vertices.size() && plain(end) == plain(start);) end += 3;
    const EffectProgram& p = UseEffectProgram(frame.fogScale > 0, plain(start));
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    Uniform(p.camera, frame.camera);
    Uniform(p.fogColor, frame.fogColor);
    glUniform2f(p.fog, frame.fogStart, frame.fogScale);
    glDrawArrays(GL_TRIANGLES, GLint(start), GLsizei(end - start));
  }
  glBindVertexArray(0);
}

Image Renderer::ReadPixels() const {
  Image image(width_, height_);
  // Rows are read without padding, as the image stores them.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows run bottom-up; a picture's run top-down.
  std::vector<uint8_t> row(size_t(width_) * 4);
  // Swaps rows from both ends towards the middle: of 5 rows, 0 trades with 4 and 1 with 3, while
  // row 2 stays.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = image.At(0, y);
    uint8_t* b = image.At(0, height_ - 1 - y);
    std::memcpy(row.data(), a, row.size());
    std::memcpy(a, b, row.size());
    std::memcpy(b, row.data(), row.size());
  }
  // Blending also changes the alpha in the framebuffer, so it is set to opaque here; otherwise the
  // picture could have see-through spots.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine::gl

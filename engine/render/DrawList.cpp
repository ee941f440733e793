#include "engine/render/DrawList.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

enum EffectKind : uint8_t { kMesh, kSprite, kText, kParticles, kLine, kTrail, kCanvas };

vec4 V(Color c) { return {c.r, c.g, c.b, c.a}; }
vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }
bool OnLayer(const Component& c, uint32_t mask) {
  int layer = c.gameObject().layer();
  return layer >= 0 && layer < 32 && (mask >> layer & 1u);
}
// The shadings drawn in opaque batches (a glow line is drawn over its object apart).
constexpr Shading kBatchShadings[] = {Shading::Lit, Shading::Unlit, Shading::Water};
constexpr size_t kBatchShadingCount = std::size(kBatchShadings);
size_t BatchKey(MeshId mesh, Shading shading) {
  size_t index = shading == Shading::Unlit ? 1 : shading == Shading::Water ? 2 : 0;
  return size_t(mesh) * kBatchShadingCount + index;
}

// Two triangles through four corners given in order around the quad.
void PushQuad(std::vector<EffectVertex>& out, const EffectVertex (&c)[4]) {
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(c[i]);
}

// The uv stays relative to the sprite and the sprite's rect travels beside it, so a tiled ribbon
// can let u run past 1 without pointing into a neighbour in the atlas.
EffectVertex Corner(vec3 p, vec2 uv, const AtlasRect& r, vec4 color, bool tiled = false) {
  return {p, vec4(uv, tiled ? 1 : 0, 0), vec4(r.origin, r.size), color};
}

// A flat rectangle from lower-left `lo` to upper-right `hi` in the plane placed by `m`.
void PushRect(std::vector<EffectVertex>& out, const glm::mat4& m, vec2 lo, vec2 hi,
              const AtlasRect& r, vec4 color) {
  auto at = [&](float x, float y) { return vec3(m * vec4(x, y, 0, 1)); };
  PushQuad(out,
           {Corner(at(lo.x, lo.y), {0, 0}, r, color), Corner(at(hi.x, lo.y), {1, 0}, r, color),
            Corner(at(hi.x, hi.y), {1, 1}, r, color), Corner(at(lo.x, hi.y), {0, 1}, r, color)});
}

struct Frustum {
  vec4 planes[6];
  // A point is in view when -w <= x, y, z <= w in clip space, so each plane is the matrix's last
  // row plus or minus one of the others. GLM stores columns first, hence m[column][row].
  explicit Frustum(const glm::mat4& m) {
    auto row = [&](int r) { return vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = row(3) + row(i);
      planes[2 * i + 1] = row(3) - row(i);
    }
  }
  bool Sees(const Bounds& b) const {
    for (const vec4& p : planes) {
      // How far the box extends along the plane's normal. The box is rejected when even its
      // innermost corner is behind one plane; the planes need no normalising because just the sign
      // counts. A box near a corner of the view may pass though it is out of sight.
      float reach = glm::dot(glm::abs(vec3(p)), b.extents);
      if (glm::dot(vec3(p), b.center) + p.w + reach < 0) return false;
    }
    return true;
  }
};

// How high above the ground receivers stand (walls, trunks, the player): the map reaches far
// enough sideways for their shadows too.
constexpr float kReceiverHeight = 4;
// The map's outer share where shadows fade out (see the shader's Sunlit), kept off the view.
constexpr float kFadeMargin = 1.12f;

// Where the edge of the view through the near point `from` toward `to` meets the ground,
// no farther than `distance` from `focus` along the ground.
vec3 GroundPoint(vec3 from, vec3 to, float ground, vec3 focus, float distance) {
  vec3 d = to - from;
  vec3 hit = to;
  if (d.y < -1e-6f && from.y > ground) hit = from + d * std::min(1.f, (ground - from.y) / d.y);
  hit.y = ground;
  vec3 off = hit - focus;
  float reach = glm::length(off);
  return reach > distance ? focus + off * (distance / reach) : hit;
}

// The light's box: round the ground the camera sees within `distance` of the point it looks
// at (or of a point ahead of it when it looks up), reaching far toward the sun for tall
// casters.
ShadowView ShadowFor(const CameraView& camera, vec3 direction, float ground, float distance) {
  vec3 focus = camera.position + camera.forward * distance * 0.5f;
  if (camera.forward.y < -0.05f)
    focus = camera.position + camera.forward * ((ground - camera.position.y) / camera.forward.y);
  focus.y = ground;
  vec3 f = glm::normalize(direction);
  vec3 r = glm::normalize(glm::cross(std::abs(f.y) > 0.99f ? vec3(0, 0, 1) : vec3(0, 1, 0), f));
  vec3 u = glm::cross(f, r);

  const glm::mat4 toWorld = glm::inverse(camera.viewProjection);
  auto unproject = [&](float x, float y, float z) {
    vec4 p = toWorld * vec4(x, y, z, 1);
    return vec3(p) / p.w;
  };
  vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
    vec3 p = GroundPoint(unproject(corner.x, corner.y, -1), unproject(corner.x, corner.y, 1),
                         ground, focus, distance);
    for (vec3 q : {p, p + vec3(0, kReceiverHeight, 0)}) {
      vec2 at(glm::dot(q, r), glm::dot(q, u));
      lo = glm::min(lo, at);
      hi = glm::max(hi, at);
    }
  }
  // Whole metres of size, so the texels keep their size while the camera moves; a place in
  // whole steps, one step of margin round the view, so they keep their place.
  vec2 half = glm::ceil((hi - lo) * 0.5f * kFadeMargin);
  half *= float(kShadowMapSteps) / float(kShadowMapSteps - 2);
  const vec2 step = 2.f * half / float(kShadowMapSteps);
  const vec2 centre = glm::round((lo + hi) * 0.5f / step) * step;
  // Depths round the focus in steps too: a camera that moves at all would otherwise shift
  // every depth in the map and have it drawn again whole each frame.
  const float depth = distance * 3, depthStep = depth / float(kShadowMapSteps);
  const float middle = std::round(glm::dot(focus, f) / depthStep) * depthStep;
  glm::mat4 rows(vec4(r / half.x, -centre.x / half.x), vec4(u / half.y, -centre.y / half.y),
                 vec4(f / depth, -middle / depth), vec4(0, 0, 0, 1));
  return {glm::transpose(rows), true};
}

// Whether a box lies in the sun's box (x, y and depth in -1..1 there).
bool InShadowBox(const ShadowView& shadow, const Bounds& b) {
  Bounds m = shadow.InMap(b);
  return glm::all(glm::lessThanEqual(glm::abs(m.center) - m.extents, vec3(1)));
}

// A renderer casts into the shadow map through its first opaque surface when it stands above
// the ground: what lies wholly on or under it (floors, seabed, the fish) can shade only what
// is under the water line, which takes no cast shadow, and left out it costs nothing to draw.
bool CastsIntoMap(const MeshRenderer& r, const Bounds& b, float ground) {
  if (b.max().y < ground + 0.05f) return false;
  for (const Material& m : r.materials)
    if (m.shading != Shading::GlowLine && m.shading != Shading::Water && !m.transparent())
      return true;
  return false;
}

}  // namespace

// The plain square (and a sprite the atlas lacks) is an empty rect: a plain colour, which the
// shader draws without reading the atlas.
AtlasRect DrawListBuilder::SpriteOr(std::string_view name) const {
  if (name == "Square") return {};
  return atlas_->Sprite(name).value_or(AtlasRect{});
}

void DrawListBuilder::Build(const Camera& camera, DrawList& list) {
  list.instances.clear();
  list.opaque.clear();
  list.casters.clear();
  list.transparent.clear();
  list.outlines.clear();
  list.glows.clear();
  list.effects.clear();
  sorted_.clear();

  const Transform& t = camera.transform();
  list.camera = {camera.ProjectionMatrix() * camera.ViewMatrix(),
                 t.Position(),
                 t.Right(),
                 t.Up(),
                 t.Forward(),
                 camera.clearColor,
                 camera.clearColorBuffer,
                 camera.fogStart,
                 camera.fogEnd};
  list.time = Time::time();
  list.light = Lighting{glm::normalize(vec3(0.3f, -1, 0.5f)), vec3(0.9f), vec3(0.6f), vec3(0.4f)};
  list.shadow = ShadowView{};
  if (!Light::All().empty()) {
    const Light& sun = *Light::All().front();
    list.light = {sun.transform().Forward(),
                  Rgb(sun.color) * sun.intensity,
                  Rgb(sun.ambientSky),
                  Rgb(sun.ambientGround),
                  sun.shadowHeight,
                  Rgb(sun.underwaterColor),
                  std::max(sun.underwaterDepth, 0.f)};
    if (sun.shadowDistance > 0)
      list.shadow =
          ShadowFor(list.camera, list.light.direction, sun.shadowHeight, sun.shadowDistance);
  }

  CollectMeshes(camera, list);
  CollectOutlines(list);
  CollectEffects(camera, list);
  EmitShadows(list);
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
  for (const Sorted& item : sorted_) EmitEffect(item, list);
}

void DrawListBuilder::CollectMeshes(const Camera& camera, DrawList& list) {
  Frustum frustum(list.camera.viewProjection);
  const vec3 eye = list.camera.position, forward = list.camera.forward;
  visible_.clear();
  casters_.clear();
  static const MeshId grid = *MeshLibrary::Find("Grid");
  for (const MeshRenderer* r : MeshRenderer::All()) {
    if (!OnLayer(*r, camera.cullingMask)) continue;
    MeshId mesh = r->meshId();
    Bounds bounds = r->bounds();
    if (mesh == grid && !r->materials.empty() && r->materials[0].shading == Shading::Water)
      mesh = MeshLibrary::WaterGrid(2 * std::max(bounds.extents.x, bounds.extents.z));
    float depth = glm::dot(bounds.center - eye, forward);
    float back = depth + glm::dot(bounds.extents, glm::abs(forward));
    if (list.shadow.enabled && CastsIntoMap(*r, bounds, list.light.waterLevel) &&
        InShadowBox(list.shadow, bounds))
      casters_.push_back({r, mesh, bounds, depth, back});
    if (frustum.Sees(bounds)) visible_.push_back({r, mesh, bounds, depth, back});
  }
  std::sort(visible_.begin(), visible_.end(),
            [](const Visible& a, const Visible& b) { return a.back < b.back; });
  BatchOpaque(list);
  BatchCasters(list);
}

// Counting sort by (mesh, shading): count, then give each key its range, then fill in the
// order of `visible_` (nearest first), so each batch starts with its nearest instance; then
// the batches go nearest first.
void DrawListBuilder::BatchOpaque(DrawList& list) {
  batchStart_.assign(MeshLibrary::count() * kBatchShadingCount + 1, 0);
  batchDepth_.assign(batchStart_.size(), 0);
  for (uint32_t i = 0; i < visible_.size(); ++i) {
    const Visible& v = visible_[i];
    for (size_t m = 0; m < v.renderer->materials.size(); ++m) {
      const Material& material = v.renderer->materials[m];
      if (material.shading == Shading::GlowLine) continue;
      if (v.renderer->SeeThrough(material)) {
        sorted_.push_back({v.depth, kMesh, i, uint32_t(m)});
      } else {
        size_t key = BatchKey(v.mesh, material.shading);
        if (batchStart_[key + 1]++ == 0) batchDepth_[key] = v.back;
      }
    }
  }
  for (size_t k = 1; k < batchStart_.size(); ++k) {
    uint32_t count = batchStart_[k];
    batchStart_[k] += batchStart_[k - 1];
    if (count)
      list.opaque.push_back({MeshId((k - 1) / kBatchShadingCount),
                             kBatchShadings[(k - 1) % kBatchShadingCount], batchStart_[k - 1],
                             count});
  }
  std::sort(list.opaque.begin(), list.opaque.end(), [&](const MeshBatch& a, const MeshBatch& b) {
    return batchDepth_[BatchKey(a.mesh, a.shading)] < batchDepth_[BatchKey(b.mesh, b.shading)];
  });
  list.instances.resize(batchStart_.back());
  for (const Visible& v : visible_) {
    const glm::mat4& model = v.renderer->transform().WorldMatrix();
    for (const Material& material : v.renderer->materials) {
      if (material.shading == Shading::GlowLine) {
        list.glows.push_back({v.mesh, uint32_t(list.instances.size()),
                              material.GetVector("_ScreenBound"),
                              material.GetTextureOffset("_GlowTex")});
        list.instances.push_back({model, V(material.color)});
      } else if (!v.renderer->SeeThrough(material)) {
        list.instances[batchStart_[BatchKey(v.mesh, material.shading)]++] = {model,
                                                                             V(material.color)};
      }
    }
  }
}

// One batch a mesh, after everything else so far; the colour is not drawn.
void DrawListBuilder::BatchCasters(DrawList& list) {
  if (casters_.empty()) return;
  std::sort(casters_.begin(), casters_.end(),
            [](const Visible& a, const Visible& b) { return a.mesh < b.mesh; });
  for (const Visible& c : casters_) {
    if (list.casters.empty() || list.casters.back().mesh != c.mesh)
      list.casters.push_back({c.mesh, Shading::Lit, uint32_t(list.instances.size()), 0});
    ++list.casters.back().count;
    list.instances.push_back({c.renderer->transform().WorldMatrix(), vec4(0)});
  }
}

void DrawListBuilder::CollectOutlines(DrawList& list) {
  for (const Outline* o : Outline::All()) {
    if (o->outlineWidth <= 0) continue;
    // Takes itself as a parameter because a lambda cannot name itself. An inactive object ends the
    // walk for its whole branch, while one whose renderer is missing or disabled is passed over
    // and its children are still visited.
    auto visit = [&](auto& self, const Transform& t) -> void {
      const GameObject& object = t.gameObject();
      if (!object.activeInHierarchy()) return;
      if (auto* r = object.GetComponent<MeshRenderer>(); r && r->isActiveAndEnabled()) {
        list.outlines.push_back({r->meshId(), uint32_t(list.instances.size()), o->outlineWidth});
        list.instances.push_back({t.WorldMatrix(), V(o->outlineColor)});
      }
      for (const Transform* child : t.Children()) self(self, *child);
    };
    visit(visit, o->transform());
  }
}

void DrawListBuilder::CollectEffects(const Camera& camera, DrawList& list) {
  const vec3 eye = list.camera.position, forward = list.camera.forward;
  auto add = [&](const auto& all, EffectKind kind) {
    for (uint32_t i = 0; i < all.size(); ++i)
      if (OnLayer(*all[i], camera.cullingMask))
        sorted_.push_back({glm::dot(all[i]->transform().Position() - eye, forward), kind, i, 0});
  };
  add(SpriteRenderer::All(), kSprite);
  add(TextMesh::All(), kText);
  add(ParticleSystem::All(), kParticles);
  add(LineRenderer::All(), kLine);
  add(TrailRenderer::All(), kTrail);
  const auto& canvases = Canvas::InDrawOrder();
  for (uint32_t i = 0; i < canvases.size(); ++i)
    if (canvases[i]->renderMode == RenderMode::WorldSpace &&
        OnLayer(*canvases[i], camera.cullingMask))
      sorted_.push_back(
          {glm::dot(canvases[i]->transform().Position() - eye, forward), kCanvas, i, 0});
}

void DrawListBuilder::EmitShadows(DrawList& list) {
  if (Light::All().empty()) return;
  const Light& sun = *Light::All().front();
  AtlasRect soft = SpriteOr("SoftCircle");
  for (const Visible& v : visible_) {
    if (!v.renderer->castShadows) continue;
    const Bounds& b = v.bounds;
    float height = b.min().y - sun.shadowHeight;
    if (height < -0.05f) continue;  // under the ground (or the water): no shadow to see
    // Wider than the object because the soft circle starts to fade at a fifth of its radius.
    float radius = glm::max(b.extents.x, b.extents.z) * 1.5f;
    // Fades to nothing 4 units above the ground: at height 1 and strength 0.5 the alpha is 0.5 *
    // 0.75 = 0.375. The clamp also keeps objects sunk slightly into the ground at full strength.
    float alpha = sun.shadowStrength * glm::clamp(1 - height / 4, 0.f, 1.f);
    // Raised a little so that the quad does not flicker against the ground it lies on.
    vec3 c(b.center.x, sun.shadowHeight + 0.02f, b.center.z);
    vec4 color(0, 0, 0, alpha);
    PushQuad(list.effects, {Corner(c + vec3(-radius, 0, -radius), {0, 0}, soft, color),
                            Corner(c + vec3(radius, 0, -radius), {1, 0}, soft, color),
                            Corner(c + vec3(radius, 0, radius), {1, 1}, soft, color),
                            Corner(c + vec3(-radius, 0, radius), {0, 1}, soft, color)});
  }
}

void DrawListBuilder::EmitEffect(const Sorted& item, DrawList& list) {
  switch (item.kind) {
    case kMesh: {
      const Visible& v = visible_[item.index];
      const Material& material = v.renderer->materials[item.detail];
      if (list.transparent.empty() || list.transparent.back().mesh != v.mesh ||
          list.transparent.back().shading != material.shading)
        list.transparent.push_back({v.mesh, material.shading, uint32_t(list.instances.size()), 0});
      ++list.transparent.back().count;
      list.instances.push_back(
          {v.renderer->transform().WorldMatrix(), V(v.renderer->DrawColor(material))});
      break;
    }
    case kSprite: {
      const SpriteRenderer& s = *SpriteRenderer::All()[item.index];
      vec2 half = s.size * 0.5f;
      PushRect(list.effects, s.transform().WorldMatrix(), -half, half, SpriteOr(s.sprite),
               V(s.color));
      break;
    }
    case kText: {
      const TextMesh& text = *TextMesh::All()[item.index];
      const glm::mat4& m = text.transform().WorldMatrix();
      atlas_->Layout(text.text, text.characterSize, text.anchor,
                     [&](const Glyph& g, vec2 lo, vec2 hi) {
                       PushRect(list.effects, m, lo, hi, g.rect, V(text.color));
                     });
      break;
    }
    case kParticles: {
      const ParticleSystem& ps = *ParticleSystem::All()[item.index];
      AtlasRect sprite = SpriteOr(ps.sprite);
      vec3 right = list.camera.right, up = list.camera.up;
      for (const auto& p : ps.particles()) {
        float k = glm::clamp(p.age / p.lifetime, 0.f, 1.f);
        float half = glm::mix(ps.startSize, ps.endSize, k) * 0.5f;
        vec4 color = glm::mix(V(ps.startColor), V(ps.endColor), k);
        vec3 r = right * half, u = up * half;
        PushQuad(list.effects, {Corner(p.position - r - u, {0, 0}, sprite, color),
                                Corner(p.position + r - u, {1, 0}, sprite, color),
                                Corner(p.position + r + u, {1, 1}, sprite, color),
                                Corner(p.position - r + u, {0, 1}, sprite, color)});
      }
      break;
    }
    case kLine: {
      const LineRenderer& line = *LineRenderer::All()[item.index];
      const Material& m = line.material;
      bool tiled = !m.texture.empty();
      EmitRibbon(list, line.positionCount(), SpriteOr(m.texture), tiled,
                 m.GetTextureOffset("_MainTex"), line.width, line.width, m.color, m.color,
                 [&](int i) { return line.WorldPosition(i); });
      break;
    }
    case kTrail: {
      const TrailRenderer& trail = *TrailRenderer::All()[item.index];
      int n = trail.positionCount();
      bool head = trail.emitting && n > 0;  // the ribbon reaches the object itself
      Color tail = trail.color;
      tail.a = 0;
      EmitRibbon(list, n + head, SpriteOr("Square"), false, vec2(0), trail.endWidth,
                 trail.startWidth, tail, trail.color, [&](int i) {
                   return i < n ? trail.GetPosition(i) : trail.transform().Position();
                 });
      break;
    }
    case kCanvas: {
      Canvas& canvas = *Canvas::InDrawOrder()[item.index];
      EmitCanvas(canvas, list.effects, [&](vec2 p) { return canvas.CanvasToWorld(p); });
      break;
    }
  }
}

namespace {

// Nine quads: the sprite's quarters in the corners, `corner` wide and high, the middle of the
// sprite stretched along the edges and over the centre.
void PushSliced(const Rect& r, float corner, const AtlasRect& sprite, vec4 color,
                std::vector<EffectVertex>& out, const auto& place) {
  const float xs[] = {r.min.x, r.min.x + corner, r.max.x - corner, r.max.x};
  const float ys[] = {r.min.y, r.min.y + corner, r.max.y - corner, r.max.y};
  // The repeated 0.5 makes the middle strip take its colour from one line of the sprite, so
  // stretching does not distort it. A rectangle 100 wide with corners of 20 is cut at 0, 20, 80
  // and 100.
  const float uvs[] = {0, 0.5f, 0.5f, 1};
  auto at = [&](int i, int j) {
    return Corner(place(vec2(xs[i], ys[j])), {uvs[i], uvs[j]}, sprite, color);
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        PushQuad(out, {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
}

}  // namespace

void DrawListBuilder::EmitCanvas(Canvas& canvas, std::vector<EffectVertex>& out,
                                 const auto& place) {
  // Must run before the graphics are read, since their rectangles and the scale factor are used
  // right after it.
  canvas.Layout();
  for (const Graphic* g : canvas.graphics()) EmitGraphic(*g, canvas.scaleFactor(), out, place);
}

void DrawListBuilder::EmitGraphic(const Graphic& graphic, float unitsToRect,
                                  std::vector<EffectVertex>& out, const auto& place) {
  vec4 color = V(graphic.color);
  const Rect& r = graphic.rect();
  if (const auto* text = dynamic_cast<const UIText*>(&graphic)) {
    int column = static_cast<int>(text->alignment) % 3, row = static_cast<int>(text->alignment) / 3;
    vec2 anchor(glm::mix(r.min.x, r.max.x, column * 0.5f), glm::mix(r.max.y, r.min.y, row * 0.5f));
    float size = text->fontSize * unitsToRect;
    if (text->shrinkToFit) {
      const float width = atlas_->Width(text->text, size);
      if (width > r.size().x && width > 0) size *= std::max(r.size().x, 0.f) / width;
    }
    atlas_->Layout(text->text, size, text->alignment,
                   [&](const Glyph& g, vec2 lo, vec2 hi) {
                     lo += anchor, hi += anchor;
                     PushQuad(out, {Corner(place(lo), {0, 0}, g.rect, color),
                                    Corner(place(vec2(hi.x, lo.y)), {1, 0}, g.rect, color),
                                    Corner(place(hi), {1, 1}, g.rect, color),
                                    Corner(place(vec2(lo.x, hi.y)), {0, 1}, g.rect, color)});
                   });
    return;
  }
  const auto* image = dynamic_cast<const UIImage*>(&graphic);
  if (!image || r.size().x <= 0 || r.size().y <= 0) return;
  AtlasRect sprite = SpriteOr(image->sprite);
  auto corner = [&](vec2 p) {  // a point of the rectangle, with the sprite's place under it
    return Corner(place(p), (p - r.min) / r.size(), sprite, color);
  };
  if (image->type == ImageType::Sliced) {
    PushSliced(r, std::min({image->sliceSize * unitsToRect, r.size().x / 2, r.size().y / 2}),
               sprite, color, out, place);
    return;
  }
  UIImage::Sector sector = image->FilledSector();
  if (std::abs(sector.sweepDegrees) >= 360) {
    Rect shown = image->FilledRect();
    if (shown.size().x > 0 && shown.size().y > 0)
      PushQuad(out, {corner(shown.min), corner(vec2(shown.max.x, shown.min.y)), corner(shown.max),
                     corner(vec2(shown.min.x, shown.max.y))});
    return;
  }
  // A radial fill: a fan over the part of the rectangle's ellipse that shows.
  const int steps = std::max(1, int(std::abs(sector.sweepDegrees) / 7.5f));
  vec2 centre = r.center(), half = r.size() * 0.5f;
  auto rim = [&](int i) {
    float a = glm::radians(sector.startDegrees + sector.sweepDegrees * float(i) / float(steps));
    return centre + half * vec2(std::cos(a), std::sin(a));
  };
  for (int i = 0; i < steps; ++i)
    for (vec2 p : {centre, rim(i), rim(i + 1)}) out.push_back(corner(p));
}

// A camera-facing band through `count` points; width and colour run from the first point's
// to the last's. Along a tiled band the pattern repeats once per width of length.
void DrawListBuilder::EmitRibbon(DrawList& list, int count, const AtlasRect& sprite, bool tiled,
                                 vec2 offset, float width0, float width1, Color color0,
                                 Color color1, const auto& pointAt) {
  // One point has no direction, and the shares below divide by count - 1.
  if (count < 2) return;
  // The points are copied first because side() looks at both neighbours of a point; the buffer is
  // kept between calls to save allocations.
  points_.clear();
  for (int i = 0; i < count; ++i) points_.push_back(pointAt(i));
  const vec3 eye = list.camera.position;
  // The direction across the band, at right angles to both the line and the view. The line's
  // direction comes from the points before and after, and an end point stands in for its missing
  // neighbour. When points coincide or the line runs straight at the eye the product is zero, and
  // the camera's right is used.
  auto side = [&](int i) {
    vec3 along = points_[size_t(std::min(i + 1, count - 1))] - points_[size_t(std::max(i - 1, 0))];
    vec3 s = glm::cross(along, points_[size_t(i)] - eye);
    float len = glm::length(s);
    return len > 1e-6f ? s / len : list.camera.right;
  };
  float u = offset.x;
  for (int i = 0; i + 1 < count; ++i) {
    float k0 = float(i) / float(count - 1), k1 = float(i + 1) / float(count - 1);
    float w0 = glm::mix(width0, width1, k0) * 0.5f, w1 = glm::mix(width0, width1, k1) * 0.5f;
    vec4 a = glm::mix(V(color0), V(color1), k0), b = glm::mix(V(color0), V(color1), k1);
    vec3 p0 = points_[size_t(i)], p1 = points_[size_t(i + 1)];
    // w0 and w1 are half widths, so their sum is the segment's mean width: a piece 2 long and 0.5
    // wide moves u on by 4. The lower limit keeps a band that narrows to nothing from dividing by
    // zero.
    float u1 = u + glm::distance(p0, p1) / glm::max(w0 + w1, 1e-3f);
    // The next segment computes the same side for the shared point, so the quads meet without a
    // crack at bends.
    vec3 s0 = side(i) * w0, s1 = side(i + 1) * w1;
    PushQuad(list.effects, {Corner(p0 - s0, {u, offset.y}, sprite, a, tiled),
                            Corner(p1 - s1, {u1, offset.y}, sprite, b, tiled),
                            Corner(p1 + s1, {u1, offset.y + 1}, sprite, b, tiled),
                            Corner(p0 + s0, {u, offset.y + 1}, sprite, a, tiled)});
    u = u1;
  }
}

// Takes the screen-space canvases that CollectEffects() leaves out. Their points go through
// unchanged with z = 0, and nothing is sorted: vertices follow the canvases' draw order, so later
// ones cover earlier ones.
void DrawListBuilder::BuildHud(HudList& hud) {
  hud.width = Screen::width();
  hud.height = Screen::height();
  hud.vertices.clear();
  for (Canvas* canvas : Canvas::InDrawOrder())
    if (canvas->renderMode == RenderMode::ScreenSpace)
      EmitCanvas(*canvas, hud.vertices, [](vec2 p) { return vec3(p, 0); });
}

}  // namespace engine

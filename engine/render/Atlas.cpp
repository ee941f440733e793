/*
 * Fills one square image with sprites and glyphs and answers lookups and text widths from it.
 * Sprite painters sit in a process-wide list whose version rises with each registration;
 * constructing an atlas notes that version, paints the list into the bottom strip, then bakes the
 * font above it. The painter list and version have no lock, so registering must not overlap with
 * painting. Text is decoded from UTF-8 and measured at the bake height, then scaled.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kCell = 64;                             // each sprite's square, padding included
constexpr int kPad = 2;                               // clear pixels around a sprite
// 1024 - 4 * 64 = 768 rows for glyphs, leaving 4 rows of 16 cells: room for 64 sprites, built-in
// ones included.
constexpr int kGlyphRows = Atlas::kSize - 4 * kCell;  // the top of the atlas; sprites below

float Smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Coverage of a shape given by its signed distance (negative inside), one pixel soft.
float Inside(float distance, float pixel) { return 1 - Smooth(-pixel, pixel, distance); }

struct Registered {
  std::string name;
  SpritePainter painter;
};

// Built on first call, so a registration made during another file's static initialization still
// finds the built-in shapes in place.
std::vector<Registered>& Painters() {
  static std::vector<Registered> painters = [] {
    // One pixel in uv units, 1/60. Centred coordinates span 2 instead of 1, hence the 2 * px
    // below.
    const float px = 1.f / float(kCell - 2 * kPad);
    auto centred = [](vec2 uv) { return uv * 2.f - 1.f; };
    return std::vector<Registered>{
        {"Square", [](vec2) { return Color{}; }},
        {"Circle",
         [=](vec2 uv) {
           return Color{1, 1, 1, Inside(glm::length(centred(uv)) - 1, 2 * px)};
         }},
        {"SoftCircle",
         [=](vec2 uv) {
           return Color{1, 1, 1, 1 - Smooth(0.2f, 1, glm::length(centred(uv)))};
         }},
        {"Ring",
         [=](vec2 uv) {
           return Color{1, 1, 1,
                        Inside(glm::abs(glm::length(centred(uv)) - 0.85f) - 0.13f, 2 * px)};
         }},
        {"RoundedRect",
         [=](vec2 uv) {
           // Distance to an inner box of half-size 0.65, less the corner radius 0.35; inside that
           // box d is -0.35, full cover.
           vec2 q = glm::abs(centred(uv)) - vec2(1 - 0.35f);
           float d = glm::length(glm::max(q, vec2(0))) - 0.35f;
           return Color{1, 1, 1, Inside(d, 2 * px)};
         }},
        {"Arrow",
         [=](vec2 uv) {  // a triangle pointing up
           vec2 p = centred(uv);
           float d = glm::max(glm::abs(p.x) * 0.9f + p.y * 0.45f - 0.5f, -p.y - 0.8f);
           return Color{1, 1, 1, Inside(d, 2 * px)};
         }},
        {"Chevron",
         [=](vec2 uv) {  // ">" pointing along u, for tiling along lines
           // The tip's middle is at u = 0.75 on v = 0.5, and the arms fall back to u = 0.35 at v =
           // 0 and v = 1, so stacked copies meet.
           float d = glm::abs(uv.x - 0.75f + glm::abs(uv.y - 0.5f) * 0.8f) - 0.14f;
           return Color{1, 1, 1, Inside(d, 2 * px)};
         }},
    };
  }();
  return painters;
}

uint64_t g_version = 1;

}  // namespace

void Atlas::RegisterSprite(std::string name, SpritePainter painter) {
  auto& painters = Painters();
  // A known name keeps its place in the list, and so its cell; only the painter changes. This also
  // keeps names unique.
  auto same = std::ranges::find(painters, name, &Registered::name);
  if (same != painters.end())
    same->painter = std::move(painter);
  else
    painters.push_back({std::move(name), std::move(painter)});
  ++g_version;
}

uint64_t Atlas::version() { return g_version; }

SpritePainter Atlas::Smoothed(SpritePainter paint) {
  return [paint = std::move(paint)](vec2 uv) {
    constexpr int kSamples = 4;
    constexpr float kPixel = 1.f / float(kCell - 2 * kPad);
    Color sum{0, 0, 0, 0};
    for (int i = 0; i < kSamples; ++i)
      for (int j = 0; j < kSamples; ++j) {
        // Offsets from the pixel's centre are -0.375, -0.125, 0.125 and 0.375 of a pixel, so
        // samples stay inside it.
        Color c = paint(uv + vec2(i + 0.5f, j + 0.5f) * (kPixel / kSamples) - kPixel * 0.5f);
        // Weighting by alpha keeps clear samples from darkening edges: 8 opaque red and 8 clear
        // samples give pure red at alpha 0.5.
        sum.r += c.r * c.a;
        sum.g += c.g * c.a;
        sum.b += c.b * c.a;
        sum.a += c.a;
      }
    if (sum.a <= 0) return Color{0, 0, 0, 0};
    return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSamples * kSamples)};
  };
}

Atlas::Atlas(const std::string& fontPath) : image_(kSize, kSize), paintedVersion_(g_version) {
  PaintSprites();
  std::string path = fontPath;
  if (path.empty())
    if (const char* env = std::getenv("SHORELINE_FONT"); env && *env) path = env;
  BakeFont(path.empty() ? kDefaultFont : path);
}

void Atlas::PaintSprites() {
  const int perRow = kSize / kCell, inner = kCell - 2 * kPad;
  const auto& painters = Painters();
  for (size_t i = 0; i < painters.size(); ++i) {
    int row = int(i) / perRow;
    // Sprite 64 would start a fifth row. It and all after it are left out, and Sprite() finds none
    // of them.
    if (kGlyphRows + (row + 1) * kCell > kSize) {
      Log("RENDER: the sprite atlas is full; sprite \"" + painters[i].name + "\" is left out");
      break;
    }
    // Sprite 17 is in row 1, column 1: x0 = 64 + 2 = 66, y0 = 768 + 64 + 2 = 834.
    int x0 = (int(i) % perRow) * kCell + kPad, y0 = kGlyphRows + row * kCell + kPad;
    for (int y = 0; y < inner; ++y)
      for (int x = 0; x < inner; ++x) {
        vec2 uv((float(x) + 0.5f) / float(inner), (float(y) + 0.5f) / float(inner));
        image_.Set(x0 + x, y0 + y, painters[i].painter(uv));
      }
    // The texture's t runs with the image rows, so v = 0 is the cell's first row.
    sprites_.push_back(
        {painters[i].name,
         {vec2(float(x0), float(y0)) / float(kSize), vec2(float(inner)) / float(kSize)}});
  }
}

std::optional<AtlasRect> Atlas::Sprite(std::string_view name) const {
  for (const Named& s : sprites_)
    if (s.name == name) return s.rect;
  return std::nullopt;
}

void Atlas::BakeFont(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> ttf{std::istreambuf_iterator<char>(file), {}};
  stbtt_fontinfo info;
  if (ttf.empty() ||
      !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    Log("RENDER: cannot read the font " + path +
        " (install fonts-dejavu-core or set SHORELINE_FONT); texts are not drawn");
    return;
  }
  struct Range {
    int first, count;
  };
  // Must stay ascending and without overlap: glyphs are appended in this order and GlyphFor()
  // searches them by halves.
  constexpr Range kRanges[] = {{32, 95}, {160, 96}};  // ASCII and Latin-1
  std::vector<unsigned char> coverage(size_t(kSize) * kGlyphRows);
  stbtt_pack_context pack;
  stbtt_PackBegin(&pack, coverage.data(), kSize, kGlyphRows, kSize, 1, nullptr);
  float scale = stbtt_ScaleForPixelHeight(&info, kBakeHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = float(ascent) * scale;
  for (Range r : kRanges) {
    std::vector<stbtt_packedchar> chars(size_t(r.count));
    if (!stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeHeight, r.first, r.count, chars.data()))
      Log("RENDER: some glyphs of " + path + " did not fit the atlas");
    for (int i = 0; i < r.count; ++i) {
      const stbtt_packedchar& c = chars[size_t(i)];
      Glyph g;
      g.codepoint = uint32_t(r.first + i);
      g.size = vec2(c.x1 - c.x0, c.y1 - c.y0);
      // Glyph rows run top-down: the rect starts at the bottom row and runs up to the top.
      g.rect = {vec2(c.x0, c.y1) / float(kSize), vec2(g.size.x, -g.size.y) / float(kSize)};
      // stb_truetype measures yoff downward from the baseline, so it is negated for y up.
      g.offset = vec2(c.xoff, -c.yoff);
      g.advance = c.xadvance;
      glyphs_.push_back(g);
    }
  }
  stbtt_PackEnd(&pack);
  for (int y = 0; y < kGlyphRows; ++y)
    for (int x = 0; x < kSize; ++x) {
      uint8_t* p = image_.At(x, y);
      // White with coverage in alpha, like the built-in shapes, so a tint alone sets the text's
      // colour.
      p[0] = p[1] = p[2] = 255;
      p[3] = coverage[size_t(y) * kSize + size_t(x)];
    }
  // Points into glyphs_, so it is set after the last push_back, which could move the elements.
  fallback_ = GlyphFor('?');
}

const Glyph* Atlas::GlyphFor(uint32_t codepoint) const {
  auto it = std::ranges::lower_bound(glyphs_, codepoint, {}, &Glyph::codepoint);
  if (it != glyphs_.end() && it->codepoint == codepoint) return &*it;
  return fallback_;
}

float Atlas::Width(std::string_view text, float lineHeight) const {
  float widest = 0;
  // The <= gives a trailing '\n' its empty last line; without a further '\n', end is the text's
  // size and the next start ends the loop.
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    widest = std::max(widest, LineWidth(text.substr(start, end - start)));
    start = end + 1;
  }
  return widest * lineHeight / kBakeHeight;
}

float Atlas::LineWidth(std::string_view line) const {
  float width = 0;
  for (size_t i = 0; i < line.size();)
    if (const Glyph* g = GlyphFor(NextCodepoint(line, i))) width += g->advance;
  return width;
}

// Needs i < text.size() and moves it at least one byte, so callers' loops end.
uint32_t Atlas::NextCodepoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  uint32_t c = byte(i++);
  int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
  // Keeps the lead byte's payload bits: for C3 A9, C3 & 1F = 3, then 3 * 64 + 41 = 233, "é".
  if (extra) c &= 0x3fu >> extra;
  // Stops at the text's end or a byte that continues nothing, so a cut sequence does not swallow
  // the next character.
  for (; extra > 0 && i < text.size() && (byte(i) & 0xc0) == 0x80; --extra)
    c = (c << 6) | (byte(i++) & 0x3f);
  return c;
}

}  // namespace engine

// One picture holding every sprite and the glyphs of the font, so that everything see-through
// on screen draws from one texture. Sprites are painted in code: the built-in shapes
// ("Square", "Circle", "SoftCircle", "Ring", "RoundedRect", "Arrow", "Chevron") and any a
// module registers. The font is the system's DejaVu Sans unless a path is given (or set in
// SHORELINE_FONT); without a readable font, texts are not drawn and one line says why.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace engine {

// A part of the atlas in texture coordinates: where (u, v) = (0, 0) of the part lies, and the
// step to (1, 1) (negative when the part is stored upside down).
struct AtlasRect {
  vec2 origin{0};
  vec2 size{0};
};

struct Glyph {
  uint32_t codepoint = 0;
  AtlasRect rect;
  vec2 offset{0};  // from the pen on the baseline to the glyph's top-left corner, y up, pixels
  vec2 size{0};    // pixels
  float advance = 0;
};

// Paints one sprite: the colour at (u, v), each from 0 to 1, v up.
using SpritePainter = std::function<Color(vec2 uv)>;

class Atlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr float kBakeHeight = 48;  // glyphs are baked for lines this many pixels high
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Adds a sprite to every atlas made from now on (and to the running one, which is remade).
  static void RegisterSprite(std::string name, SpritePainter painter);
  // Changes whenever a sprite is registered.
  static uint64_t version();
  // The painter with smooth edges: each pixel of the sprite averages 4 x 4 samples, their
  // colours weighted by their cover.
  static SpritePainter Smoothed(SpritePainter paint);

  // Paints every sprite registered so far and bakes the font. It touches nothing of the
  // renderer, so it may be painted on another thread while the window opens.
  explicit Atlas(const std::string& fontPath = {});

  const Image& image() const { return image_; }
  // The version() whose sprites it holds.
  uint64_t paintedVersion() const { return paintedVersion_; }
  std::optional<AtlasRect> Sprite(std::string_view name) const;
  bool hasFont() const { return !glyphs_.empty(); }
  // The glyph of a character; '?' for one the font lacks; none without a font.
  const Glyph* GlyphFor(uint32_t codepoint) const;

  // Places the glyphs of `text` (UTF-8, lines broken at '\n') `lineHeight` units high around
  // the anchor point (0, 0), y up, and calls emit(glyph, lowerLeft, upperRight) for each.
  template <class F>
  void Layout(std::string_view text, float lineHeight, TextAnchor anchor, F&& emit) const;
  // The width of the widest line of `text` set `lineHeight` units high.
  float Width(std::string_view text, float lineHeight) const;

 private:
  struct Named {
    std::string name;
    AtlasRect rect;
  };
  void PaintSprites();
  void BakeFont(const std::string& path);
  float LineWidth(std::string_view line) const;  // pixels at kBakeHeight
  static uint32_t NextCodepoint(std::string_view text, size_t& i);

  Image image_;
  uint64_t paintedVersion_;
  std::vector<Named> sprites_;
  std::vector<Glyph> glyphs_;  // by codepoint
  const Glyph* fallback_ = nullptr;
  float ascent_ = 0;  // pixels above the baseline, at kBakeHeight
};

template <class F>
void Atlas::Layout(std::string_view text, float lineHeight, TextAnchor anchor, F&& emit) const {
  if (!hasFont() || text.empty()) return;
  float scale = lineHeight / kBakeHeight;
  int lines = 1;
  for (char c : text) lines += c == '\n';
  int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  float top = lineHeight * (row == 0 ? 0.f : row == 1 ? lines * 0.5f : float(lines));
  size_t start = 0;
  for (int line = 0; start <= text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    float width = LineWidth(part) * scale;
    vec2 pen(-width * column * 0.5f, top - lineHeight * float(line) - ascent_ * scale);
    for (size_t i = 0; i < part.size();) {
      const Glyph* g = GlyphFor(NextCodepoint(part, i));
      if (!g) continue;
      vec2 upperLeft = pen + g->offset * scale;
      vec2 lowerRight = upperLeft + vec2(g->size.x, -g->size.y) * scale;
      if (g->size.x > 0) emit(*g, vec2(upperLeft.x, lowerRight.y), vec2(lowerRight.x, upperLeft.y));
      pen.x += g->advance * scale;
    }
    start = end + 1;
  }
}

}  // namespace engine

// Text fields drawn with pango: shaped per language, shrunk until their ink fits the box.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "desktop/Raster.h"
#include "engine/Layout.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoLayout PangoLayout;

namespace desktop {

// How a text came out: the font size used, whether it had to shrink, glyphs no font had.
struct TextFit {
  double fontPx = 0;
  bool shrunk = false;
  int lines = 0;
  int unknownGlyphs = 0;
  std::vector<std::string> lineTexts;  // each line as it was broken
};

class TextRasterizer {
 public:
  // With a font map of its own (not the thread's default one): made and warmed on one thread,
  // it may be handed to another and used there, by one thread at a time.
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // Draws `text` in a w x h pixel box, its ink centred vertically and aligned as the style says
  // (in every script: the layout places a field, its text does not move it), clear of a margin
  // at every edge. The font starts at style.size * pxPerUnit and shrinks until what is drawn fits:
  // fonts of some scripts have line boxes far taller than their letters, so the letters decide.
  // A wrapping style breaks lines only where the language allows, keeps its lines even, and
  // stays on one line when that costs little in size. `lang` is the tag the text is shaped as.
  // Null for an empty text or box.
  Raster rasterize(const std::string& text, const engine::TextStyle& style, int w, int h,
                   double pxPerUnit, const std::string& lang, TextFit* fit = nullptr);

  // Lays the text out at the fitted size without drawing it.
  TextFit measure(const std::string& text, const engine::TextStyle& style, int w, int h,
                  double pxPerUnit, const std::string& lang);

 private:
  struct Placed;
  Placed place(const std::string& text, const engine::TextStyle& style, int w, int h,
               double pxPerUnit, const std::string& lang);
  PangoFontDescription* font(const std::string& lang, bool bold);

  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::map<std::string, PangoFontDescription*> fonts_;
};

}  // namespace desktop

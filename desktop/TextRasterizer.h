// Text fields drawn with pango: shaped per language, shrunk until they fit their box.
#pragma once

#include <map>
#include <string>

#include "desktop/Raster.h"
#include "engine/Layout.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoLayout PangoLayout;

namespace desktop {

// How a text came out: the font size used, whether it had to shrink, glyphs no font had.
struct TextFit {
  double fontPx = 0;
  bool shrunk = false;
  int lines = 0;
  int unknownGlyphs = 0;
};

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // Draws `text` in a w x h pixel box, vertically centred, aligned as the style says (in every
  // script: the layout places a field, its text does not move it). The font starts at style.size *
  // pxPerUnit and shrinks until the whole text fits; a wrapping style breaks lines only where the
  // language allows. `lang` is the tag the text is shaped as. Null for an empty text or box.
  Raster rasterize(const std::string& text, const engine::TextStyle& style, int w, int h,
                   double pxPerUnit, const std::string& lang, TextFit* fit = nullptr);

  // Lays the text out at the fitted size without drawing it.
  TextFit measure(const std::string& text, const engine::TextStyle& style, int w, int h,
                  double pxPerUnit, const std::string& lang);

 private:
  PangoLayout* fitLayout(const std::string& text, const engine::TextStyle& style, int w, int h,
                         double pxPerUnit, const std::string& lang, TextFit& fit, double& yOffset);
  PangoFontDescription* font(const std::string& lang, bool bold);

  PangoContext* context_ = nullptr;
  std::map<std::string, PangoFontDescription*> fonts_;
};

}  // namespace desktop

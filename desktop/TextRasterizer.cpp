#include "desktop/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "desktop/TextLanguage.h"

namespace desktop {
namespace {

constexpr double kMinFontPx = 4;

PangoAlignment alignment(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left:
      return PANGO_ALIGN_LEFT;
    case engine::TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
    default:
      return PANGO_ALIGN_CENTER;
  }
}

// Every line of a wrapped layout starts where the language allows a break (pango falls back
// to breaking inside a word when a word is wider than the box; that means: shrink).
bool breaksAreAllowed(PangoLayout* layout, const std::string& text) {
  int count = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
  for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
    const auto* line = static_cast<PangoLayoutLine*>(l->data);
    if (line->start_index == 0) continue;
    const auto offset = g_utf8_pointer_to_offset(text.c_str(), text.c_str() + line->start_index);
    if (offset < count && !attrs[offset].is_line_break) return false;
  }
  return true;
}

}  // namespace

TextRasterizer::TextRasterizer() {
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Unhinted metrics: a text measures the same at every scale, so fitting is predictable.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
}

TextRasterizer::~TextRasterizer() {
  for (auto& [key, desc] : fonts_) pango_font_description_free(desc);
  g_object_unref(context_);
}

PangoFontDescription* TextRasterizer::font(const std::string& lang, bool bold) {
  const std::string key = lang + (bold ? "/b" : "/r");
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  PangoFontDescription* desc = pango_font_description_from_string(fontFamilies(lang).c_str());
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return fonts_.emplace(key, desc).first->second;
}

PangoLayout* TextRasterizer::fitLayout(const std::string& text, const engine::TextStyle& style,
                                       int w, int h, double pxPerUnit, const std::string& lang,
                                       TextFit& fit, double& yOffset) {
  PangoLayout* layout = pango_layout_new(context_);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(lang.c_str())));
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  // A width makes pango align (flipping left and right for right-to-left paragraphs); a text
  // that must stay on one line shrinks until it does.
  pango_layout_set_width(layout, w * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  // The paragraph's direction comes from its text (so a right-to-left sentence keeps its
  // punctuation at its end), but the alignment stays the layout's: pango would swap left and
  // right for such a paragraph, so swap them first.
  PangoAlignment align = alignment(style.align);
  const PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
  if (first != nullptr && first->resolved_dir == PANGO_DIRECTION_RTL &&
      align != PANGO_ALIGN_CENTER) {
    align = align == PANGO_ALIGN_LEFT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
  }
  pango_layout_set_alignment(layout, align);
  const int paragraphs = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));

  PangoFontDescription* desc = pango_font_description_copy_static(font(lang, style.bold));
  double px = std::max(kMinFontPx, style.size * pxPerUnit);
  fit = TextFit{};
  for (int attempt = 0;; ++attempt) {
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const int lines = pango_layout_get_line_count(layout);
    yOffset = (h - logical.height) / 2.0 - logical.y;
    const double top = std::min<double>(ink.y, logical.y) + yOffset;
    const double bottom =
        std::max<double>(ink.y + ink.height, logical.y + logical.height) + yOffset;
    const double needW = std::max<double>(logical.width, ink.width);
    const double needH = bottom - top;
    const bool linesOk = style.wrap ? breaksAreAllowed(layout, text) : lines <= paragraphs;
    const bool fits = linesOk && needW <= w + 0.5 && top >= -0.5 && bottom <= h + 0.5 &&
                      ink.x >= -1 && ink.x + ink.width <= w + 1;
    fit.fontPx = px;
    fit.lines = lines;
    if (fits || px <= kMinFontPx || attempt >= 40) break;
    fit.shrunk = true;
    // Shrink in proportion to the overflow, but at least a little each time.
    double ratio = std::min(needW > 0 ? w / needW : 1.0, needH > 0 ? h / needH : 1.0);
    ratio = std::clamp(ratio, 0.6, 0.94);
    px = std::max(kMinFontPx, px * ratio);
  }
  pango_font_description_free(desc);
  fit.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  return layout;
}

Raster TextRasterizer::rasterize(const std::string& text, const engine::TextStyle& style, int w,
                                 int h, double pxPerUnit, const std::string& lang, TextFit* fit) {
  if (text.empty() || w <= 0 || h <= 0) return nullptr;
  TextFit local;
  double yOffset = 0;
  PangoLayout* layout = fitLayout(text, style, w, h, pxPerUnit, lang, local, yOffset);
  Raster raster = newRaster(w, h);
  cairo_t* cr = cairo_create(raster.get());
  cairo_set_source_rgb(cr, ((style.color >> 16) & 0xff) / 255.0,
                       ((style.color >> 8) & 0xff) / 255.0, (style.color & 0xff) / 255.0);
  cairo_move_to(cr, 0, yOffset);
  pango_cairo_show_layout(cr, layout);
  cairo_destroy(cr);
  g_object_unref(layout);
  cairo_surface_flush(raster.get());
  if (fit != nullptr) *fit = local;
  return raster;
}

TextFit TextRasterizer::measure(const std::string& text, const engine::TextStyle& style, int w,
                                int h, double pxPerUnit, const std::string& lang) {
  TextFit fit;
  if (text.empty() || w <= 0 || h <= 0) return fit;
  double yOffset = 0;
  g_object_unref(fitLayout(text, style, w, h, pxPerUnit, lang, fit, yOffset));
  return fit;
}

}  // namespace desktop

#include "desktop/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "desktop/TextLanguage.h"

namespace desktop {
namespace {

constexpr double kMinFontPx = 4;
// Lines are this many font sizes apart in every script (the fonts' own line boxes differ by half).
constexpr double kLineHeightEm = 1.3;
// Letters of every script are centred as if they reached at least a capital's height, so "no"
// and "No" share a baseline; taller ink (marks above, descenders) is centred as it is drawn.
constexpr double kCapHeightEm = 0.7;
// A short caption stays on one line unless that costs more than this share of its size.
constexpr double kOneLineKeeps = 0.8;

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

double alignShare(engine::TextAlign align) {
  return align == engine::TextAlign::Left ? 0 : align == engine::TextAlign::Right ? 1 : 0.5;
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

// The box a text may draw in: the style's inset (room for an icon in the same box) taken off.
struct Inner {
  double x, y, w, h;
};

Inner innerBox(const engine::TextStyle& style, int w, int h, double pxPerUnit) {
  const double inset = std::min(style.inset * pxPerUnit, std::max(0.0, w / 2.0 - 2));
  return Inner{inset, 0, std::max(1.0, w - 2 * inset), static_cast<double>(h)};
}

// The clear margin every box keeps around its ink, whatever the script, in proportion to the
// letters so a shrunk text keeps the same look.
double sideMargin(double px) {
  return std::max(2.0, 0.25 * px);
}
double topMargin(double px) {
  return std::max(2.0, 0.1 * px);
}

// One attempt: the layout at a font size and width, and whether what it draws fits.
struct Attempt {
  bool fits = false;
  int lines = 0;
  double needW = 0, needH = 0;
  double top = 0;  // of the centred band, from the layout's origin
};

}  // namespace

struct TextRasterizer::Placed {
  PangoLayout* layout = nullptr;
  TextFit fit;
  double x = 0, y = 0;  // where the layout's origin goes in the box
};

TextRasterizer::TextRasterizer() {
  fontMap_ = pango_cairo_font_map_new();
  context_ = pango_font_map_create_context(fontMap_);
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
  g_object_unref(fontMap_);
}

PangoFontDescription* TextRasterizer::font(const std::string& lang, bool bold) {
  const std::string key = lang + (bold ? "/b" : "/r");
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  PangoFontDescription* desc = pango_font_description_from_string(fontFamilies(lang).c_str());
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return fonts_.emplace(key, desc).first->second;
}

TextRasterizer::Placed TextRasterizer::place(const std::string& text,
                                             const engine::TextStyle& style, int w, int h,
                                             double pxPerUnit, const std::string& lang) {
  const Inner box = innerBox(style, w, h, pxPerUnit);
  PangoLayout* layout = pango_layout_new(context_);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  PangoFontDescription* desc = pango_font_description_copy_static(font(lang, style.bold));
  const auto runs = unbreakableRuns(text, lang);
  const int paragraphs = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));

  // Lays the text out at px in a width of layoutW and tells how it came out.
  auto attempt = [&](double px, double layoutW, bool wrap) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs,
                           pango_attr_language_new(pango_language_from_string(lang.c_str())));
    pango_attr_list_insert(attrs, pango_attr_line_height_new_absolute(
                                      static_cast<int>(px * kLineHeightEm * PANGO_SCALE)));
    for (const auto& [from, to] : runs) {
      PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
      keep->start_index = static_cast<guint>(from);
      keep->end_index = static_cast<guint>(to);
      pango_attr_list_insert(attrs, keep);
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    // A width makes pango align (flipping left and right for right-to-left paragraphs); a text
    // that must stay on one line shrinks until it does.
    pango_layout_set_width(layout, static_cast<int>(layoutW * PANGO_SCALE));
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
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    Attempt a;
    a.lines = pango_layout_get_line_count(layout);
    const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
    a.top = std::min<double>(ink.y, baseline - kCapHeightEm * px);
    const double bottom = std::max<double>(ink.y + ink.height, baseline);
    a.needH = bottom - a.top;
    const double left = std::min<double>(ink.x, logical.x);
    const double right = std::max<double>(ink.x + ink.width, logical.x + logical.width);
    a.needW = std::max<double>(right - left, logical.width);
    const bool linesOk = wrap ? breaksAreAllowed(layout, text) : a.lines <= paragraphs;
    a.fits = linesOk && a.needW <= layoutW + 0.5 && a.needH <= box.h - 2 * topMargin(px) + 0.5 &&
             left >= -1 && right <= layoutW + 1;
    return a;
  };

  // The largest size from the style's down at which the text fits, on one line per paragraph
  // or wrapped.
  auto attemptAt = [&](double px, bool wrap) {
    return attempt(px, std::max(1.0, box.w - 2 * sideMargin(px)), wrap);
  };
  auto largestFit = [&](bool wrap, double& px) {
    px = std::max(kMinFontPx, style.size * pxPerUnit);
    double tooBig = 0;
    Attempt a;
    for (int step = 0;; ++step) {
      a = attemptAt(px, wrap);
      if (a.fits || px <= kMinFontPx || step >= 40) break;
      tooBig = px;
      // Shrink in proportion to the overflow, but at least a little each time.
      const double roomW = box.w - 2 * sideMargin(px), roomH = box.h - 2 * topMargin(px);
      double ratio =
          std::min(a.needW > 0 ? roomW / a.needW : 1.0, a.needH > 0 ? roomH / a.needH : 1.0);
      ratio = std::clamp(ratio, 0.6, 0.94);
      px = std::max(kMinFontPx, px * ratio);
    }
    // A wrapped text loses or gains a line as it shrinks, so the step that first fits may have
    // jumped well below the largest size that does: close in on it.
    while (a.fits && tooBig > 0 && tooBig - px > 0.5) {
      const double mid = (px + tooBig) / 2;
      const Attempt m = attemptAt(mid, wrap);
      if (m.fits) {
        px = mid;
        a = m;
      } else {
        tooBig = mid;
      }
    }
    return a;
  };

  Placed placed;
  double px = 0;
  Attempt chosen = largestFit(false, px);
  bool wrap = false;
  if (style.wrap) {
    double wrappedPx = 0;
    const Attempt wrapped = largestFit(true, wrappedPx);
    if (wrapped.lines > chosen.lines && (!chosen.fits || px < kOneLineKeeps * wrappedPx)) {
      chosen = wrapped;
      px = wrappedPx;
      wrap = true;
    }
  }
  const double roomW = std::max(1.0, box.w - 2 * sideMargin(px));
  double layoutW = roomW;
  if (wrap && chosen.fits && chosen.lines > 1) {
    // Even lines: the narrowest width that keeps the same number of lines, so no word is left
    // alone on the last one.
    double lo = roomW / chosen.lines, hi = roomW;
    while (hi - lo > 1) {
      const double mid = (lo + hi) / 2;
      const Attempt a = attempt(px, mid, true);
      (a.fits && a.lines == chosen.lines ? hi : lo) = mid;
    }
    layoutW = hi;
  }
  chosen = attempt(px, layoutW, wrap);
  placed.fit.fontPx = px;
  placed.fit.shrunk = px < std::max(kMinFontPx, style.size * pxPerUnit);
  placed.fit.lines = chosen.lines;
  placed.fit.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
    const auto* line = static_cast<PangoLayoutLine*>(l->data);
    placed.fit.lineTexts.push_back(
        text.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length)));
  }
  placed.x = box.x + sideMargin(px) + (roomW - layoutW) * alignShare(style.align);
  placed.y = box.y + (box.h - chosen.needH) / 2 - chosen.top;
  placed.layout = layout;
  pango_font_description_free(desc);
  return placed;
}

Raster TextRasterizer::rasterize(const std::string& text, const engine::TextStyle& style, int w,
                                 int h, double pxPerUnit, const std::string& lang, TextFit* fit) {
  if (text.empty() || w <= 0 || h <= 0) return nullptr;
  const Placed placed = place(text, style, w, h, pxPerUnit, lang);
  Raster raster = newRaster(w, h);
  cairo_t* cr = cairo_create(raster.get());
  cairo_set_source_rgb(cr, ((style.color >> 16) & 0xff) / 255.0,
                       ((style.color >> 8) & 0xff) / 255.0, (style.color & 0xff) / 255.0);
  cairo_move_to(cr, placed.x, placed.y);
  pango_cairo_show_layout(cr, placed.layout);
  cairo_destroy(cr);
  g_object_unref(placed.layout);
  cairo_surface_flush(raster.get());
  if (fit != nullptr) *fit = placed.fit;
  return raster;
}

TextFit TextRasterizer::measure(const std::string& text, const engine::TextStyle& style, int w,
                                int h, double pxPerUnit, const std::string& lang) {
  if (text.empty() || w <= 0 || h <= 0) return TextFit{};
  const Placed placed = place(text, style, w, h, pxPerUnit, lang);
  g_object_unref(placed.layout);
  return placed.fit;
}

}  // namespace desktop

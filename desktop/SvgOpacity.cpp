#include "desktop/SvgOpacity.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace desktop {
namespace {

struct Attribute {
  std::string_view name, value;
  size_t begin = 0, end = 0;  // the whole ` name="value"` within the tag
};

// The attributes of a start tag's text (after its name); nullopt when it is not plain.
std::optional<std::vector<Attribute>> attributesOf(std::string_view tag, size_t from) {
  std::vector<Attribute> out;
  size_t i = from;
  for (;;) {
    const size_t begin = i;
    while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\n' || tag[i] == '\t' || tag[i] == '\r'))
      ++i;
    if (i >= tag.size() || tag[i] == '/' || tag[i] == '>') return out;
    const size_t nameStart = i;
    while (i < tag.size() && tag[i] != '=' && tag[i] != ' ' && tag[i] != '>') ++i;
    if (i >= tag.size() || tag[i] != '=' || i + 1 >= tag.size()) return std::nullopt;
    const std::string_view name = tag.substr(nameStart, i - nameStart);
    const char quote = tag[i + 1];
    if (quote != '"' && quote != '\'') return std::nullopt;
    const size_t close = tag.find(quote, i + 2);
    if (close == std::string_view::npos) return std::nullopt;
    out.push_back(Attribute{name, tag.substr(i + 2, close - i - 2), begin, close + 1});
    i = close + 1;
  }
}

const Attribute* find(const std::vector<Attribute>& attrs, std::string_view name) {
  for (const auto& a : attrs) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

std::optional<double> number(std::string_view v) {
  double d = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return d;
}

bool isShape(std::string_view name) {
  for (std::string_view s : {"rect", "path", "circle", "ellipse", "polygon", "polyline", "line"}) {
    if (name == s) return true;
  }
  return false;
}

// Elements whose content is drawn elsewhere (and inherits from there).
bool isDefinition(std::string_view name) {
  for (std::string_view s : {"defs", "symbol", "pattern", "clipPath", "mask", "marker"}) {
    if (name == s) return true;
  }
  return false;
}

// The shape's tag with its opacity folded into its one paint, or nullopt to keep it.
std::optional<std::string> folded(std::string_view tag, const std::vector<Attribute>& attrs,
                                  bool strokeInherited) {
  const Attribute* opacity = find(attrs, "opacity");
  if (opacity == nullptr) return std::nullopt;
  for (std::string_view blocker : {"style", "class", "filter", "mask", "clip-path", "marker-start",
                                   "marker-mid", "marker-end", "marker", "paint-order"}) {
    if (find(attrs, blocker) != nullptr) return std::nullopt;
  }
  const auto alpha = number(opacity->value);
  if (!alpha) return std::nullopt;
  const Attribute* stroke = find(attrs, "stroke");
  const Attribute* fill = find(attrs, "fill");
  const bool stroked = stroke != nullptr ? stroke->value != "none" : strokeInherited;
  std::string_view paint;
  if (!stroked && fill != nullptr && fill->value != "none") {
    paint = "fill-opacity";
  } else if (stroked && stroke != nullptr && fill != nullptr && fill->value == "none") {
    paint = "stroke-opacity";
  } else {
    return std::nullopt;
  }
  double value = *alpha;
  const Attribute* own = find(attrs, paint);
  if (own != nullptr) {
    const auto mine = number(own->value);
    if (!mine) return std::nullopt;
    value *= *mine;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  std::string replacement(" ");
  replacement.append(paint).append("=\"").append(text).append("\"");
  // The opacity gives way to the paint's own; edits from the end keep earlier offsets valid.
  std::string out(tag);
  if (own == nullptr) {
    out.replace(opacity->begin, opacity->end - opacity->begin, replacement);
  } else if (own->begin > opacity->begin) {
    out.replace(own->begin, own->end - own->begin, replacement);
    out.erase(opacity->begin, opacity->end - opacity->begin);
  } else {
    out.erase(opacity->begin, opacity->end - opacity->begin);
    out.replace(own->begin, own->end - own->begin, replacement);
  }
  return out;
}

}  // namespace

std::string foldShapeOpacity(std::string_view svg) {
  // A style sheet could give any shape a stroke or an opacity of its own: leave such art alone.
  if (svg.find("<style") != std::string_view::npos) return std::string(svg);
  std::string out;
  out.reserve(svg.size());
  std::vector<bool> strokes{false};  // whether the open groups give their shapes a stroke
  int definitions = 0;
  size_t copied = 0;
  for (size_t i = svg.find('<'); i != std::string_view::npos; i = svg.find('<', i + 1)) {
    if (svg.compare(i, 4, "<!--") == 0) {
      i = svg.find("-->", i);
      if (i == std::string_view::npos) break;
      continue;
    }
    const size_t close = svg.find('>', i);
    if (close == std::string_view::npos) break;
    const std::string_view tag = svg.substr(i, close - i + 1);
    if (tag.size() < 3 || tag[1] == '?' || tag[1] == '!') continue;
    const bool end = tag[1] == '/';
    size_t n = end ? 2 : 1;
    while (n < tag.size() && tag[n] != ' ' && tag[n] != '>' && tag[n] != '/' && tag[n] != '\n' &&
           tag[n] != '\t' && tag[n] != '\r')
      ++n;
    const std::string_view name = tag.substr(end ? 2 : 1, n - (end ? 2 : 1));
    const bool container = name == "g" || name == "svg" || name == "a" || name == "switch";
    if (end) {
      if (container && strokes.size() > 1) strokes.pop_back();
      if (isDefinition(name) && definitions > 0) --definitions;
      continue;
    }
    const bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
    const auto attrs = attributesOf(tag, n);
    if (container && !selfClosing) {
      bool stroked = strokes.back();
      if (!attrs || find(*attrs, "style") != nullptr || find(*attrs, "class") != nullptr) {
        stroked = true;  // unknown: treat as stroked, so nothing beneath is changed
      } else if (const Attribute* s = find(*attrs, "stroke")) {
        stroked = s->value != "none";
      }
      strokes.push_back(stroked);
    } else if (isDefinition(name) && !selfClosing) {
      ++definitions;
    } else if (attrs && definitions == 0 && isShape(name)) {
      if (auto changed = folded(tag, *attrs, strokes.back())) {
        out.append(svg.substr(copied, i - copied));
        out.append(*changed);
        copied = close + 1;
      }
    }
    i = close;
  }
  out.append(svg.substr(copied));
  return out;
}

bool drawsThroughLayers(std::string_view svg) {
  auto layered = [](std::string_view part) {
    for (std::string_view layer : {" opacity=", " filter=", " mask=", "<style"}) {
      if (part.find(layer) != std::string_view::npos) return true;
    }
    return false;
  };
  // What a pattern holds is drawn into its tile, layers and all, which every band draws
  // whole anyway: those layers are the tile's size, not the picture's.
  size_t from = 0;
  for (;;) {
    const size_t open = svg.find("<pattern", from);
    if (open == std::string_view::npos) return layered(svg.substr(from));
    const size_t tagEnd = svg.find('>', open);
    if (tagEnd == std::string_view::npos) return layered(svg.substr(from));
    if (layered(svg.substr(from, tagEnd + 1 - from))) return true;
    from = tagEnd + 1;
    if (svg[tagEnd - 1] == '/') continue;  // <pattern .../> holds nothing
    const size_t close = svg.find("</pattern>", from);
    if (close == std::string_view::npos) return layered(svg.substr(from));
    from = close;
  }
}

}  // namespace desktop

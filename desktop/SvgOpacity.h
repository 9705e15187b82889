// Art made cheaper to draw before librsvg sees it, with the same pixels: the opacity of a shape
// that has one paint becomes that paint's opacity.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// librsvg draws an element with `opacity` through a layer as large as the whole picture (33 MB
// for a full-stage picture at 4K, cleared and composited each time), while a fill or stroke
// opacity is drawn directly. For a shape with only a fill (no stroke, its own or inherited) or
// only a stroke (fill="none") the two give the same picture, so this rewrites those shapes.
// Anything else (groups, shapes in definitions, filters, masks, clips, markers, styles, a
// value that is not a plain number) is left as it is.
std::string foldShapeOpacity(std::string_view svg);

// Whether (folded) art still has something librsvg draws through a layer of the whole
// picture's size: an opacity, filter or mask left outside the patterns' tiles. Drawn in bands,
// each band would pay that layer in full.
bool drawsThroughLayers(std::string_view svg);

}  // namespace desktop

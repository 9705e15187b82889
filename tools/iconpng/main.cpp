// Renders the game's SVG icon as a square PNG: keyhole_iconpng ICON.svg SIZE OUT.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdlib>
#include <iostream>

// Loads the SVG, draws it on a square surface in memory and writes that as a PNG, returning 2 for
// bad arguments and 1 when loading, drawing or writing fails.
int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[2]) <= 0) {
    std::cerr << "usage: keyhole_iconpng ICON.svg SIZE OUT.png\n";
    return 2;
  }
  const int size = std::atoi(argv[2]);
  // Must start null: GLib fills it in only on failure.
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (svg == nullptr) {
    std::cerr << argv[1] << ": " << error->message << "\n";
    g_error_free(error);
    return 1;
  }
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(image);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  cairo_destroy(cr);
  int status = 0;
  // Failures from here on set status instead of returning, so the surface and the SVG handle are
  // released on every path.
  if (!drawn) {
    std::cerr << argv[1] << ": " << error->message << "\n";
    g_error_free(error);
    status = 1;
  } else if (cairo_surface_write_to_png(image, argv[3]) != CAIRO_STATUS_SUCCESS) {
    std::cerr << argv[3] << ": cannot write the PNG\n";
    status = 1;
  }
  cairo_surface_destroy(image);
  g_object_unref(svg);
  return status;
}

// Checks a PNG: desktop_png_check FILE WIDTH HEIGHT MIN_COLOURS (exit 0 when it holds).
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>

// Loads the image through cairo, gathers its distinct 32-bit pixel values in a set, then compares
// size and count with the arguments; a wrong number of arguments exits with 2, an unreadable file
// or a failed expectation with 1.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: desktop_png_check FILE WIDTH HEIGHT MIN_COLOURS\n";
    return 2;
  }
  cairo_surface_t* image = cairo_image_surface_create_from_png(argv[1]);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    std::cerr << argv[1] << ": not a readable PNG\n";
    return 1;
  }
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, in bytes, because cairo may pad a row beyond its w pixels; the
    // cast to whole pixels comes after that offset.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) colours.insert(row[x]);
  }
  // The pixel memory belongs to the surface, so the counting has to be finished before this.
  cairo_surface_destroy(image);
  const int wantW = std::atoi(argv[2]), wantH = std::atoi(argv[3]);
  const auto wantColours = static_cast<size_t>(std::atoi(argv[4]));
  if (w != wantW || h != wantH) {
    std::cerr << argv[1] << ": " << w << "x" << h << ", expected " << wantW << "x" << wantH << "\n";
    return 1;
  }
  if (colours.size() < wantColours) {
    std::cerr << argv[1] << ": only " << colours.size() << " colours, expected at least "
              << wantColours << " (a blank picture?)\n";
    return 1;
  }
  std::cout << argv[1] << ": " << w << "x" << h << ", " << colours.size() << " colours\n";
  return 0;
}

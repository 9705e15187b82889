/*
 * Finds SVG art by name in a folder and draws it with librsvg and cairo at any requested size. A
 * name is a file, optionally followed by '#' and an element's id. Whole rasters and bands of rows
 * both go through drawInto, which takes the parsed file from a cache that drops the least recently
 * used. Failures are cached too and reported once per key. The reports are locked and can be
 * shared between libraries, but the caches are not, so one library must not serve two threads at
 * once.
 */
#include "desktop/SvgLibrary.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "desktop/SvgOpacity.h"

namespace desktop {

// The key alone decides: a second message under the same key is dropped even if its text differs.
// The lock covers the stream as well as the set, so messages from several threads do not mix.
void ArtReports::once(const std::string& key, const std::string& message) {
  std::lock_guard lock(mutex_);
  if (said_.insert(key).second) err_ << "keyhole: " << message << "\n";
}

SvgLibrary::SvgLibrary(std::filesystem::path artDir, std::ostream& err)
    : SvgLibrary(std::move(artDir), std::make_shared<ArtReports>(err)) {}

SvgLibrary::SvgLibrary(std::filesystem::path artDir, std::shared_ptr<ArtReports> reports,
                       size_t documents)
    : artDir_(std::move(artDir)),
      reports_(std::move(reports)),
      keep_(std::max<size_t>(1, documents)) {}

SvgLibrary::~SvgLibrary() {
  for (auto& [name, doc] : documents_) {
    if (doc && doc->handle != nullptr) g_object_unref(doc->handle);
  }
}

// Makes room before a load: with keep_ at 3 and three documents loaded, the one with the smallest
// lastUse goes and the new one is again the third. Null entries, which stand for files that
// failed, are neither counted nor dropped.
void SvgLibrary::forgetOldest() {
  size_t loaded = 0;
  auto oldest = documents_.end();
  for (auto it = documents_.begin(); it != documents_.end(); ++it) {
    if (!it->second) continue;
    ++loaded;
    if (oldest == documents_.end() || it->second->lastUse < oldest->second->lastUse) oldest = it;
  }
  if (loaded < keep_ || oldest == documents_.end()) return;
  g_object_unref(oldest->second->handle);
  documents_.erase(oldest);
}

void SvgLibrary::reportOnce(const std::string& key, const std::string& message) {
  reports_->once(key, message);
}

// An empty file gives nullopt like a missing one, because streaming no characters sets the fail
// bit.
std::optional<std::string> SvgLibrary::text(const std::string& file) const {
  std::ifstream in(artDir_ / file, std::ios::binary);
  std::ostringstream bytes;
  if (!in || !(bytes << in.rdbuf())) return std::nullopt;
  return foldShapeOpacity(bytes.str());
}

// The answer is kept per file, so all elements of one file share it; a file that cannot be read
// counts as not layered.
bool SvgLibrary::layered(const std::string& art) {
  const std::string file = art.substr(0, art.find('#'));
  auto it = layered_.find(file);
  if (it == layered_.end()) {
    const auto svg = text(file);
    it = layered_.emplace(file, svg && drawsThroughLayers(*svg)).first;
  }
  return it->second;
}

// The pointer returned holds only until a later call loads another file, which may evict this
// document.
SvgLibrary::Document* SvgLibrary::document(const std::string& file) {
  ++uses_;
  auto it = documents_.find(file);
  if (it != documents_.end()) {
    if (it->second) it->second->lastUse = uses_;
    return it->second.get();
  }
  forgetOldest();
  std::unique_ptr<Document> doc;
  GError* error = nullptr;
  const auto path = (artDir_ / file).string();
  RsvgHandle* handle = nullptr;
  if (const auto svg = text(file)) {
    // The stream borrows the bytes of `svg` without copying them, so parsing has to finish inside
    // this block.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(svg->data(), static_cast<gssize>(svg->size()), nullptr);
    // A memory stream has no location; the base file lets librsvg resolve relative references.
    GFile* base = g_file_new_for_path(path.c_str());
    handle =
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(stream);
  }
  if (handle == nullptr) {
    std::error_code ec;
    // `error` is still null if text() failed before parsing, hence the "unknown".
    reportOnce(file,
               std::filesystem::exists(artDir_ / file, ec)
                   ? "art " + file + " cannot be read: " + (error ? error->message : "unknown")
                   : "art " + file + " is missing (looked in " + artDir_.string() + ")");
    if (error != nullptr) g_error_free(error);
  } else {
    doc = std::make_unique<Document>();
    doc->handle = handle;
    doc->lastUse = uses_;
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
      // No width and height: the view box gives the proportions.
      gboolean hasW = false, hasH = false, hasBox = false;
      RsvgLength lw, lh;
      RsvgRectangle box{0, 0, 0, 0};
      rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
      w = hasBox ? box.width : 0;
      h = hasBox ? box.height : 0;
    }
    // drawInto divides by these sizes, so a document without an area is never kept.
    if (w <= 0 || h <= 0) {
      reportOnce(file, "art " + path + " has no size (width and height, or a viewBox)");
      g_object_unref(handle);
      doc.reset();
    } else {
      doc->width = w;
      doc->height = h;
    }
  }
  // A null document is stored as well, so a failed file is not opened again.
  return documents_.emplace(file, std::move(doc)).first->second.get();
}

bool SvgLibrary::drawInto(cairo_t* cr, const std::string& art, double w, double h) {
  if (art.empty() || w <= 0 || h <= 0) return false;
  const auto hash = art.find('#');
  const std::string file = art.substr(0, hash);
  Document* doc = document(file);
  if (doc == nullptr) return false;
  const RsvgRectangle viewport{0, 0, doc->width, doc->height};
  GError* error = nullptr;
  cairo_save(cr);
  bool drawn = false;
  if (hash == std::string::npos) {
    cairo_scale(cr, w / doc->width, h / doc->height);
    drawn = rsvg_handle_render_document(doc->handle, cr, &viewport, &error);
  } else {
    // The id keeps its '#', the form librsvg expects.
    const std::string id = art.substr(hash);
    RsvgRectangle ink, logical;
    if (!rsvg_handle_has_sub(doc->handle, id.c_str())) {
      reportOnce(art, "art " + art + ": the file has no element " + id);
    } else if (rsvg_handle_get_geometry_for_layer(doc->handle, id.c_str(), &viewport, &ink,
                                                  &logical, &error) &&
               logical.width > 0 && logical.height > 0) {
      // The element's logical bounds (not its ink, which blur and bare lines distort) fill
      // the target.
      cairo_scale(cr, w / logical.width, h / logical.height);
      // Cairo applies this before the scale: for bounds from x = 10, 20 wide, and a target 100
      // wide, 10 lands on 0 and 30 on 100.
      cairo_translate(cr, -logical.x, -logical.y);
      drawn = rsvg_handle_render_layer(doc->handle, cr, id.c_str(), &viewport, &error);
    } else if (error == nullptr) {
      reportOnce(art, "art " + art + ": the element is empty");
    }
  }
  cairo_restore(cr);
  if (error != nullptr) {
    reportOnce(art, "art " + art + " cannot be drawn: " + error->message);
    g_error_free(error);
    return false;
  }
  return drawn;
}

Raster SvgLibrary::rasterize(const std::string& art, int w, int h) {
  if (art.empty() || w <= 0 || h <= 0) return nullptr;
  Raster raster = newRaster(w, h);
  cairo_t* cr = cairo_create(raster.get());
  const bool drawn = drawInto(cr, art, w, h);
  cairo_destroy(cr);
  if (!drawn) return nullptr;
  cairo_surface_flush(raster.get());
  return raster;
}

// `w` and `h` are the size of the whole picture, so each band is drawn at the same scale.
bool SvgLibrary::drawRows(cairo_surface_t* raster, const std::string& art, int w, int h, int y0,
                          int rows) {
  if (raster == nullptr || cairo_surface_status(raster) != CAIRO_STATUS_SUCCESS || rows <= 0 ||
      y0 < 0 || y0 + rows > h || cairo_image_surface_get_width(raster) != w ||
      cairo_image_surface_get_height(raster) != h)
    return false;
  const int stride = cairo_image_surface_get_stride(raster);
  unsigned char* data = cairo_image_surface_get_data(raster);
  // The band is a surface of its own over those rows: what lies outside it is not touched,
  // and whole-pixel offsets give the same pixels as one drawing of the whole.
  cairo_surface_t* band = cairo_image_surface_create_for_data(
      data + static_cast<std::ptrdiff_t>(y0) * stride, CAIRO_FORMAT_ARGB32, w, rows, stride);
  cairo_t* cr = cairo_create(band);
  // Picture row y0 falls on the band's first row: with y0 = 40 and 20 rows, rows 40 to 59 are
  // drawn.
  cairo_translate(cr, 0, -y0);
  const bool drawn = drawInto(cr, art, w, h);
  cairo_destroy(cr);
  cairo_surface_flush(band);
  cairo_surface_destroy(band);
  return drawn;
}

// Gives 0 when the size cannot be read, without throwing; an element's name gives the size of its
// whole file.
std::uint64_t SvgLibrary::fileBytes(const std::string& art) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(artDir_ / art.substr(0, art.find('#')), ec);
  return ec ? 0 : size;
}

}  // namespace desktop

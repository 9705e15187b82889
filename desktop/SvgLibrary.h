// The game's SVG art: documents loaded once, rasterised at any pixel size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "desktop/Raster.h"

typedef struct _RsvgHandle RsvgHandle;

namespace desktop {

// Where art problems are said: each once, however many libraries (threads) meet it.
class ArtReports {
 public:
  explicit ArtReports(std::ostream& err) : err_(err) {}
  void once(const std::string& key, const std::string& message);

 private:
  std::ostream& err_;
  std::mutex mutex_;
  std::set<std::string> said_;
};

class SvgLibrary {
 public:
  // `artDir` is the folder art names are relative to; problems are reported on `err`.
  SvgLibrary(std::filesystem::path artDir, std::ostream& err);
  // `documents` parsed documents are kept for the next size asked for, the least recently
  // used going first.
  SvgLibrary(std::filesystem::path artDir, std::shared_ptr<ArtReports> reports,
             size_t documents = 32);
  ~SvgLibrary();
  SvgLibrary(const SvgLibrary&) = delete;
  SvgLibrary& operator=(const SvgLibrary&) = delete;

  // Draws "file.svg" (the whole document) or "file.svg#id" (that element's logical bounds)
  // stretched to fill w x h pixels. Null when the art cannot be drawn; each missing file or
  // element is reported once.
  Raster rasterize(const std::string& art, int w, int h);
  // Draws rows y0 .. y0 + rows - 1 of the art rasterised at w x h into `raster` (w x h pixels),
  // leaving its other rows alone, so several threads can each draw their own rows of one
  // picture. The caller marks the surface dirty once all rows are drawn.
  bool drawRows(cairo_surface_t* raster, const std::string& art, int w, int h, int y0, int rows);
  // Whether the art's file draws through layers of the whole picture's size (see
  // drawsThroughLayers); such art is not worth cutting into bands.
  bool layered(const std::string& art);
  // The same, drawn into an existing context whose user space is the target's pixels.
  bool drawInto(cairo_t* cr, const std::string& art, double w, double h);
  // Size on disk of the art's file, 0 when missing (the weight of loading it).
  std::uint64_t fileBytes(const std::string& art);
  const std::shared_ptr<ArtReports>& reports() const {
    return reports_;
  }
  const std::filesystem::path& artDir() const {
    return artDir_;
  }

 private:
  struct Document {
    RsvgHandle* handle = nullptr;
    double width = 0, height = 0;
    std::uint64_t lastUse = 0;
  };
  Document* document(const std::string& file);
  // The file's text as librsvg gets it (shape opacity folded); nullopt if it cannot be read.
  std::optional<std::string> text(const std::string& file) const;
  void forgetOldest();
  void reportOnce(const std::string& key, const std::string& message);

  std::filesystem::path artDir_;
  std::shared_ptr<ArtReports> reports_;
  std::map<std::string, std::unique_ptr<Document>> documents_;  // null entry: failed to load
  std::uint64_t uses_ = 0;
  size_t keep_ = 32;
  std::map<std::string, bool> layered_;  // by file
};

}  // namespace desktop

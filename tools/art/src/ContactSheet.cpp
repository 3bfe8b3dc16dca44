/*
 * Lays out pictures in path order on pages of labelled thumbnails and writes each page as a PNG. A
 * thumbnail is read from the file under out named after the picture's path, so those files must be
 * written before the call, while the size in the label comes from the Picture record. A file that
 * cannot be loaded leaves its cell with just the checker and label, but a page that cannot be
 * written throws.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace art {

int WriteContactSheets(const std::vector<Picture>& pictures, const std::filesystem::path& out,
                       const std::filesystem::path& folder) {
  constexpr int kColumns = 8, kRows = 7, kCell = 200, kThumb = 168, kLabel = 26;
  std::filesystem::create_directories(folder);
  std::vector<const Picture*> sorted;
  for (const Picture& p : pictures) sorted.push_back(&p);
  std::sort(sorted.begin(), sorted.end(), [](const Picture* a, const Picture* b) { return a->path < b->path; });
  const int perPage = kColumns * kRows;
  // Rounds up: 57 pictures at 56 a page give (57 + 55) / 56 = 2 pages. An empty list gives 0 and
  // writes no sheet.
  const int pages = static_cast<int>((sorted.size() + perPage - 1) / perPage);
  for (int page = 0; page < pages; ++page) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, kRows * (kCell + kLabel));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.42, 0.40, 0.38);
    cairo_paint(cr);
    for (int i = 0; i < perPage; ++i) {
      const std::size_t index = static_cast<std::size_t>(page * perPage + i);
      if (index >= sorted.size()) break;
      const Picture& p = *sorted[index];
      const double x0 = (i % kColumns) * kCell, y0 = (i / kColumns) * (kCell + kLabel);
      // A checker shows where a picture is transparent.
      for (int cy = 0; cy < kThumb; cy += 12)
        for (int cx = 0; cx < kThumb; cx += 12) {
          const bool dark = ((cx + cy) / 12) % 2;
          cairo_set_source_rgb(cr, dark ? 0.55 : 0.62, dark ? 0.53 : 0.60, dark ? 0.5 : 0.57);
          cairo_rectangle(cr, x0 + 16 + cx, y0 + 8 + cy, 12, 12);
          cairo_fill(cr);
        }
      const std::string file = (out / (p.path + ".png")).string();
      cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
      if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        // The smaller ratio makes both sides fit: a 336x168 image gets min(0.5, 1) and becomes
        // 168x84, centred with 42 px above and below. Small images are enlarged.
        const double scale = std::min(kThumb / w, kThumb / h);
        cairo_save(cr);
        cairo_translate(cr, x0 + 16 + (kThumb - w * scale) / 2, y0 + 8 + (kThumb - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      // A failed load gives an error surface rather than null, so the release stands outside the
      // status test.
      cairo_surface_destroy(image);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, 10.5);
      // When split, the slash stays on the first line. A long label with no slash in its first 35
      // characters stays whole.
      const std::string label = p.path + "  " + std::to_string(p.width) + "x" + std::to_string(p.height);
      // Long paths go on two lines.
      const std::size_t split = label.size() > 34 ? label.rfind('/', 34) : std::string::npos;
      cairo_move_to(cr, x0 + 4, y0 + kThumb + 20);
      cairo_show_text(cr, split == std::string::npos ? label.c_str() : label.substr(0, split + 1).c_str());
      if (split != std::string::npos) {
        cairo_move_to(cr, x0 + 4, y0 + kThumb + 33);
        cairo_show_text(cr, label.substr(split + 1).c_str());
      }
    }
    cairo_destroy(cr);
    char name[32];
    std::snprintf(name, sizeof name, "sheet-%02d.png", page + 1);
    const std::string file = (folder / name).string();
    const cairo_status_t status = cairo_surface_write_to_png(sheet, file.c_str());
    // Released before the throw, so a failed write does not leak the surface.
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file);
  }
  return pages;
}

}  // namespace art

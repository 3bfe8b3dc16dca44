/*
 * Turns SVG pictures into PNG files on several threads and gathers a message for each one that
 * fails. Worker threads claim pictures through a shared atomic counter; each picture is then
 * parsed, drawn, checked for a visible pixel and written, with its slice JSON last. Expected
 * failures travel back as strings and standard exceptions are caught per picture, so one bad
 * picture does not stop the others. Files are built under a temporary name and take their final
 * name by a rename.
 */
#include "Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace art {
namespace {

// An empty string means success. Later steps run only while the message is still empty, so the
// first failure is the one reported.
std::string RasteriseOne(const Picture& p, const std::filesystem::path& out) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(p.svg.data()), p.svg.size(), &error);
  if (!handle) {
    std::string message = p.origin + ": \"" + p.path + "\": " + (error ? error->message : "cannot be parsed");
    if (error) g_error_free(error);
    return message;
  }
  // A new image surface starts fully transparent, which the scan for a visible pixel below depends
  // on.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(p.width), static_cast<double>(p.height)};
  std::string message;
  if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    message = p.origin + ": \"" + p.path + "\": " + (error ? error->message : "cannot be drawn");
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  g_object_unref(handle);
  // Pending drawing has to be flushed before the pixel memory is read directly.
  cairo_surface_flush(surface);
  if (message.empty()) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    bool visible = false;
    // ARGB32 is a native-endian 32-bit word, so on a little-endian machine alpha is byte 3. Rows
    // advance by the stride, which may include padding: with a stride of 40, pixel x 2, y 1 is
    // tested at 40 + 8 + 3 = 51.
    for (int y = 0; y < p.height && !visible; ++y)
      for (int x = 0; x < p.width; ++x)
        if (data[y * stride + x * 4 + 3] != 0) {
          visible = true;
          break;
        }
    if (!visible) message = p.origin + ": \"" + p.path + "\" draws nothing";
  }
  if (message.empty()) {
    const std::filesystem::path file = out / (p.path + ".png");
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (cairo_surface_write_to_png(surface, temporary.c_str()) != CAIRO_STATUS_SUCCESS) {
      message = p.origin + ": \"" + p.path + "\": cannot write " + temporary.string();
    } else {
      std::filesystem::rename(temporary, file);
    }
  }
  cairo_surface_destroy(surface);
  if (message.empty() && p.slice) {
    const Slice& s = *p.slice;
    WriteFileAtomically(out / (p.path + ".slice.json"), "{\"left\": " + std::to_string(s.left) +
                                                            ", \"right\": " + std::to_string(s.right) +
                                                            ", \"top\": " + std::to_string(s.top) +
                                                            ", \"bottom\": " + std::to_string(s.bottom) + "}\n");
  }
  return message;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The enclosing scope closes the stream, and so writes out its buffer, before the rename.
    std::ofstream o(temporary, std::ios::binary | std::ios::trunc);
    o << bytes;
    if (!o) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, file);
}

std::vector<std::string> RasteriseAll(const std::vector<Picture>& pictures, const std::filesystem::path& out,
                                      int jobs) {
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::vector<std::string> failures;
  // Font set-up (fontconfig, pango) happens on first use; do it on this thread before the others start.
  std::size_t warm = 0;
  while (warm < pictures.size() && pictures[warm].svg.find("<text") == std::string::npos) ++warm;
  // An exception that left a thread's function would end the whole program, so it becomes a
  // failure message here.
  auto one = [&](std::size_t i) {
    std::string message;
    try {
      message = RasteriseOne(pictures[i], out);
    } catch (const std::exception& e) {
      message = pictures[i].origin + ": \"" + pictures[i].path + "\": " + e.what();
    }
    if (!message.empty()) {
      std::lock_guard<std::mutex> guard(lock);
      failures.push_back(message);
    }
  };
  if (warm < pictures.size()) one(warm);
  auto rest = [&] {
    // The atomic post-increment gives an index to one thread only; the warm-up picture is already
    // done and is skipped.
    for (std::size_t i = next++; i < pictures.size(); i = next++)
      if (i != warm) one(i);
  };
  std::vector<std::thread> threads;
  // Counting starts at 1 because the calling thread works too: 4 jobs start three threads, and 0
  // or 1 start none.
  for (int t = 1; t < jobs; ++t) threads.emplace_back(rest);
  rest();
  for (std::thread& t : threads) t.join();
  // Messages are in order of completion, not in the order of the pictures.
  return failures;
}

}  // namespace art

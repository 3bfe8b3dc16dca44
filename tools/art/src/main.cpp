// The art step: composes every picture and skeleton of the game, rasterises the pictures with
// librsvg and writes them under the resource paths the game asks for.
#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "ContactSheet.h"
#include "Families.h"
#include "Raster.h"

namespace {

// Make's depfile syntax: spaces in paths are escaped.
std::string DepPath(const std::filesystem::path& p) {
  std::string out;
  for (char c : std::filesystem::absolute(p).lexically_normal().string()) {
    if (c == ' ') out += '\\';
    out += c;
  }
  return out;
}

// The art step keeps a list of what it wrote; a picture that is no longer made is removed, so a
// renamed path cannot leave a stale file that still resolves.
void RemoveStale(const std::filesystem::path& out, const art::ArtSet& set) {
  // Names are relative to the output folder and carry their extensions, exactly as the list stores
  // them, so old lines compare directly. A sliced picture counts as two files, its .png and its
  // .slice.json.
  std::set<std::string> now;
  for (const art::Picture& p : set.Pictures()) {
    now.insert(p.path + ".png");
    if (p.slice) now.insert(p.path + ".slice.json");
  }
  for (const art::SkeletonFile& s : set.Skeletons()) now.insert(s.path + ".json");
  const std::filesystem::path list = out / "art-files.txt";
  // On a first run there is no list, the stream fails to open and nothing is removed.
  std::ifstream before(list);
  for (std::string line; std::getline(before, line);)
    if (!line.empty() && !now.count(line)) {
      // The error code overload keeps a file that is already gone, or cannot be deleted, from
      // throwing and ending the run.
      std::error_code ec;
      std::filesystem::remove(out / line, ec);
    }
  std::string text;
  for (const std::string& f : now) text += f + "\n";
  // Replaced after the removals, so a run broken off before this point still finds the old names
  // next time.
  art::WriteFileAtomically(list, text);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's pictures and skeletons"};
  std::filesystem::path data, source, out, stamp, depfile, contact, svgDump;
  // hardware_concurrency may return 0 when the count is unknown; the outer max turns that into one
  // thread. Sixteen cores give 6.
  int jobs = static_cast<int>(std::max(1u, std::min(6u, std::thread::hardware_concurrency())));
  app.add_option("--data", data, "The tables folder (assets/JSON)")->required();
  app.add_option("--src", source, "The hand-written sources (assets-src/art)")->required();
  app.add_option("--out", out, "Where the pictures go (<build>/assets-generated)")->required();
  app.add_option("--stamp", stamp, "Written last, when everything succeeded");
  app.add_option("--depfile", depfile, "Lists every input read, for the build");
  app.add_option("--contact-sheet", contact, "Also writes the contact sheets into this folder");
  app.add_option("--svg", svgDump, "Also writes every composed SVG into this folder");
  app.add_option("--jobs", jobs, "Rasterising threads")->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  try {
    art::Tables tables = art::Tables::Load(data);
    art::ArtSet set;
    // Starts with the table files and is passed on to AddHandDrawn; its final content becomes the
    // depfile's inputs.
    std::vector<std::filesystem::path> read = tables.read;
    art::AddIcons(set, tables);
    art::AddInterface(set);
    art::AddCharacters(set, tables);
    art::AddStage(set, tables);
    art::AddFrames(set, tables);
    art::AddPages(set);
    art::AddHandDrawn(set, source, read);

    // Done before rasterising, so the SVG text is there to look at even when a picture then fails.
    if (!svgDump.empty())
      for (const art::Picture& p : set.Pictures()) art::WriteFileAtomically(svgDump / (p.path + ".svg"), p.svg);
    const std::vector<std::string> failures = art::RasteriseAll(set.Pictures(), out, jobs);
    // Every failure is printed before giving up. Returning here leaves the old file list, the
    // depfile and the stamp untouched.
    if (!failures.empty()) {
      for (const std::string& f : failures) std::cerr << "art: " << f << "\n";
      std::cerr << "art: " << failures.size() << " of " << set.Pictures().size() << " pictures failed\n";
      return 1;
    }
    for (const art::SkeletonFile& s : set.Skeletons())
      art::WriteFileAtomically(out / (s.path + ".json"), s.json.dump(1) + "\n");
    // Runs once the new pictures and skeletons are written, so a failed run deletes nothing.
    RemoveStale(out, set);
    if (!contact.empty()) {
      const int pages = art::WriteContactSheets(set.Pictures(), out, contact);
      std::cout << "art: " << pages << " contact sheets in " << contact.string() << "\n";
    }
    if (!depfile.empty()) {
      // The rule's target is the stamp, or the depfile itself when no stamp was asked for. Each
      // input follows on its own continued line.
      std::string text = DepPath(stamp.empty() ? depfile : stamp) + ":";
      for (const auto& f : read) text += " \\\n  " + DepPath(f);
      art::WriteFileAtomically(depfile, text + "\n");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "art: " << set.Pictures().size() << " pictures and " << set.Skeletons().size() << " skeletons in "
              << seconds << " s\n";
    // Has to stay the last write: an exception anywhere above skips it, so a build that watches
    // the stamp sees the step as not done.
    if (!stamp.empty()) art::WriteFileAtomically(stamp, std::to_string(set.Pictures().size()) + " pictures\n");
  } catch (const std::exception& e) {
    std::cerr << "art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

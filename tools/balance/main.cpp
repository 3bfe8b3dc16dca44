// balance_estimate: loads the shipped tables through the game's loaders and plays every fight of a
// run for each lead, difficulty and kit of picks with the game's rule code, many times with
// different random draws, and prints what it saw. An estimate from the rules, not a played run.
//
//   balance_estimate [--runs N] [--summary | --intervals] [--kit bare|sensible|strong] [--lead ID] [--difficulty D]
//                    [--language cn|en|trcn|jp] [ASSETS]
//
// --intervals prints, per lead, the mean game seconds between the lead's big attacks and between the
// monster's, over every fight of the run: a big attack comes once a whole poem has flown, so longer
// lines make it rarer.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FightEstimate.h"
#include "Kits.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"

namespace {

struct Options {
  std::filesystem::path assets = "assets";
  int runs = 40;
  bool summary = false;
  bool intervals = false;
  std::string language = "cn";
  std::vector<KitKind> kits = {KitKind::Bare, KitKind::Sensible, KitKind::Strong};
  std::vector<std::string> leads = {"NE0001-N", "ZHA0001-B", "BAI0003-B", "LIAN0001-D"};
  std::vector<int> difficulties = {0, 5, 10};
};

struct Row {
  double leadBigSeconds = 0, monBigSeconds = 0;  // totals over the runs
  int leadBig = 0, monBig = 0;
  double winRate = 0, seconds = 0, leadSingleDps = 0, leadBigDps = 0, monSingleDps = 0, monBigDps = 0;
  double heartLeftShare = 0, monsterHP = 0, heartMax = 0;
};

Row Estimate(const std::string& lead, int difficulty, int place, KitKind kind, int runs) {
  Row row;
  const Kit kit = KitFor(kind, lead, place);
  for (int i = 0; i < runs; ++i) {
    const auto seed = static_cast<std::uint32_t>(1000003u * static_cast<std::uint32_t>(i + 1) + 7919u * static_cast<std::uint32_t>(place) +
                                                 31u * static_cast<std::uint32_t>(difficulty));
    const FightResult r = EstimateFight(lead, difficulty, place, kit, seed);
    const double secs = r.ticks / 100.0;
    row.leadBigSeconds += secs;
    row.monBigSeconds += secs;
    row.leadBig += r.leadBigAttacks;
    row.monBig += r.monBigAttacks;
    row.winRate += r.won;
    row.seconds += secs;
    row.leadSingleDps += static_cast<double>(r.leadSingle) / secs;
    row.leadBigDps += static_cast<double>(r.leadBig) / secs;
    row.monSingleDps += static_cast<double>(r.monSingle) / secs;
    row.monBigDps += static_cast<double>(r.monBig) / secs;
    row.heartLeftShare += r.heartMax > 0 ? static_cast<double>(r.heartLeft) / r.heartMax : 0;
    row.monsterHP += r.monsterHP;
    row.heartMax += r.heartMax;
  }
  for (double* v : {&row.winRate, &row.seconds, &row.leadSingleDps, &row.leadBigDps, &row.monSingleDps, &row.monBigDps,
                    &row.heartLeftShare, &row.monsterHP, &row.heartMax})
    *v /= runs;
  return row;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--runs") {
      o.runs = std::atoi(next().c_str());
      if (o.runs < 1) return false;
    } else if (arg == "--intervals") {
      o.intervals = true;
    } else if (arg == "--language") {
      o.language = next();
      if (o.language != "cn" && o.language != "en" && o.language != "trcn" && o.language != "jp") return false;
    } else if (arg == "--summary") {
      o.summary = true;
    } else if (arg == "--kit") {
      const std::string k = next();
      if (k == "bare") o.kits = {KitKind::Bare};
      else if (k == "sensible") o.kits = {KitKind::Sensible};
      else if (k == "strong") o.kits = {KitKind::Strong};
      else return false;
    } else if (arg == "--lead") {
      o.leads = {next()};
    } else if (arg == "--difficulty") {
      o.difficulties = {std::atoi(next().c_str())};
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else {
      o.assets = arg;
    }
  }
  return true;
}

void PrintTable(const std::string& lead, int d, KitKind kind, const std::vector<Row>& rows) {
  std::printf("\n%s  difficulty %d  kit %s\n", lead.c_str(), d, KitName(kind));
  std::printf("fight  monHP  heart  leadDPS(single+big)    kill s  monDPS(single+big)   win%%  heart left\n");
  for (std::size_t p = 0; p < rows.size(); ++p) {
    const Row& r = rows[p];
    std::printf("%5zu %6.0f %6.0f %7.1f (%6.1f+%6.1f) %7.1f %6.1f (%5.1f+%5.1f) %5.0f%% %6.0f%%\n", p + 1, r.monsterHP, r.heartMax,
                r.leadSingleDps + r.leadBigDps, r.leadSingleDps, r.leadBigDps, r.seconds, r.monSingleDps + r.monBigDps,
                r.monSingleDps, r.monBigDps, 100 * r.winRate, 100 * r.heartLeftShare);
  }
}

void PrintIntervals(const std::string& lead, int d, KitKind kind, const std::string& language, const std::vector<Row>& rows) {
  double seconds = 0;
  int leadBig = 0, monBig = 0;
  for (const Row& r : rows) {
    seconds += r.leadBigSeconds;
    leadBig += r.leadBig;
    monBig += r.monBig;
  }
  std::printf("%-10s d%-2d %-8s %-4s  lead big attack every %6.1fs (%d)  monster big attack every %6.1fs (%d)\n", lead.c_str(), d,
              KitName(kind), language.c_str(), leadBig ? seconds / leadBig : 0.0, leadBig, monBig ? seconds / monBig : 0.0,
              monBig);
}

void PrintSummary(const std::string& lead, int d, KitKind kind, const std::vector<Row>& rows) {
  double runWin = 1;
  std::size_t worst = 0;
  for (std::size_t p = 0; p < rows.size(); ++p) {
    runWin *= rows[p].winRate;
    if (rows[p].winRate < rows[worst].winRate ||
        (rows[p].winRate == rows[worst].winRate && rows[p].heartLeftShare < rows[worst].heartLeftShare))
      worst = p;
  }
  std::printf("%-10s d%-2d %-8s  whole run %5.1f%%  worst fight %2zu: win %3.0f%% heart left %3.0f%% kill %5.1fs\n", lead.c_str(),
              d, KitName(kind), 100 * runWin, worst + 1, 100 * rows[worst].winRate, 100 * rows[worst].heartLeftShare,
              rows[worst].seconds);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::cerr << "usage: balance_estimate [--runs N] [--summary | --intervals] [--kit bare|sensible|strong] [--lead ID] "
                 "[--difficulty D] [--language cn|en|trcn|jp] [ASSETS]\n";
    return 2;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "balance-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "balance_estimate: cannot make a temporary per-user folder\n";
    return 2;
  }
  const std::filesystem::path user = pattern;
  engine::Log::InitForTests();
  int status = 0;
  {
    std::string error;
    // The language comes from the settings file, as in the game.
    std::filesystem::create_directories(user / _GameUtilTools::kDataFolder);
    std::ofstream(user / _GameUtilTools::kDataFolder / "gamedata.txt") << "{\"Languages\": \"" << o.language << "\"}";
    auto fs = engine::FileSystem::Mount({o.assets, user}, &error);
    if (!fs) {
      std::cerr << "balance_estimate: " << error << "\n";
      status = 2;
    } else {
      BaseData::InItData();
      if (!_GameUtilTools::LoadErrors().empty()) {
        for (const auto& e : _GameUtilTools::LoadErrors()) std::cerr << "balance_estimate: " << e << "\n";
        status = 1;
      } else {
        std::printf("Estimate from the rules over %d random draws per fight (not a played run).\n", o.runs);
        for (const std::string& lead : o.leads)
          for (int d : o.difficulties)
            for (KitKind kind : o.kits) {
              std::vector<Row> rows;
              for (int place = 0; place < 16; ++place) rows.push_back(Estimate(lead, d, place, kind, o.runs));
              if (o.intervals)
                PrintIntervals(lead, d, kind, o.language, rows);
              else
                o.summary ? PrintSummary(lead, d, kind, rows) : PrintTable(lead, d, kind, rows);
            }
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(user, ec);
  return status;
}

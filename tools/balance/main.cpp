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

#include <CLI/CLI.hpp>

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
#include "game/state/records/WarrBaseInfo.h"

namespace {

// The defaults cover the whole sweep: 4 leads, 3 difficulties and 3 kits over 16 fights with 40
// runs each make 23040 fights. The command line narrows the lists.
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

// Estimate adds up all fields and then divides only those from winRate on. The first three stay
// totals, because PrintIntervals needs sums over all fights to form its ratio.
struct Row {
  double fightSeconds = 0;  // totals over the runs
  int leadBig = 0, monBig = 0;
  double winRate = 0, seconds = 0, leadSingleDps = 0, leadBigDps = 0, monSingleDps = 0, monBigDps = 0;
  double heartLeftShare = 0, monsterHP = 0, heartMax = 0;
};

Row Estimate(const std::string& lead, int difficulty, int place, KitKind kind, int runs) {
  Row row;
  const Kit kit = KitFor(kind, lead, place);
  for (int i = 0; i < runs; ++i) {
    // The seed depends on the run, place and difficulty but not on the lead or kit, so kits are
    // compared on the same set of seeds. Run 0 at place 2 and difficulty 5 gives 1000003 + 15838 +
    // 155 = 1015996. The arithmetic is unsigned, so large run numbers wrap around without harm.
    const auto seed = static_cast<std::uint32_t>(1000003u * static_cast<std::uint32_t>(i + 1) +
                                                 7919u * static_cast<std::uint32_t>(place) +
                                                 31u * static_cast<std::uint32_t>(difficulty));
    const FightResult r = EstimateFight(lead, difficulty, place, kit, seed);
    // A fight reports at least one tick, so the divisions below never meet a zero.
    const double secs = r.ticks / 100.0;
    row.fightSeconds += secs;
    row.leadBig += r.leadBigAttacks;
    row.monBig += r.monBigAttacks;
    row.winRate += r.won;
    row.seconds += secs;
    // Damage rates are averaged per fight, not pooled. 100 damage in 10 seconds and 100 in 40
    // seconds give (10 + 2.5) / 2 = 6.25, where pooling would give 4.
    row.leadSingleDps += static_cast<double>(r.leadSingle) / secs;
    row.leadBigDps += static_cast<double>(r.leadBig) / secs;
    row.monSingleDps += static_cast<double>(r.monSingle) / secs;
    row.monBigDps += static_cast<double>(r.monBig) / secs;
    row.heartLeftShare += r.heartMax > 0 ? static_cast<double>(r.heartLeft) / r.heartMax : 0;
    row.monsterHP += r.monsterHP;
    row.heartMax += r.heartMax;
  }
  // The command line keeps runs at 1 or more, so this cannot divide by zero. A new averaged field
  // must be added to this list, or it stays a sum.
  for (double* v : {&row.winRate, &row.seconds, &row.leadSingleDps, &row.leadBigDps, &row.monSingleDps, &row.monBigDps,
                    &row.heartLeftShare, &row.monsterHP, &row.heartMax})
    *v /= runs;
  return row;
}

// A lead must be a lead-role card of the warrior table as loaded; empty when every chosen one is.
std::string UnknownLead(const std::vector<std::string>& leads) {
  // Returns the first id that has no row, a null row or another role. The tables must already be
  // loaded, or every id would look unknown.
  for (const std::string& lead : leads) {
    auto* row = BaseData::WarrModelBaseDic.Find(lead);
    if (!row || !*row || (*row)->RoleType != WarrRoleEnum::dpser) return lead;
  }
  return {};
}

// Fights are printed from 1 although places count from 0. The kill column is the mean length of
// all runs, lost ones included.
void PrintTable(const std::string& lead, int d, KitKind kind, const std::vector<Row>& rows) {
  std::printf("\n%s  difficulty %d  kit %s\n", lead.c_str(), d, KitName(kind));
  std::printf("fight  monHP  heart  leadDPS(single+big)    kill s  monDPS(single+big)   win%%  heart left\n");
  for (std::size_t p = 0; p < rows.size(); ++p) {
    const Row& r = rows[p];
    std::printf("%5zu %6.0f %6.0f %7.1f (%6.1f+%6.1f) %7.1f %6.1f (%5.1f+%5.1f) %5.0f%% %6.0f%%\n", p + 1, r.monsterHP,
                r.heartMax, r.leadSingleDps + r.leadBigDps, r.leadSingleDps, r.leadBigDps, r.seconds,
                r.monSingleDps + r.monBigDps, r.monSingleDps, r.monBigDps, 100 * r.winRate, 100 * r.heartLeftShare);
  }
}

void PrintIntervals(const std::string& lead, int d, KitKind kind, const std::string& language,
                    const std::vector<Row>& rows) {
  double seconds = 0;
  int leadBig = 0, monBig = 0;
  for (const Row& r : rows) {
    // Pools all fights of the run before dividing, so long fights weigh more: 480 seconds with 60
    // big attacks print as 8.0. With no big attack at all the interval prints as 0.0, and the
    // count in brackets tells the two cases apart.
    seconds += r.fightSeconds;
    leadBig += r.leadBig;
    monBig += r.monBig;
  }
  std::printf("%-10s d%-2d %-8s %-4s  lead big attack every %6.1fs (%d)  monster big attack every %6.1fs (%d)\n",
              lead.c_str(), d, KitName(kind), language.c_str(), leadBig ? seconds / leadBig : 0.0, leadBig,
              monBig ? seconds / monBig : 0.0, monBig);
}

// The chance of a whole run is the product of the win rates, which treats fights as independent:
// two fights at 50% give 25%, and a single fight never won gives 0. The worst fight has the lowest
// win rate, with ties going to the one with less heart left, then to the earlier one. rows must
// not be empty.
void PrintSummary(const std::string& lead, int d, KitKind kind, const std::vector<Row>& rows) {
  double runWin = 1;
  std::size_t worst = 0;
  for (std::size_t p = 0; p < rows.size(); ++p) {
    runWin *= rows[p].winRate;
    if (rows[p].winRate < rows[worst].winRate ||
        (rows[p].winRate == rows[worst].winRate && rows[p].heartLeftShare < rows[worst].heartLeftShare))
      worst = p;
  }
  std::printf("%-10s d%-2d %-8s  whole run %5.1f%%  worst fight %2zu: win %3.0f%% heart left %3.0f%% kill %5.1fs\n",
              lead.c_str(), d, KitName(kind), 100 * runWin, worst + 1, 100 * rows[worst].winRate,
              100 * rows[worst].heartLeftShare, rows[worst].seconds);
}

}  // namespace

// Exits with 0 on success, 1 when the tables load with errors, and 2 for wrong arguments, a
// temporary folder that cannot be made or a failed mount.
int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Estimates every fight of a run from the game's rules over the shipped tables.", "balance_estimate"};
  app.add_option("--runs", o.runs, "Random draws per fight")->check(CLI::Range(1, 1000000));
  app.add_flag("--summary", o.summary, "One line per lead, difficulty and kit");
  app.add_flag("--intervals", o.intervals, "Seconds between big attacks, per lead, difficulty and kit");
  app.add_option("--language", o.language, "The tables of this language")
      ->check(CLI::IsMember({"cn", "en", "trcn", "jp"}));
  std::string kit;
  app.add_option("--kit", kit, "Only this kit of picks")->check(CLI::IsMember({"bare", "sensible", "strong"}));
  std::string lead;
  app.add_option("--lead", lead, "Only this lead (a lead card's uniqueID in the warrior table)");
  int difficulty = 0;
  auto* difficultyOption = app.add_option("--difficulty", difficulty, "Only this difficulty")->check(CLI::Range(0, 10));
  app.add_option("ASSETS", o.assets, "The packaged assets folder")->check(CLI::ExistingDirectory);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit prints the help or error text itself and returns 0 for a help request.
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;  // --help is no misuse
  }
  if (kit == "bare") o.kits = {KitKind::Bare};
  if (kit == "sensible") o.kits = {KitKind::Sensible};
  if (kit == "strong") o.kits = {KitKind::Strong};
  if (!lead.empty()) o.leads = {lead};
  // Asks whether the option was given, not for its value, because 0 is a valid difficulty as well
  // as the variable's starting value.
  if (difficultyOption->count() > 0) o.difficulties = {difficulty};

  std::string pattern = (std::filesystem::temp_directory_path() / "balance-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
  // this call succeeds.
  if (!mkdtemp(pattern.data())) {
    std::cerr << "balance_estimate: cannot make a temporary per-user folder\n";
    return 2;
  }
  const std::filesystem::path user = pattern;
  engine::Log::InitForTests();
  int status = 0;
  {
    // This block ends before the temporary folder is removed, so the mounted file system is
    // released first.
    std::string error;
    // The language comes from the settings file, as in the game.
    std::filesystem::create_directories(user / _GameUtilTools::kDataFolder);
    // Must be written before InItData runs, which loads the tables. The option accepts only four
    // plain words, so the value needs no JSON escaping.
    std::ofstream(user / _GameUtilTools::kDataFolder / "gamedata.txt") << "{\"Languages\": \"" << o.language << "\"}";
    auto fs = engine::FileSystem::Mount({o.assets, user}, &error);
    if (!fs) {
      std::cerr << "balance_estimate: " << error << "\n";
      status = 2;
    } else {
      BaseData::InItData();
      const std::string unknownLead = UnknownLead(o.leads);
      // Load errors are reported ahead of an unknown lead, since a table that failed to load could
      // make a good id look unknown.
      if (!_GameUtilTools::LoadErrors().empty()) {
        for (const auto& e : _GameUtilTools::LoadErrors()) std::cerr << "balance_estimate: " << e << "\n";
        status = 1;
      } else if (!unknownLead.empty()) {
        std::cerr << "--lead: \"" << unknownLead << "\" is no lead card (a dpser row) of the warrior table\n"
                  << "Run with --help for more information.\n";
        status = 2;
      } else {
        std::printf("Estimate from the rules over %d random draws per fight (not a played run).\n", o.runs);
        for (const std::string& lead : o.leads)
          for (int d : o.difficulties)
            for (KitKind kind : o.kits) {
              std::vector<Row> rows;
              // Places 0 to 15 in order, so a row's index is its place, as the print functions
              // expect.
              for (int place = 0; place < 16; ++place) rows.push_back(Estimate(lead, d, place, kind, o.runs));
              // --intervals takes precedence when --summary is given as well.
              if (o.intervals) PrintIntervals(lead, d, kind, o.language, rows);
              else o.summary ? PrintSummary(lead, d, kind, rows) : PrintTable(lead, d, kind, rows);
            }
      }
    }
  }
  // With an error code, remove_all does not throw on a file system error, so a failed cleanup
  // leaves the exit status as it was.
  std::error_code ec;
  std::filesystem::remove_all(user, ec);
  return status;
}

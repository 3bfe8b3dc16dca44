/*
 * Runs the data check for one language and gathers the findings into a report. CheckGameData
 * checks the raw files, then sets GameLanguages and runs the loaders, then checks the loaded
 * tables. The three stages write to one ProblemList and catch exceptions separately, so a failure
 * in one does not keep the next from running. The report types turn problems into text and search
 * that text.
 */
#include "game/data/check/DataCheck.h"

#include <exception>

#include "game/data/GameUtilTools.h"
#include "game/data/check/ProblemList.h"
#include "game/state/BaseData.h"

// Empty parts are left out: file a.json with row x and no key gives a.json: row "x": message.
std::string DataProblem::Text() const {
  std::string text = file;
  if (!row.empty()) text += ": row \"" + row + "\"";
  if (!key.empty()) text += ": key \"" + key + "\"";
  return text + ": " + message;
}

std::string DataCheckReport::Text() const {
  std::string text;
  for (const DataProblem& p : problems) text += "[" + language + "] " + p.Text() + "\n";
  return text;
}

// The pieces must all occur in the text of one problem, in whatever order; pieces spread over two
// problems do not count. An empty list matches as soon as there is one problem.
bool DataCheckReport::Has(const std::vector<std::string>& pieces) const {
  for (const DataProblem& p : problems) {
    const std::string text = p.Text();
    bool all = true;
    for (const std::string& piece : pieces) all = all && text.find(piece) != std::string::npos;
    if (all) return true;
  }
  return false;
}

const std::vector<std::string>& CheckedLanguages() {
  static const std::vector<std::string> languages{"cn", "en", "trcn", "jp"};
  return languages;
}

namespace {

// The load function takes no path, so file is only the label for a failed load, and the pair has
// to be kept in step by hand.
struct Loader {
  const char* file;
  void (*load)();
};

// The game's loaders in the order InItData runs them.
const std::vector<Loader>& Loaders() {
  static const std::vector<Loader> loaders{
      {"languageText.json", &_GameUtilTools::Load_GameLanguagesJSON},
      {"RoundMonster3.json", &_GameUtilTools::Load_Monster2},
      {"baike.json", &_GameUtilTools::Load_BaikeItem},
      {"song.json", &_GameUtilTools::Load_SongItem},
      {"base/groudlevel.json", &_GameUtilTools::Load_GroudLevel},
      {"effectSkill.json", &_GameUtilTools::Load_EffectSkill},
      {"corePart.json", &_GameUtilTools::Load_CoreEffect},
      {"gamebuff.json", &_GameUtilTools::Load_GameBuff},
      {"operalist.json", &_GameUtilTools::Load_GameOpera},
      {"NeItem.json", &_GameUtilTools::Load_GameNeEquieItem},
      {"ChorusBlockingItem.json", &_GameUtilTools::Load_ChorusBlocking},
      {"GameCapable.json", &_GameUtilTools::Load_CapableItem},
      {"MonsterAbility.json", &_GameUtilTools::Load_MonsterAbility},
      {"warr2.json", &_GameUtilTools::Load_Warr},
      {"base/basedata.json", &_GameUtilTools::Load_BaseData},
  };
  return loaders;
}

}  // namespace

DataCheckReport CheckGameData(const std::string& language) {
  ProblemList out;
  // A check that stops on a file it did not foresee still reports it, and the other checks run.
  try {
    CheckRawTables(out);
  } catch (const std::exception& e) {
    out.Add("", "", "", std::string("the file checks stopped: ") + e.what());
  }
  // Saved here and put back only after the table checks. Just the language code is restored;
  // nothing here loads the tables again for the previous language.
  const std::string previous = BaseData::GameLanguages;
  BaseData::GameLanguages = language;
  // The try sits inside the loop, so a failing loader adds one problem and the next loader still
  // runs.
  for (const Loader& loader : Loaders()) {
    try {
      loader.load();
    } catch (const std::exception& e) {
      // The loader's message names the real file, row and key.
      out.Add(loader.file, "", "", std::string("the game cannot load it: ") + e.what());
    }
  }
  try {
    CheckLoadedTables(language, out);
  } catch (const std::exception& e) {
    out.Add("", "", "", std::string("the table checks stopped: ") + e.what());
  }
  BaseData::GameLanguages = previous;
  return {language, std::move(out.Problems())};
}

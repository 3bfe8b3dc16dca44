#include "BotRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "BotChoices.h"
#include "BotInvariants.h"
#include "BotUi.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace bot {

std::string_view StrategyName(Strategy strategy) { return strategy == Strategy::Random ? "random" : "sensible"; }

std::optional<Strategy> ParseStrategy(std::string_view name) {
  if (name == "random") return Strategy::Random;
  if (name == "sensible") return Strategy::Sensible;
  return std::nullopt;
}

namespace {

constexpr int kSettleFrames = 10;  // after a click, for the page to show what it did
constexpr int kFightChunk = 30;    // frames between looks at a running fight

// Plays one run; every step ends with the invariants checked.
class RunPlayer {
 public:
  explicit RunPlayer(const RunOptions& options)
      : options_(options), game_(HarnessOptions(options.seed)), rng_(options.seed * 2654435761u + 1) {
    result_.seed = options.seed;
    result_.strategy = options.strategy;
    watch_.playerDir = game_.PlayerDir();
    watch_.finishedRunsAtStart = SavedFinishedRuns(watch_.playerDir);
  }

  RunResult Play() {
    try {
      if (Title() && Battle()) {
      }
    } catch (const std::exception& e) {
      Fail(fmt::format("exception: {}", e.what()));
    }
    result_.kills = BaseData::MonsterKillNum;
    return result_;
  }

 private:
  static GameHarness::Options HarnessOptions(std::uint32_t seed) {
    GameHarness::Options o;
    o.seed = seed;
    return o;
  }

  void Trace(const std::string& line) {
    if (options_.trace)
      std::fprintf(stderr, "[bot %u f%ld k%d] %s\n", options_.seed, result_.frames, BaseData::MonsterKillNum,
                   line.c_str());
  }
  void Fail(const std::string& what) {
    result_.violations.push_back(fmt::format("fight {}: {}", BaseData::MonsterKillNum + 1, what));
    Trace("VIOLATION " + what);
  }

  // A fault the run can get past as a player would: recorded once, and play goes on.
  void Finding(const std::string& what) {
    if (findings_.insert(what).second) Fail(what);
  }

  void Step(int frames) {
    game_.Step(frames);
    result_.frames += frames;
  }
  bool Click(const Clickable& c) {
    Trace("click " + c.path);
    const bool reached = ClickNode(game_, *c.node);
    result_.frames += 1;
    return reached;
  }
  // Clicks the node at the path when it can be clicked now.
  bool ClickPath(const std::string& path) {
    for (const auto& c : ClickableButtons(game_.World()))
      if (c.path == path) {
        Click(c);
        return true;
      }
    return false;
  }
  std::optional<Clickable> Find(const std::vector<Clickable>& list, std::string_view name) {
    for (const auto& c : list)
      if (c.name == name) return c;
    return std::nullopt;
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  bool Stopping() const { return options_.maxFights > 0 && result_.fightsEnded >= options_.maxFights; }

  // Checks every invariant; false when one broke (the run stops there).
  bool Check() {
    auto* win = WinPage();
    const bool paid = win && game_.ViewVisible("GamePlay", "WinLoseBox") && win->Getrew && win->iswin;
    const auto broken = CheckRun(game_.World(), watch_, paid);
    for (auto& v : broken) Fail(v);
    return broken.empty();
  }

  WinloseBoxControll* WinPage() {
    engine::Node* n = NodeAt(game_.World(), "Pages/WinLoseBox");
    return n ? n->GetComponent<WinloseBoxControll>() : nullptr;
  }

  // The title's start, then the opening story read or skipped, into the battle scene.
  bool Title() {
    game_.LoadScene("startRoud");
    Step(30);
    if (!ClickPath("Canvas/StartPage/Menu/StartBtn")) {
      Fail("the title's start button cannot be clicked");
      return false;
    }
    const bool skip = Chance(0.5);
    for (int frames = 0; game_.SceneBuildIndex() != 1; frames += kSettleFrames) {
      if (frames > kPageFrameLimit) {
        Fail("the opening story did not lead to the battle");
        return false;
      }
      Step(kSettleFrames);
      if (!ClickPath(skip ? "Canvas/GameStoryView/SkipBtn" : "Canvas/GameStoryView/NextBtn")) continue;
    }
    Step(30);
    return Check();
  }

  // Names of the page views showing; empty in a running fight.
  std::vector<std::string> PageViews() {
    std::vector<std::string> out;
    for (const auto& name : VisibleViews(game_.World()))
      if (name != "BattleBase" && name != "MainBase") out.push_back(name);
    return out;
  }

  bool Battle() {
    int pageFrames = 0, fightFrames = 0;
    PageMemory memory;
    std::vector<std::string> lastPages;
    int killsSeen = BaseData::MonsterKillNum;
    bool loseSeen = false;
    while (true) {
      if (BaseData::MonsterKillNum > killsSeen) {
        killsSeen = BaseData::MonsterKillNum;
        ++result_.fightsEnded;
        Trace(fmt::format("won fight {}", killsSeen));
        if (killsSeen < run_choices::kRunLength && Stopping()) return true;
      }
      // The end box after the last win: its payment checked, then back to the title.
      if (Shown(game_.World(), "Pages/WinLoseBox/EndBox") && game_.ViewVisible("GamePlay", "WinLoseBox")) {
        Step(20);
        if (!Check()) return false;
        result_.won = true;
        if (ClickPath("Pages/WinLoseBox/EndBox/WinAllBtn")) Step(60);
        return Check();
      }
      const bool losing =
          Shown(game_.World(), "Pages/WinLoseBox/LoseBox") && game_.ViewVisible("GamePlay", "WinLoseBox");
      // A page opened during the fight (the support choice) may stand over the lose box: a player
      // answers it first, then chooses on the lose box.
      const bool loseBoxCovered =
          losing &&
          WhyNotClickable(game_.World(), "Pages/WinLoseBox/LoseBox/LoseContinueBtn").starts_with("covered by ");
      if (losing && !loseSeen && !loseBoxCovered) {
        loseSeen = true;
        ++result_.fightsEnded;
        Trace("lost");
        if (Stopping()) return true;
        Step(20);
        if (!LoseChoice()) return false;
        continue;
      }
      if (!losing) loseSeen = false;

      const auto pages = PageViews();
      if (pages != lastPages) {
        Trace("pages: " + fmt::format("{}", fmt::join(pages, ", ")));
        lastPages = pages;
        pageFrames = 0;
        // The pages of one win (or of the run start) count as one visit: sub-pages come and go.
        if (pages.empty()) memory = {};
      }
      if (!pages.empty()) {
        // A page opened from a pause or a slower speed ends that choice once it closes.
        slowFrames_ = std::min(slowFrames_, 1);
        // Pages opened from a running fight (the core page while paused, the guide) do not end it.
        if (std::find(pages.begin(), pages.end(), "WinLoseBox") != pages.end()) fightFrames = 0;
        if (SetDifficulty()) continue;
        if (pageFrames > kPageFrameLimit) {
          Fail(fmt::format("page {} did not answer within {} frames", fmt::join(pages, "+"), kPageFrameLimit));
          return false;
        }
        auto choices = ClickableButtons(game_.World(), "Pages");
        if (loseBoxCovered)
          std::erase_if(choices, [](const Clickable& c) { return c.path.starts_with("Pages/WinLoseBox/"); });
        if (options_.trace && memory.clicks == 0) {
          std::string names;
          for (const auto& c : choices) names += " " + c.path;
          Trace("can click:" + names);
        }
        if (choices.empty()) {
          Step(kSettleFrames);
          pageFrames += kSettleFrames;
        } else {
          const Clickable pick = ChoosePageClick(options_.strategy, choices, memory, rng_);
          ++memory.clicks;
          memory.clicked.insert(pick.path);
          Click(pick);
          Step(kSettleFrames);
          pageFrames += kSettleFrames + 1;
        }
      } else {
        if (fightFrames > kFightFrameLimit) {
          int monsterHp = -1;
          if (const auto* first = BaseData::MonsterInstDic.First(); first && first->second)
            monsterHp = first->second->MonNowHP;
          Fail(
              fmt::format("the fight did not end within {} frames (state {}, heart {}, monster HP {}, paused {}, "
                          "speed {})",
                          kFightFrameLimit, EnumToString(BaseData::GroudState), BaseData::MidHeartNowNum, monsterHp,
                          BaseData::_TimeIsPause, Speed()));
          return false;
        }
        if (result_.difficulty < 0 && BaseData::GameDpsWarrInfo) {
          result_.difficulty = BaseData::ChooseGameDifficulty;
          result_.lead = BaseData::GameDpsWarrInfo->uniqueID;
          Trace(fmt::format("run: difficulty {}, lead {}", result_.difficulty, result_.lead));
        }
        fightFrames += FightStep();
      }
      if (!Check()) return false;
    }
  }

  bool LoseChoice() {
    const bool offered = Shown(game_.World(), "Pages/WinLoseBox/LoseBox/BackBeforeBtn");
    const bool undo = offered && result_.undos < kMaxUndos && (options_.strategy == Strategy::Sensible || Chance(0.5));
    if (undo) {
      watch_.undo = ExpectUndo();
      if (!ClickPath("Pages/WinLoseBox/LoseBox/BackBeforeBtn")) {
        watch_.undo.reset();
        Fail("the undo button is shown but cannot be clicked (" +
             WhyNotClickable(game_.World(), "Pages/WinLoseBox/LoseBox/BackBeforeBtn") + ")");
        return false;
      }
      ++result_.undos;
      return Check();
    }
    result_.lost = true;
    // Back to the title, the run over.
    if (ClickPath("Pages/WinLoseBox/LoseBox/LoseContinueBtn")) Step(60);
    Check();
    return false;
  }

  // The run-start choice's difficulty, once, at random from 0 to 10 for either strategy (the win
  // rates are read by difficulty). True when it clicked.
  bool SetDifficulty() {
    if (difficultySet_ || !Shown(game_.World(), "Pages/FirstWarrChooseView/FirstWarriorBox/FirstGuideMsg/UPDiffBtn"))
      return false;
    difficultySet_ = true;
    const int want = Below(run_choices::kMaxDifficulty + 1);
    for (int i = 0; i < want; ++i)
      if (!ClickPath("Pages/FirstWarrChooseView/FirstWarriorBox/FirstGuideMsg/UPDiffBtn")) {
        Fail("the difficulty cannot be raised on the run-start page");
        break;
      }
    return true;
  }

  float Speed() {
    auto* clock = GameTimeController::Instance();
    return clock ? clock->TimeSpeed : 0;
  }
  // Back to x3, unpaused, with the menu closed.
  void Resume() {
    if (Shown(game_.World(), "GameBaseUI/MenuBox")) ClickPath("GameBaseUI/MenuBox/ResumeBtn");
    if (BaseData::_TimeIsPause && Shown(game_.World(), "GameBaseUI/ContinueBtn")) ClickPath("GameBaseUI/ContinueBtn");
    for (int i = 0; i < 3 && Speed() != 300; ++i)
      if (!ClickPath("GameBaseUI/SpeedBtn")) break;
  }

  // The in-fight guide: its panel stepped through to the end, after which the fight stands paused
  // until continued.
  engine::Node* GuidePanel() {
    if (engine::Node* main = game_.World().Find("MainControll"))
      if (auto* view = main->GetComponent<BallGroudBaseView>()) return view->GuideMainBox.Get();
    return nullptr;
  }
  bool GuidePanelShown() {
    engine::Node* panel = GuidePanel();
    return panel && panel->ActiveInHierarchy();
  }
  void ReadGuide() {
    Step(kSettleFrames);
    engine::Node* panel = GuidePanel();
    for (int i = 0; i < 10 && panel && panel->ActiveInHierarchy(); ++i) {
      bool clicked = false;
      for (const auto& c : ClickableButtons(game_.World()))
        if (c.node->Parent() == panel && c.name == "NextBtn") {
          Click(c);
          clicked = true;
        }
      if (!clicked) break;
      Step(kSettleFrames);
    }
    if (BaseData::_TimeIsPause && !(panel && panel->ActiveInHierarchy()) &&
        !Shown(game_.World(), "GameBaseUI/ContinueBtn"))
      Finding("the guide button paused the fight and showed no guide, nor the continue button");
    // As a player would: the pause button continues a paused fight.
    if (BaseData::_TimeIsPause && !Shown(game_.World(), "GameBaseUI/ContinueBtn")) ClickPath("GameBaseUI/PauseBtn");
    Resume();
  }

  // One look at a running fight: x3 kept, and (random strategy) now and then a speed, pause or
  // menu choice that lasts at most kMaxSlowFrames, a look at the guide or the support choice.
  int FightStep() {
    // A guide opened as the last fight ended stands once the pages close: read it as a player would.
    if (GuidePanelShown()) {
      ReadGuide();
      return kSettleFrames;
    }
    if (slowFrames_ > 0) {
      const int n = std::min(slowFrames_, kFightChunk);
      Step(n);
      slowFrames_ -= n;
      if (slowFrames_ == 0) Resume();
      return n;
    }
    Resume();
    if (options_.strategy == Strategy::Random && Chance(0.03)) {
      static constexpr const char* kChoices[] = {"GameBaseUI/SpeedBtn", "GameBaseUI/PauseBtn", "GameBaseUI/MenuBtn",
                                                 "GameBaseUI/GuideBtn", "GameBaseUI/TeamBtn"};
      const std::string path = kChoices[Below(5)];
      if (ClickPath(path)) {
        slowFrames_ = 1 + Below(kMaxSlowFrames);
        if (path == "GameBaseUI/GuideBtn") {
          slowFrames_ = 0;
          ReadGuide();
          return kSettleFrames;
        }
        // While paused the core page may open (seats and level-ups).
        if (path == "GameBaseUI/PauseBtn" && Chance(0.5)) {
          Step(kSettleFrames);
          ClickPath("GameBaseUI/CoreBar/UpCoreBtn");
        }
      }
      return 1;
    }
    Step(kFightChunk);
    return kFightChunk;
  }

  RunOptions options_;
  GameHarness game_;
  std::mt19937 rng_;
  RunWatch watch_;
  RunResult result_;
  std::set<std::string> findings_;
  bool difficultySet_ = false;
  int slowFrames_ = 0;
};

}  // namespace

RunResult PlayRun(const RunOptions& options) {
  RunPlayer player(options);
  return player.Play();
}

}  // namespace bot

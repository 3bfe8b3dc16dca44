#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineTime.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Gui.h"
#include "engine/core/Node.h"

namespace engine {

struct MethodInfo;
// engine/core/Input.h; not included here, as the UI module's property helper Key<T>(...) shares the
// name of the Key enum in every file that sees both.
class InputState;

// Reads an asset file's text by resource path ("scenes/battle.json"); empty when it does not exist.
using AssetReader = std::function<std::optional<std::string>(const std::string& path)>;

// The running game: every node, the frame loop, engine time, delayed calls and scene loading.
// One world is current at a time (the newest alive); game code reaches it through World::Current().
//
// One frame (Step), in this order:
//   1. time: frameCount + 1, dt, time
//   2. behaviours created since the last frame join the update list
//   3. Start of every behaviour that has not started yet (active and enabled only)
//   4. FixedUpdate, once per whole fixed step that fits into the accumulated time
//   5. Update
//   6. delayed calls, routine steps and delayed destroys that have come due, earliest first
//   7. frame systems (tweens), in the order they were added
//   8. GUI pass: OnGUI of every started, active and enabled behaviour, with the Gui set by SetGui
//      (none set: no pass); the frame's drawing comes after Step
//   9. end of frame: the last requested scene load, then destroyed objects are freed; the input's
//      presses and releases are forgotten, so a press is seen in the frame it happened only
// In phases 3 to 5 and 8 behaviours run by ascending update order, then by creation. The game clock is
// registered with a lower order than everything that reads it, so it steps first and every reader sees
// the new time in the same frame.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // ----- nodes
  Node* CreateNode(std::string name, Node* parent = nullptr);
  std::vector<Node*> RootNodes() const;
  // First active node of that name, depth first over the top-level nodes in order.
  Node* Find(std::string_view name) const;
  template <class T>
  T* FindComponent() const;  // first on an active node
  template <class T>
  std::vector<T*> FindComponents() const;  // all on active nodes

  // Marks the node (with its subtree) or component destroyed now: its handles expire, it leaves its
  // parent's children and every find, its components get OnDestroy and no other callback. Memory is
  // freed at the end of the frame. With a delay it happens that many engine seconds later.
  void Destroy(Node* node, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  // Top-level nodes (a nested node is moved to the top) that stay when another scene loads.
  void KeepOnSceneLoad(Node* node);

  // ----- time and the loop
  const EngineTime& Time() const { return time_; }
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  void SetFixedStep(float seconds) { time_.fixedStep = seconds; }
  void Step(float dt);
  void Run(int frames, float dt);

  // ----- input and the GUI pass
  // The keyboard and mouse of the current frame, written by the loop (or a test) before Step.
  const InputState& Input() const;
  InputState& MutableInput();
  // The GUI the frame's OnGUI pass draws with; null (the default) runs no pass. Not owned.
  void SetGui(Gui* gui) { gui_ = gui; }
  Gui* CurrentGui() const { return gui_; }

  // ----- delayed calls by bound method name (no argument), in engine seconds
  bool Invoke(Component& owner, std::string_view method, float seconds);
  void CancelInvoke(const Component& owner, std::string_view method);
  void CancelInvoke(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view method) const;
  void StartRoutine(Component& owner, std::vector<RoutineStep> steps);
  void StopRoutines(const Component& owner);
  int PendingTimerCount() const;

  // ----- scenes and templates
  // Default reader: files under the folder given here (the packaged assets folder).
  void SetAssetRoot(const std::string& folder);
  void SetAssetReader(AssetReader reader);
  // Scene names in build order ("startRoud" = 0, ...); a scene file is "scenes/<name>.json".
  void SetBuildScenes(std::vector<std::string> names);
  // Requests for the end of the frame; the last one wins.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Loads at once (start-up, tests); throws SceneError, leaving the current scene untouched.
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneBuildIndex() const;  // -1 when the scene is not in the build list
  // A template file ("Prefabs/..." + ".json") built under parent; null and an error line on failure.
  Node* Instantiate(std::string_view templatePath, Node* parent, const std::string& name);
  // Throws SceneError when the template cannot be read or built.
  Node* InstantiateOrThrow(std::string_view templatePath, Node* parent, const std::string& name);
  // Parsed file by resource path, cached; throws SceneError when missing or not JSON.
  const nlohmann::json& AssetJson(const std::string& path);

  // ----- frame systems (tweens and the like), stepped in phase 7
  void AddSystem(FrameSystem* system);
  void RemoveSystem(FrameSystem* system);
  // The world's own instance of a system, created and added on first use, freed with the world.
  template <class S>
  S& GetSystem();

 private:
  friend class Node;
  friend class Behaviour;
  friend class SceneBuilder;
  struct Timer;

  void Register(Component* component);
  void AwakeTree(Node& node);
  void AwakeComponent(Component& component);
  void MarkDestroyed(Node& node);
  void MarkDestroyed(Component& component);
  void RunDueTimers();
  void MergeNewBehaviours();
  void FinishFrame();
  void LoadPendingScene();
  void RunGuiPass(std::size_t count);
  void ReplaceScene(const std::string& name, std::unique_ptr<Node> staged);
  std::unique_ptr<Node> BuildScene(const std::string& name);
  void AddTimer(Timer timer);
  void AddDelayedDestroy(Trackable* owner, Node* node, Component* component, float delay);

  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Node>> deadNodes_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Behaviour*> behaviours_;     // update list, sorted
  std::vector<Behaviour*> newBehaviours_;  // join at the next frame
  std::vector<FrameSystem*> systems_;
  std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
  std::vector<Timer> timers_;
  std::vector<Timer> firing_;
  std::uint64_t nextSeq_ = 1;
  bool purgeBehaviours_ = false;
  bool timersDirty_ = false;  // something cancelled or destroyed: sweep the timer list
  double nextDue_ = 0;        // no timer is due before this time
  EngineTime time_;
  double fixedAccumulator_ = 0;
  std::unique_ptr<InputState> input_;
  Gui* gui_ = nullptr;

  AssetReader reader_;
  std::map<std::string, nlohmann::json, std::less<>> assetCache_;
  std::set<std::string> checkedTemplates_;
  std::vector<std::string> buildScenes_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;

  // FindComponents' last answer for each type, and the structure generation it stands for.
  struct FoundComponents {
    std::uint64_t generation = 0;
    std::vector<void*> items;
  };
  mutable std::unordered_map<std::type_index, FoundComponents> foundComponents_;

  World* previous_ = nullptr;
};

struct World::Timer {
  enum class Kind { Call, Routine, Destroy };
  Kind kind = Kind::Call;
  Handle<Trackable> owner;
  const void* ownerId = nullptr;   // identity of the owner for cancelling
  Component* component = nullptr;  // owner of a call or routine, or the component to destroy
  Node* node = nullptr;            // the node to destroy
  double due = 0;
  std::uint64_t seq = 0;
  const MethodInfo* method = nullptr;
  std::shared_ptr<std::vector<RoutineStep>> steps;
  std::size_t stepIndex = 0;
  bool cancelled = false;
};

template <class S>
S& World::GetSystem() {
  for (const auto& s : ownedSystems_)
    if (auto* found = dynamic_cast<S*>(s.get())) return *found;
  auto owned = std::make_unique<S>(*this);
  S& made = *owned;
  ownedSystems_.push_back(std::move(owned));
  AddSystem(&made);
  return made;
}

template <class T>
T* World::FindComponent() const {
  for (Node* n : RootNodes())
    if (T* t = n->GetComponentInChildren<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents() const {
  // The UI and the drawing look for their canvases, cameras and scalers several times a frame; the
  // walk over every component of the scene is done again only once something moved.
  FoundComponents& found = foundComponents_[std::type_index(typeid(T))];
  if (found.generation != Node::structureGeneration_) {
    found.items.clear();
    for (Node* n : RootNodes())
      for (T* c : n->GetComponentsInChildren<T>()) found.items.push_back(c);
    found.generation = Node::structureGeneration_;
  }
  std::vector<T*> out;
  out.reserve(found.items.size());
  for (void* c : found.items) out.push_back(static_cast<T*>(c));
  return out;
}

}  // namespace engine

/*
 * Owns the node tree and drives it frame by frame. Nodes hang under a hidden root; their
 * components are registered first and awoken after, and a behaviour gets Start in the first Step
 * that finds it awake, active and enabled. Step runs starts, fixed updates, updates, due timers,
 * systems and the GUI pass in that order, then FinishFrame loads a requested scene and frees what
 * died. Destroyed objects are marked and their handles expired at once, but their memory is kept
 * until FinishFrame, so raw pointers held during the frame can still be tested for destroyed_.
 */
#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ClassInfo.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneError.h"

namespace engine {
namespace {

World* g_current = nullptr;

// Resource paths come from data files: keep them inside the assets folder.
bool SafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // Compared part by part, so "ui/../x" is refused while a file named "a..b" passes.
  std::filesystem::path p(path);
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

World::World() : root_(std::make_unique<Node>(*this, "")), input_(std::make_unique<InputState>()) {
  root_->isRoot_ = true;
  // Worlds stack: the newest becomes the current one and hands the place back when it goes, so
  // they have to be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
  SetAssetRoot("assets");
}

World::~World() {
  // The order matters. OnDestroy handlers run while the lists and systems still exist, then the
  // lists of raw pointers are emptied before the nodes and components behind them are freed, and
  // the owned systems go last. RootNodes returns a copy, so detaching nodes does not disturb the
  // loop.
  for (Node* n : RootNodes()) MarkDestroyed(*n);
  behaviours_.clear();
  newBehaviours_.clear();
  timers_.clear();
  deadComponents_.clear();
  deadNodes_.clear();
  root_.reset();
  ownedSystems_.clear();
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  assert(g_current && "no world exists");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- nodes

Node* World::CreateNode(std::string name, Node* parent) {
  Node* target = parent ? parent : root_.get();
  // A node added here would be freed together with its dead parent at the end of the frame, so it
  // is refused.
  if (target->IsDestroyed()) {
    Log::Errorf("cannot create '{}' under the destroyed node '{}'", name, target->Name());
    return nullptr;
  }
  auto owned = std::make_unique<Node>(*this, std::move(name));
  Node* node = owned.get();
  target->AdoptChild(std::move(owned));
  return node;
}

std::vector<Node*> World::RootNodes() const { return root_->Children(); }

Node* World::Find(std::string_view name) const {
  // Depth first, skipping inactive subtrees.
  std::vector<const Node*> stack;
  // Pushed in reverse so that the first child is popped first and the earliest match in tree order
  // wins.
  for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    if (!n->active_) continue;
    if (n->name_ == name) return const_cast<Node*>(n);
    for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

void World::Destroy(Node* node, float delay) {
  if (!node || node->destroyed_ || node->isRoot_) return;
  // A delay of zero or less destroys at once; a positive one becomes a timer that is dropped if
  // the target dies sooner.
  if (delay > 0) return AddDelayedDestroy(node, node, nullptr, delay);
  MarkDestroyed(*node);
}

void World::Destroy(Component* component, float delay) {
  if (!component || component->destroyed_) return;
  if (delay > 0) return AddDelayedDestroy(component, nullptr, component, delay);
  MarkDestroyed(*component);
}

void World::AddDelayedDestroy(Trackable* owner, Node* node, Component* component, float delay) {
  Timer t;
  t.kind = Timer::Kind::Destroy;
  t.owner = Handle<Trackable>(owner);
  t.ownerId = node ? static_cast<const void*>(node) : static_cast<const void*>(component);
  t.node = node;
  t.component = component;
  t.due = time_.time + delay;
  AddTimer(std::move(t));
}

void World::MarkDestroyed(Node& node) {
  if (node.destroyed_) return;
  const Node* formerParent = node.Parent();  // for the path in a failure line
  if (node.parent_) {
    // The dead list takes over ownership, which keeps the node reference valid through the rest of
    // this method and until FinishFrame.
    std::unique_ptr<Node> owned = node.parent_->DetachChild(&node);
    if (owned) deadNodes_.push_back(std::move(owned));
  }
  // Expire the whole subtree first, so OnDestroy sees every part of it gone.
  std::vector<Component*> dying;
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->destroyed_ = true;
    n->ExpireHandles();
    for (const auto& c : n->components_) {
      c->destroyed_ = true;
      c->ExpireHandles();
      // OnDestroy pairs with Awake: a component that was never awoken is freed without the call.
      if (c->awoken_) dying.push_back(c.get());
    }
    for (const auto& child : n->children_) stack.push_back(child.get());
  }
  // Only flagged, because Step may be walking behaviours_ by index right now; erasing here would
  // shift the entries under it.
  purgeBehaviours_ = true;
  timersDirty_ = true;
  for (Component* c : dying) GuardedCall(c, formerParent, "OnDestroy", [c] { c->OnDestroy(); });
}

void World::MarkDestroyed(Component& component) {
  if (component.destroyed_) return;
  Node& node = *component.node_;
  auto it = std::find_if(node.components_.begin(), node.components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it != node.components_.end()) {
    // The component must outlive its own OnDestroy below, so it is moved to the dead list and not
    // freed with its slot.
    deadComponents_.push_back(std::move(*it));
    node.components_.erase(it);
    Node::StructureChanged();
  }
  component.destroyed_ = true;
  component.ExpireHandles();
  purgeBehaviours_ = true;
  timersDirty_ = true;
  if (component.awoken_) GuardedCall(&component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::KeepOnSceneLoad(Node* node) {
  if (!node || node->destroyed_) return;
  // ReplaceScene looks at the flag on top-level nodes only, so a kept node has to be moved to the
  // top.
  if (node->Parent()) node->SetParent(nullptr, true);
  node->survivesSceneLoad_ = true;
}

// ---------------------------------------------------------------- lifecycle

void World::Register(Component* component) {
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    // The number settles ties between equal update orders. Timers draw from the same counter,
    // which does no harm, as only the relative order counts.
    b->order_seq_ = nextSeq_++;
    b->update_order_ = component->class_ ? component->class_->UpdateOrder() : 0;
    newBehaviours_.push_back(b);
  }
}

void World::AwakeComponent(Component& component) {
  if (component.awoken_ || component.destroyed_) return;
  // Set before the call, so an Awake that leads back to this component does not run a second time.
  component.awoken_ = true;
  GuardedCall(&component, "Awake", [&] { component.Awake(); });
}

void World::AwakeTree(Node& node) {
  // Snapshot first: an Awake may create or destroy nodes.
  std::vector<Handle<Component>> list;
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (!n->active_) continue;
    for (const auto& c : n->components_)
      if (!c->awoken_) list.emplace_back(c.get());
    for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
  }
  // A handle is empty for a component that an earlier Awake destroyed, and activity is tested
  // again because an Awake may have switched a node off. Components skipped this way stay
  // unawoken.
  for (auto& h : list)
    if (Component* c = h.Get(); c && c->GetNode().ActiveInHierarchy()) AwakeComponent(*c);
}

namespace {
bool BehaviourBefore(const Behaviour* a, const Behaviour* b) {
  if (a->UpdateOrder() != b->UpdateOrder()) return a->UpdateOrder() < b->UpdateOrder();
  return a->CreationOrder() < b->CreationOrder();
}
}  // namespace

void World::MergeNewBehaviours() {
  if (newBehaviours_.empty()) return;
  std::vector<Behaviour*> added;
  added.swap(newBehaviours_);
  std::erase_if(added, [](Behaviour* b) { return b->destroyed_; });
  std::sort(added.begin(), added.end(), BehaviourBefore);
  // behaviours_ is sorted already, so the sorted newcomers are appended and the two runs merged.
  // With orders 0 and 5 present and 0 and -1 arriving, the result is -1, old 0, new 0, 5.
  auto mid = behaviours_.insert(behaviours_.end(), added.begin(), added.end());
  std::inplace_merge(behaviours_.begin(), mid, behaviours_.end(), BehaviourBefore);
}

// ---------------------------------------------------------------- the frame

void World::Step(float dt) {
  time_.frameCount += 1;
  time_.dt = dt;
  time_.time += dt;

  MergeNewBehaviours();
  const std::size_t count = behaviours_.size();  // later arrivals wait for the next frame

  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    // A behaviour that is inactive or disabled now is simply passed over and gets its Start in a
    // later frame, once it qualifies.
    if (b->destroyed_ || b->started_ || !b->awoken_ || !b->IsActiveAndEnabled()) continue;
    b->started_ = true;
    GuardedCall(b, "Start", [b] { b->Start(); });
  }

  // A long stall does not turn into a burst of fixed steps.
  fixedAccumulator_ += std::min(dt, 1.0f / 3.0f);
  // A step of zero would never drain the accumulator, so it turns fixed updates off.
  if (time_.fixedStep > 0) {
    // The remainder carries over to the next frame: 0.05 accumulated with a step of 0.02 gives two
    // rounds and leaves 0.01. After a stall of 2 seconds only a third of a second is added, though
    // time_.time moves by the full 2.
    while (fixedAccumulator_ >= time_.fixedStep) {
      fixedAccumulator_ -= time_.fixedStep;
      time_.fixedTime += time_.fixedStep;
      for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Tested again in each round, since any earlier call may have destroyed or disabled this
        // behaviour.
        if (!b->destroyed_ && b->started_ && b->IsActiveAndEnabled())
          GuardedCall(b, "FixedUpdate", [b] { b->FixedUpdate(); });
      }
    }
  }

  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->destroyed_ && b->started_ && b->IsActiveAndEnabled()) GuardedCall(b, "Update", [b] { b->Update(); });
  }

  // After the updates, so a call requested during Update with no wait can already fire in this
  // frame.
  RunDueTimers();

  // Walked by index with the size read anew, because a system may add another while stepping,
  // which can move the vector's storage. Removed ones are null until the erase below.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i]) systems_[i]->StepFrame(time_);
  }
  std::erase(systems_, nullptr);

  RunGuiPass(count);

  // Last of the game's work, so a scene requested by a button in the GUI pass is loaded before the
  // next frame begins.
  FinishFrame();
  input_->BeginFrame();
}

const InputState& World::Input() const { return *input_; }
InputState& World::MutableInput() { return *input_; }

void World::RunGuiPass(std::size_t count) {
  if (!gui_) return;
  for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->destroyed_ || !b->started_ || !b->IsActiveAndEnabled()) continue;
    // A GUI handler that throws loses its own buttons for this frame, nobody else's.
    try {
      b->OnGUI(*gui_);
    } catch (const std::exception& e) {
      Log::Errorf("'{}' OnGUI failed: {}", b->GetNode().Path(), e.what());
    }
  }
}

void World::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void World::FinishFrame() {
  // Comes first because replacing a scene destroys the old nodes; the purges below then clear them
  // out in the same call.
  LoadPendingScene();
  if (purgeBehaviours_) {
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(newBehaviours_, [](Behaviour* b) { return b->destroyed_; });
    purgeBehaviours_ = false;
  }
  if (timersDirty_) {
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner.Valid(); });
    timersDirty_ = false;
  }
  // Freed only now that behaviours_, newBehaviours_ and timers_ have dropped the entries that
  // belonged to them.
  deadComponents_.clear();
  deadNodes_.clear();
}

// ---------------------------------------------------------------- delayed calls

void World::AddTimer(Timer timer) {
  timer.seq = nextSeq_++;
  // nextDue_ is never later than the earliest due time in the list, which lets RunDueTimers return
  // early. With an empty list its old value means nothing and is replaced.
  nextDue_ = timers_.empty() ? timer.due : std::min(nextDue_, timer.due);
  timers_.push_back(std::move(timer));
}

bool World::Invoke(Component& owner, std::string_view method, float seconds) {
  // Only methods bound in the class's registry entry can be called by name, and the lookup happens
  // now, so a wrong name is reported at the request and not when the time comes.
  const MethodInfo* m = owner.class_ ? owner.class_->FindMethod(method) : nullptr;
  if (!m) {
    Log::Errorf("delayed call: {} has no bound method '{}'", owner.class_ ? owner.class_->name : "component", method);
    return false;
  }
  if (m->arg != ArgKind::None) {
    Log::Errorf("delayed call: {}.{} takes {}, a delayed call passes none", owner.class_->name, method,
                ArgKindName(m->arg));
    return false;
  }
  if (owner.destroyed_) return false;
  Timer t;
  t.kind = Timer::Kind::Call;
  t.owner = Handle<Trackable>(&owner);
  // A plain address that the cancel and query methods compare with; the handle beside it tells
  // whether the owner still lives.
  t.ownerId = &owner;
  t.component = &owner;
  t.method = m;
  t.due = time_.time + std::max(0.0f, seconds);
  AddTimer(std::move(t));
  return true;
}

void World::CancelInvoke(const Component& owner, std::string_view method) {
  timersDirty_ = true;
  // firing_ holds the batch being run, so a call can still cancel another one that is due later in
  // the same batch.
  for (auto* list : {&timers_, &firing_})
    for (Timer& t : *list)
      if (t.kind == Timer::Kind::Call && t.ownerId == &owner && t.method->name == method) t.cancelled = true;
}

void World::CancelInvoke(const Component& owner) {
  timersDirty_ = true;
  for (auto* list : {&timers_, &firing_})
    for (Timer& t : *list)
      if (t.kind == Timer::Kind::Call && t.ownerId == &owner) t.cancelled = true;
}

bool World::IsInvoking(const Component& owner, std::string_view method) const {
  // A call that is running now was marked cancelled before it started, so it does not count as
  // pending even when it asks about itself.
  for (const auto* list : {&timers_, &firing_})
    for (const Timer& t : *list)
      if (t.kind == Timer::Kind::Call && !t.cancelled && t.ownerId == &owner && t.owner.Valid() &&
          t.method->name == method)
        return true;
  return false;
}

void World::StartRoutine(Component& owner, std::vector<RoutineStep> steps) {
  if (steps.empty() || owner.destroyed_) return;
  Timer t;
  t.kind = Timer::Kind::Routine;
  t.owner = Handle<Trackable>(&owner);
  t.ownerId = &owner;
  t.component = &owner;
  t.due = time_.time + std::max(0.0f, steps.front().wait);
  // Shared, so the timer of each following step passes on the same list with a higher index and
  // copies no functions.
  t.steps = std::make_shared<std::vector<RoutineStep>>(std::move(steps));
  AddTimer(std::move(t));
}

void World::StopRoutines(const Component& owner) {
  timersDirty_ = true;
  for (auto* list : {&timers_, &firing_})
    for (Timer& t : *list)
      if (t.kind == Timer::Kind::Routine && t.ownerId == &owner) t.cancelled = true;
}

int World::PendingTimerCount() const {
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled && t.owner.Valid(); }));
}

void World::RunDueTimers() {
  const double now = time_.time;
  if (timers_.empty() || now < nextDue_) return;
  auto due = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > now; });
  // nextDue_ can lag behind when its timer was cancelled and purged. With timers due at 2 and 5
  // and the first one gone, time 3 gets past the early return, finds nothing due and moves
  // nextDue_ to 5.
  if (due == timers_.end()) {
    nextDue_ = timers_.front().due;
    for (const Timer& t : timers_) nextDue_ = std::min(nextDue_, t.due);
    return;
  }
  firing_.assign(std::make_move_iterator(due), std::make_move_iterator(timers_.end()));
  timers_.erase(due, timers_.end());
  // A long frame can make several timers due together. They run by due time, and those with equal
  // times in the order they were added.
  std::sort(firing_.begin(), firing_.end(),
            [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  // Timers added while firing go to timers_ and wait for a later frame.
  for (std::size_t i = 0; i < firing_.size(); ++i) {
    Timer& t = firing_[i];
    // Tested just before firing, as an earlier timer of this batch may have cancelled this one or
    // destroyed its owner.
    if (t.cancelled || !t.owner.Valid()) continue;
    switch (t.kind) {
      case Timer::Kind::Call:
        t.cancelled = true;  // fired: no longer pending while it runs
        GuardedCall(t.component, t.method->name, [&t] { t.method->call(*t.component, MethodArg{}); });
        break;
      case Timer::Kind::Destroy:
        t.cancelled = true;
        if (t.node) MarkDestroyed(*t.node);
        else MarkDestroyed(*t.component);
        break;
      case Timer::Kind::Routine: {
        auto steps = t.steps;
        std::size_t index = t.stepIndex;
        Component* owner = t.component;
        Handle<Trackable> alive = t.owner;
        bool stepDone = true;
        // A step without a function is a pure wait and counts as done.
        if (const auto& fn = (*steps)[index].then) stepDone = GuardedCall(owner, "routine step", fn);
        // The step may have stopped the routine or destroyed its owner; a step that threw ends it.
        if (!stepDone || firing_[i].cancelled || !alive.Valid() || index + 1 >= steps->size()) break;
        Timer next;
        next.kind = Timer::Kind::Routine;
        next.owner = alive;
        next.ownerId = owner;
        next.component = owner;
        next.steps = steps;
        next.stepIndex = index + 1;
        // The wait counts from the current frame, not from when the step was due: due at 1.0 but
        // run at 1.1, a wait of 0.5 ends at 1.6.
        next.due = time_.time + std::max(0.0f, (*steps)[index + 1].wait);
        AddTimer(std::move(next));
        firing_[i].cancelled = true;
        break;
      }
    }
  }
  firing_.clear();
  // Computed afresh because the list has lost the fired timers and gained whatever they added.
  nextDue_ = timers_.empty() ? 0 : timers_.front().due;
  for (const Timer& t : timers_) nextDue_ = std::min(nextDue_, t.due);
}

// ---------------------------------------------------------------- assets and scenes

void World::SetAssetRoot(const std::string& folder) {
  std::filesystem::path root(folder);
  SetAssetReader([root](const std::string& path) -> std::optional<std::string> {
    if (!SafeRelativePath(path)) return std::nullopt;
    std::ifstream in(root / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  });
}

void World::SetAssetReader(AssetReader reader) {
  // Cached files and passed template checks belong to the old reader. Clearing them ends every
  // reference AssetJson has returned, so this must not be called during a build.
  reader_ = std::move(reader);
  assetCache_.clear();
  checkedTemplates_.clear();
}

const nlohmann::json& World::AssetJson(const std::string& path) {
  // A file is read and parsed once per reader. Failures throw without being stored, so a later
  // request tries again.
  if (auto it = assetCache_.find(path); it != assetCache_.end()) return it->second;
  if (!SafeRelativePath(path)) throw SceneError(fmt::format("{}: not a resource path inside the assets", path));
  std::optional<std::string> text = reader_ ? reader_(path) : std::nullopt;
  if (!text) throw SceneError(fmt::format("{}: file not found", path));
  // With exceptions turned off, the parser returns a discarded value for bad text, which the next
  // line turns into an error naming the path.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) throw SceneError(fmt::format("{}: not valid JSON", path));
  return assetCache_.emplace(path, std::move(parsed)).first->second;
}

void World::SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }

int World::ActiveSceneBuildIndex() const {
  auto it = std::find(buildScenes_.begin(), buildScenes_.end(), activeScene_);
  return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

// Only notes the request: the load waits for FinishFrame, and the last request of a frame wins.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
    Log::Errorf("load scene: no scene with build index {} ({} in the build list)", buildIndex, buildScenes_.size());
    return;
  }
  pendingScene_ = buildScenes_[static_cast<std::size_t>(buildIndex)];
}

std::unique_ptr<Node> World::BuildScene(const std::string& name) {
  const std::string file = "scenes/" + name + ".json";
  SceneBuilder builder(*this, file);
  builder.BuildSceneFile(AssetJson(file));
  return builder.TakeRoot();
}

void World::LoadSceneNow(const std::string& name) {
  // Built in full before anything is replaced, so an error in the file leaves the running scene as
  // it was.
  std::unique_ptr<Node> staged = BuildScene(name);
  ReplaceScene(name, std::move(staged));
}

void World::LoadPendingScene() {
  if (!pendingScene_) return;
  // Taken out before the load, so that an Awake of the new scene may request yet another one; that
  // request waits for the next FinishFrame.
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  // Whatever a build throws, the scene it would have replaced stays.
  try {
    LoadSceneNow(name);
  } catch (const std::exception& e) {
    Log::Errorf("scene '{}' not loaded: {}", name, e.what());
  } catch (...) {
    Log::Errorf("scene '{}' not loaded: an exception that is not a std::exception", name);
  }
}

namespace {
void CollectComponents(Node& node, std::vector<Component*>& out) {
  for (const auto& c : node.Components()) out.push_back(c.get());
  for (Node* child : node.Children()) CollectComponents(*child, out);
}
}  // namespace

void World::ReplaceScene(const std::string& name, std::unique_ptr<Node> staged) {
  for (Node* n : RootNodes())
    if (!n->survivesSceneLoad_) MarkDestroyed(*n);
  // Set between the two scenes: OnDestroy handlers of the old one still see its name, and Awake in
  // the new one sees the new name.
  activeScene_ = name;
  std::vector<Node*> added = staged->Children();
  for (Node* n : added) root_->AdoptChild(staged->DetachChild(n));
  std::vector<Component*> components;
  for (Node* n : added) CollectComponents(*n, components);
  // Everything is registered before the first Awake runs, so creation order follows the tree and
  // comes ahead of anything an Awake creates.
  for (Component* c : components) Register(c);
  for (Node* n : added)
    if (!n->destroyed_) AwakeTree(*n);
}

Node* World::InstantiateOrThrow(std::string_view templatePath, Node* parent, const std::string& name) {
  if (parent && parent->destroyed_)
    throw SceneError(fmt::format("{}: the parent '{}' is destroyed", templatePath, parent->Name()));
  const std::string file = std::string(templatePath) + ".json";
  SceneBuilder builder(*this, file);
  builder.BuildNode(AssetJson(file));
  builder.ReadProperties();
  std::unique_ptr<Node> staged = builder.TakeRoot();
  // BuildNode adds exactly one top-level node, so the template's own node is child 0.
  Node* node = staged->Child(0);
  node->SetName(name);
  Node* target = parent ? parent : root_.get();
  // Nothing joins the live tree until the properties have been read, so a failed build leaves no
  // trace in it.
  target->AdoptChild(staged->DetachChild(node));
  // A complete build has proved the references, so CheckTemplate can skip this path from now on.
  checkedTemplates_.insert(std::string(templatePath));
  std::vector<Component*> components;
  CollectComponents(*node, components);
  for (Component* c : components) Register(c);
  // Under an inactive parent the copy is registered but stays unawoken.
  if (node->ActiveInHierarchy()) AwakeTree(*node);
  return node;
}

Node* World::Instantiate(std::string_view templatePath, Node* parent, const std::string& name) {
  try {
    return InstantiateOrThrow(templatePath, parent, name);
  } catch (const std::exception& e) {
    Log::Errorf("instantiate '{}': {}", templatePath, e.what());
    return nullptr;
  }
}

// ---------------------------------------------------------------- frame systems

void World::AddSystem(FrameSystem* system) {
  // Adding a system twice has no effect, so it is not stepped twice a frame.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::RemoveSystem(FrameSystem* system) {
  // Cleared in place: it may be removed while the systems are being stepped.
  for (auto& s : systems_)
    if (s == system) s = nullptr;
}

}  // namespace engine

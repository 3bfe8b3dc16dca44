/*
 * Keeps a selected index into a list of texts and shows the choice in a caption. Opening builds
 * one row per option, and a row's button sets the value and then closes the list. Each setter
 * clamps the index and refreshes the caption, but only SetValue notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace engine {

void Dropdown::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Dropdown> table = [] {
    PropTable<Dropdown> t{
        Key<Dropdown>("options", &Dropdown::options),
        Key<Dropdown>("captionText", &Dropdown::captionText),
        Key<Dropdown>("rowTemplate", &Dropdown::rowTemplate),
        Key<Dropdown>("list", &Dropdown::list),
        Key<Dropdown>("content", &Dropdown::content),
        Key<Dropdown>("value", &Dropdown::value_),
        {"onValueChanged", [](Dropdown& d, const nlohmann::json& v, LoadContext& c) {
           d.onValueChanged = ReadPersistentCalls(v, c, ArgKind::Int);
         }},
    };
    AppendProps(t, Selectable::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
}

void Dropdown::Awake() {
  Selectable::Awake();
  if (Node* l = list.Get()) l->SetActive(false);
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  // The value read from the scene is not clamped on loading, so an index outside the options shows
  // an empty caption.
  if (UiText* t = captionText.Get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value_)] : "");
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  // With three options an index of 7 becomes 2. The inner max keeps the upper bound at 0 when
  // there are no options, since clamp needs a low bound no greater than the high one.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options.size()) - 1));
  RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
  RefreshCaption();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // The comparison comes after clamping: at value 2 of three options, SetValue(5) ends at 2 again
  // and notifies nobody.
  if (value_ == before) return;
  Handle<Dropdown> self(this);
  // The loop walks a copy, so a call that alters onValueChanged does not disturb it.
  for (const auto& call : std::vector<PersistentCall>(onValueChanged)) call.InvokeWith(value_);
  if (self) valueChanged.Invoke(value_);
}

std::vector<Node*> Dropdown::Rows() const {
  std::vector<Node*> out;
  for (const auto& r : rows_)
    if (r) out.push_back(r.Get());
  return out;
}

void Dropdown::Show() {
  Node* parent = content ? content.Get() : list.Get();
  if (!parent || rowTemplate.Empty()) return;
  // Rows from an earlier Show are removed first, so calling it while open rebuilds the list from
  // the current options.
  for (const auto& r : rows_)
    if (r) GetWorld().Destroy(r.Get());
  rows_.clear();
  if (Node* l = list.Get()) l->SetActive(true);
  shown_ = true;
  Handle<Dropdown> self(this);
  for (std::size_t i = 0; i < options.size(); ++i) {
    Node* row = rowTemplate.Instantiate(parent, "Item " + std::to_string(i));
    // A row that could not be made is skipped, so positions in Rows() can differ from option
    // indices; the index captured below is the option's own.
    if (!row) continue;
    rows_.emplace_back(row);
    if (UiText* label = row->GetComponentInChildren<UiText>(true)) label->SetText(options[i]);
    if (Button* button = row->GetComponentInChildren<Button>(true)) {
      const int index = static_cast<int>(i);
      button->clicked.Add([self, index] {
        if (!self) return;
        self->SetValue(index);
        // The listeners run by SetValue may destroy the dropdown, hence the second test. Picking
        // the current option changes nothing but still closes the list.
        if (self) self->Hide();
      });
    }
  }
}

void Dropdown::Hide() {
  for (const auto& r : rows_)
    if (r) GetWorld().Destroy(r.Get());
  rows_.clear();
  if (Node* l = list.Get()) l->SetActive(false);
  shown_ = false;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (shown_) Hide();
  else Show();
}

}  // namespace engine

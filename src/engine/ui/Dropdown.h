#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiText;

// A choice among texts: a click opens a list built of one row per option from a row template (its
// first text shows the option, its first button picks it); picking closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::vector<std::string> options;
  Handle<UiText> captionText;
  TemplateRef rowTemplate;
  Handle<Node> list;     // shown while open
  Handle<Node> content;  // the rows' parent (the list when not set)
  std::vector<PersistentCall> onValueChanged;
  Listeners<int> valueChanged;

  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void SetOptions(std::vector<std::string> texts);
  void Show();
  void Hide();
  bool IsShown() const { return shown_; }
  std::vector<Node*> Rows() const;

  void Awake() override;
  void OnPointerClick(const PointerEvent&) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  void RefreshCaption();
  int value_ = 0;
  bool shown_ = false;
  std::vector<Handle<Node>> rows_;
};

}  // namespace engine

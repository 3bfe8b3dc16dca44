#include "game/data/JsonTextFault.h"

#include <algorithm>
#include <vector>

namespace {

// nlohmann prefixes its messages with an exception id that means nothing to a reader of the log.
std::string WithoutExceptionId(const std::string& what) {
  if (!what.empty() && what.front() == '[') {
    auto close = what.find("] ");
    if (close != std::string::npos) return what.substr(close + 2);
  }
  return what;
}

// "parse error at line 2, column 18: syntax error ..." -> "syntax error ...": the fault's own line and
// column come first in our message.
std::string WithoutPosition(const std::string& message) {
  const std::string lead = "parse error at line ";
  if (message.rfind(lead, 0) != 0) return message;
  const auto colon = message.find(": ");
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

// Follows the structure up to the parser's failure: which element of which list, under which key.
class Locator : public nlohmann::json_sax<ordered_json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& s) override {
    if (frames_.size() == 2 && frames_[0].isArray && !frames_[1].isArray && frames_[1].key == "uniqueID") rowId_ = s;
    return Value();
  }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    Value();
    if (frames_.size() == 1 && frames_[0].isArray) rowId_.clear();
    frames_.push_back({false, 0, {}});
    return true;
  }
  bool key(string_t& k) override {
    frames_.back().key = k;
    return true;
  }
  bool end_object() override {
    frames_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    Value();
    frames_.push_back({true, 0, {}});
    return true;
  }
  bool end_array() override {
    frames_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    stoppedAt_ = position;
    token_ = token;
    failed_ = true;
    message_ = WithoutPosition(WithoutExceptionId(e.what()));
    overflow_ = e.id == 406;
    return false;
  }

  bool failed() const { return failed_; }
  std::size_t stoppedAt() const { return stoppedAt_; }
  const std::string& token() const { return token_; }
  bool overflow() const { return overflow_; }
  const std::string& message() const { return message_; }
  const std::string& rowId() const { return rowId_; }

  std::optional<std::size_t> RowIndex() const {
    if (frames_.empty() || !frames_[0].isArray) return std::nullopt;
    return ElementAt(0);
  }
  // The keys and list indices below the row (or below the top object), joined.
  std::string KeyPath() const {
    std::string path;
    const std::size_t first = !frames_.empty() && frames_[0].isArray ? 1 : 0;
    for (std::size_t i = first; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      if (f.isArray) {
        path += "[" + std::to_string(ElementAt(i)) + "]";
      } else if (!f.key.empty()) {
        path += (path.empty() ? "" : ".") + f.key;
      }
    }
    return path;
  }

 private:
  struct Frame {
    bool isArray;
    std::size_t count;  // elements begun so far (lists)
    std::string key;    // the key whose value comes next or is being read (objects)
  };
  // The element of list frame i that holds the fault: one inside it (a deeper frame is open) is the
  // last one begun; otherwise the parser stopped on the next one.
  std::size_t ElementAt(std::size_t i) const {
    const std::size_t count = frames_[i].count;
    return i + 1 < frames_.size() && count > 0 ? count - 1 : count;
  }
  bool Value() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().count;
    return true;
  }

  std::vector<Frame> frames_;
  std::string rowId_;
  std::size_t stoppedAt_ = 0;
  std::string token_;
  std::string message_;
  bool failed_ = false;
  bool overflow_ = false;
};

}  // namespace

std::string JsonTextFault::Text() const {
  std::string text = "line " + std::to_string(line) + ", column " + std::to_string(column);
  if (rowIndex) {
    text += ": row " + std::to_string(*rowIndex + 1);
    if (!rowId.empty()) text += " (uniqueID \"" + rowId + "\")";
  }
  if (!key.empty()) text += ": key \"" + key + "\"";
  return text + ": " + message;
}

std::optional<ordered_json> TryParseJsonText(const std::string& text, JsonTextFault* fault) {
  try {
    return ordered_json::parse(text);
  } catch (const ordered_json::exception& first) {
    // Only a failure pays for the second pass.
    Locator locator;
    ordered_json::sax_parse(text, &locator);
    JsonTextFault out;
    out.message = locator.failed() ? locator.message() : WithoutExceptionId(first.what());
    // The parser stops just after the character it could not take, or after a whole number it
    // cannot hold; the character to look at is that one, or the number's first.
    std::size_t at = locator.stoppedAt();
    if (locator.overflow() && at >= locator.token().size()) {
      at -= locator.token().size();
    } else if (at > 0) {
      --at;
    }
    at = std::min(at, text.size());
    const auto before = text.begin() + static_cast<std::ptrdiff_t>(at);
    out.line = 1 + static_cast<std::size_t>(std::count(text.begin(), before, '\n'));
    const std::size_t lineStart = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    out.column = lineStart == std::string::npos ? at + 1 : at - lineStart;
    out.rowIndex = locator.RowIndex();
    out.rowId = locator.rowId();
    out.key = locator.KeyPath();
    if (fault) *fault = std::move(out);
    return std::nullopt;
  }
}

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// How a dictionary orders a key added after removals.
enum class DictOrder {
  // Enumeration follows insertion; a removed key's place closes up.
  Insertion,
  // A key added after removals takes the place of the key removed last (the freed slot is reused),
  // so enumeration order depends on the history of removals.
  ReuseFreedSlots,
};

// A hash map that enumerates its entries in a defined order (see DictOrder). Lookups are O(1);
// removal is O(1) with ReuseFreedSlots and O(n) with Insertion.
template <class K, class V, DictOrder Order = DictOrder::Insertion, class Hash = std::hash<K>>
class OrderedDict {
 public:
  using Entry = std::pair<K, V>;

  // Walks the slots in order, skipping the freed ones. E is Entry or const Entry.
  template <class E>
  class BasicIterator {
   public:
    using Slots = std::conditional_t<std::is_const_v<E>, const std::vector<std::optional<Entry>>,
                                     std::vector<std::optional<Entry>>>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = E*;
    using reference = E&;
    BasicIterator(Slots* slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
    E& operator*() const { return *(*slots_)[i_]; }
    E* operator->() const { return &*(*slots_)[i_]; }
    BasicIterator& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const BasicIterator& o) const { return i_ == o.i_; }

   private:
    void Skip() {
      while (i_ < slots_->size() && !(*slots_)[i_]) ++i_;
    }
    Slots* slots_;
    std::size_t i_;
  };
  using Iterator = BasicIterator<Entry>;
  using ConstIterator = BasicIterator<const Entry>;

  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  bool contains(const K& key) const { return index_.count(key) != 0; }
  // The C#-style names the game code reads naturally.
  std::size_t Count() const { return size(); }
  bool ContainsKey(const K& key) const { return contains(key); }

  // Adds a new key; throws when the key is present (a table with two rows of one key is an error).
  V& Add(const K& key, V value) {
    if (contains(key)) throw std::invalid_argument("key already present");
    return Insert(key, std::move(value));
  }

  // Sets the value of a key, adding it when absent (indexer assignment).
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return *v;
    }
    return Insert(key, std::move(value));
  }

  // Value of a present key, or a default-constructed one added at the end (for counters).
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Insert(key, V{});
  }

  V& at(const K& key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("key not present");
  }
  const V& at(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("key not present");
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t slot = it->second;
    index_.erase(it);
    if constexpr (Order == DictOrder::ReuseFreedSlots) {
      slots_[slot].reset();
      free_.push_back(slot);
    } else {
      slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(slot));
      for (auto& [k, s] : index_)
        if (s > slot) --s;
    }
    return true;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  // First entry in enumeration order, if any.
  Entry* First() {
    for (auto& s : slots_)
      if (s) return &*s;
    return nullptr;
  }
  const Entry* First() const {
    for (const auto& s : slots_)
      if (s) return &*s;
    return nullptr;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(size());
    for (const auto& e : *this) keys.push_back(e.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(size());
    for (const auto& e : *this) values.push_back(e.second);
    return values;
  }

  Iterator begin() { return Iterator(&slots_, 0); }
  Iterator end() { return Iterator(&slots_, slots_.size()); }
  ConstIterator begin() const { return ConstIterator(&slots_, 0); }
  ConstIterator end() const { return ConstIterator(&slots_, slots_.size()); }

 private:
  V& Insert(const K& key, V value) {
    std::size_t slot;
    if (Order == DictOrder::ReuseFreedSlots && !free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(key, std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, slot);
    return slots_[slot]->second;
  }

  std::vector<std::optional<Entry>> slots_;
  std::vector<std::size_t> free_;
  std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace engine

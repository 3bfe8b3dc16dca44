#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace engine {

// Base of everything a Handle may point at. Expiring the life token (on destroy) makes every handle
// to the object test as missing at once, even while its memory is still waiting to be freed.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  // A copy is a new object with an identity of its own.
  Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;

  std::weak_ptr<const void> LifeToken() const { return token_; }
  void ExpireHandles() { token_.reset(); }
  bool HandlesExpired() const { return !token_; }

 private:
  std::shared_ptr<const void> token_;
};

// Weak reference to a scene object or component. T may be an incomplete type wherever the handle is
// only stored, copied or tested; making one from a pointer needs T to derive from Trackable.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  Handle(U* object) : ptr_(object) {
    if (object) token_ = object->LifeToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  bool Valid() const { return ptr_ != nullptr && !token_.expired(); }
  explicit operator bool() const { return Valid(); }
  T* Get() const { return Valid() ? ptr_ : nullptr; }
  T* operator->() const {
    assert(Valid() && "dereferenced a missing handle");
    return ptr_;
  }
  T& operator*() const { return *operator->(); }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  // A destroyed object compares equal to nullptr, like a missing reference.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a.Valid(); }

 private:
  template <class U>
  friend class Handle;
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace engine

#pragma once
// Owning reference to a GObject: unreferenced when it goes, copied by taking
// another reference.

#include <utility>

#include <glib-object.h>

namespace tendral::platform {

template <class T>
class GObjectRef {
 public:
  GObjectRef() = default;
  // Takes over a reference the caller already owns (a "transfer full" return).
  static GObjectRef adopt(T* object) { return GObjectRef(object); }
  // Takes a reference of its own to an object owned elsewhere.
  static GObjectRef share(T* object) { return GObjectRef(object ? static_cast<T*>(g_object_ref(object)) : nullptr); }

  GObjectRef(const GObjectRef& other) : object_(other.object_ ? static_cast<T*>(g_object_ref(other.object_)) : nullptr) {}
  GObjectRef(GObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GObjectRef& operator=(GObjectRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~GObjectRef() {
    if (object_) g_object_unref(object_);
  }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  explicit GObjectRef(T* object) : object_(object) {}
  T* object_ = nullptr;
};

}  // namespace tendral::platform

#pragma once
// An object owned together by every copy of its handle and deleted with the last one. In place
// of std::shared_ptr, whose control blocks bring the run-time type information machinery into
// the web download; nothing here is shared between threads, so the count is a plain int.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace sr {

// The count and the deleter that every handle of one object points at.
struct SharedCount {
  int refs = 1;
  void (*drop)(SharedCount*);
};

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}  // NOLINT: empty, as a null pointer
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Shared(const Shared<U>& o) : box_(o.box_), ptr_(o.ptr_) {  // NOLINT: as a pointer converts
    if (box_) ++box_->refs;
  }
  Shared(const Shared& o) : box_(o.box_), ptr_(o.ptr_) {
    if (box_) ++box_->refs;
  }
  Shared(Shared&& o) noexcept
      : box_(std::exchange(o.box_, nullptr)), ptr_(std::exchange(o.ptr_, nullptr)) {}
  Shared& operator=(Shared o) noexcept {
    std::swap(box_, o.box_);
    std::swap(ptr_, o.ptr_);
    return *this;
  }
  ~Shared() {
    if (box_ && --box_->refs == 0) box_->drop(box_);
  }

  // A new object made from `args`, owned by the handle returned.
  template <class... A>
  static Shared make(A&&... args) {
    auto* box = new Box<std::remove_const_t<T>>(std::forward<A>(args)...);
    Shared s;
    s.box_ = box;
    s.ptr_ = &box->value;
    return s;
  }

  T* get() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  T* operator->() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

 private:
  template <class U>
  friend class Shared;

  template <class V>
  struct Box : SharedCount {
    V value;
    template <class... A>
    explicit Box(A&&... args) : SharedCount{1, &Box::destroy}, value(std::forward<A>(args)...) {}
    static void destroy(SharedCount* c) { delete static_cast<Box*>(c); }
  };

  SharedCount* box_ = nullptr;
  T* ptr_ = nullptr;
};

}  // namespace sr

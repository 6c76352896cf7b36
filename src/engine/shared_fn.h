#pragma once
// A callable that the engine keeps (a touch handler, a cue, a construct hook, an art function,
// a timer's action). The callable is stored once and copies share it, so a kind of callable
// costs a call thunk and a deleter only, not the copy, move and type machinery that
// std::function makes for each one (the web download carries one per lambda). Callables are
// never changed by a call (`operator()` is const), so sharing behaves as copying would.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace sr {

template <class Signature>
class SharedFn;

template <class T>
struct IsStdFunction : std::false_type {};
template <class Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};

template <class R, class... Args>
class SharedFn<R(Args...)> {
 public:
  SharedFn() = default;
  SharedFn(std::nullptr_t) {}  // NOLINT: empty, as std::function's
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SharedFn> &&
                                              std::is_invocable_r_v<R, const std::decay_t<F>&,
                                                                    Args...>>>
  SharedFn(F&& f)  // NOLINT: converts implicitly, as std::function does
  {
    using Held = Box<std::decay_t<F>>;
    if constexpr (std::is_pointer_v<std::remove_reference_t<F>> ||
                  IsStdFunction<std::decay_t<F>>::value) {
      if (!f) return;  // a null function pointer or an empty std::function stays empty
    }
    box_ = new Held(std::forward<F>(f));
    call_ = &Held::call;
  }
  SharedFn(const SharedFn& o) : box_(o.box_), call_(o.call_) {
    if (box_) ++box_->refs;
  }
  SharedFn(SharedFn&& o) noexcept : box_(std::exchange(o.box_, nullptr)), call_(o.call_) {}
  SharedFn& operator=(SharedFn o) noexcept {
    std::swap(box_, o.box_);
    std::swap(call_, o.call_);
    return *this;
  }
  ~SharedFn() {
    if (box_ && --box_->refs == 0) box_->drop(box_);
  }

  R operator()(Args... args) const { return call_(box_, std::forward<Args>(args)...); }
  explicit operator bool() const { return box_ != nullptr; }
  friend bool operator==(const SharedFn& f, std::nullptr_t) { return !f; }

 private:
  struct Base {
    int refs = 1;
    void (*drop)(Base*);
  };
  template <class F>
  struct Box : Base {
    F f;
    template <class G>
    explicit Box(G&& g) : Base{1, &Box::destroy}, f(std::forward<G>(g)) {}
    static void destroy(Base* b) { delete static_cast<Box*>(b); }
    static R call(Base* b, Args&&... args) {
      return static_cast<const Box*>(b)->f(std::forward<Args>(args)...);
    }
  };

  Base* box_ = nullptr;
  R (*call_)(Base*, Args&&...) = nullptr;
};

}  // namespace sr

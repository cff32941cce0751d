#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

// Tells whether something is still there. Main thread only.
class Lifeline final {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : _state(other._state) {
    if (_state) ++_state->holders;
  }
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Lifeline() {
    if (_state) Release();
  }

  bool Alive() const { return _state && _state->alive; }

 private:
  friend class Referable;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  void Release();

  State* _state = nullptr;
};

// Base of what a `Ref` can point to.
class Referable {
 public:
  const Lifeline& Life() const { return _life; }

 protected:
  Referable() { _life._state = new Lifeline::State; }
  Referable(const Referable&) : Referable() {}
  Referable& operator=(const Referable&) = delete;
  ~Referable() { _life._state->alive = false; }
  // Ends every `Ref` to this before it is destroyed.
  void Expire() const { _life._state->alive = false; }

 private:
  Lifeline _life;
};

[[noreturn]] void ThrowDeadRef(const char* function);

// A weak handle. It tests false once its target is destroyed, and using it then throws.
template <class T>
class Ref final {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->Life() : Lifeline()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when the target is gone. Do not keep the pointer across a wait.
  T* Get() const { return _life.Alive() ? _target : nullptr; }
  explicit operator bool() const { return _life.Alive(); }
  T& operator*() const {
    if (!_life.Alive()) ThrowDeadRef(__PRETTY_FUNCTION__);
    return *_target;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  T* _target = nullptr;
  Lifeline _life;
};

}  // namespace engine

/*
 * Hands out the item released last and calls `create` only when nothing is idle. An item that was
 * handed out is no longer tracked until it comes back through `Release`.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

// Keeps released items for reuse.
template <class T>
class ObjectPool final {
 public:
  struct Options {
    std::function<T()> create;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
    // For an item released into a full pool.
    std::function<void(T&)> onDestroy;
    // Whether releasing an item twice throws.
    bool collectionCheck = true;
    size_t defaultCapacity = 10;
    size_t maxSize = 10000;
  };

  explicit ObjectPool(Options options) : _options(std::move(options)) { _idle.reserve(_options.defaultCapacity); }

  T Get() {
    if (_idle.empty()) _idle.push_back(_options.create());
    T item = std::move(_idle.back());
    _idle.pop_back();
    if (_options.onGet) _options.onGet(item);
    return item;
  }

  void Release(T item) {
    // Searches the idle items one by one with `==`, before any callback, so a doubled release
    // throws without running `onRelease`.
    if (_options.collectionCheck && std::ranges::find(_idle, item) != _idle.end()) {
      throw std::logic_error("the item is already in the pool");
    }
    if (_options.onRelease) _options.onRelease(item);
    // `maxSize` bounds the idle items alone: with 2 and an empty pool, the third release in a row
    // goes to `onDestroy`.
    if (_idle.size() < _options.maxSize) {
      _idle.push_back(std::move(item));
    } else if (_options.onDestroy) {
      _options.onDestroy(item);
    }
  }

  size_t IdleCount() const { return _idle.size(); }

 private:
  Options _options;
  std::vector<T> _idle;
};

}  // namespace engine

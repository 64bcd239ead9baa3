// ControlArray<T>: controls (or menu items, or lightweight controls) that
// share one name and are told apart by a sparse 16-bit Index, with one handler
// per array that receives the Index first.
//
//   forms::ControlArray<forms::CheckBox> chkVue;
//   chkVue.Set(0, new forms::CheckBox(fraVue));
//   chkVue.Set(2, new forms::CheckBox(fraVue));           // indices may skip
//   chkVue.SetClick([this](int Index) { chkVue_Click(Index); });
//   chkVue[2]->SetValue(1);                                // raises chkVue_Click(2)
//   for (auto& [Index, chk] : chkVue) ...                  // ascending Index
//
// The array does not own its members: widgets belong to their container.
// Members that are QObjects are held by guarded pointers, so a member whose
// window was unloaded drops out of the array by itself. Handlers bound with
// SetClick/Bind also bind members added later.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

template <class T>
class ControlArray {
  static constexpr bool kGuarded = std::is_base_of_v<QObject, T>;
  using Ptr = std::conditional_t<kGuarded, QPointer<T>, T*>;

 public:
  ControlArray() = default;
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Puts a control at Index (replacing what was there) and binds the array's
  // handlers to it. Index must fit in 16 bits.
  T* Set(int index, T* control) {
    CheckIndex(index);
    items_[index] = Ptr(control);
    if (control)
      for (auto& b : binders_) b(index, control);
    return control;
  }
  // Adds a control made by the factory at a new Index (classic Load); the
  // factory receives the index. Returns the new member.
  T* Load(int index, const std::function<T*(int)>& factory) {
    CheckIndex(index);
    if (contains(index)) throw std::invalid_argument("ControlArray::Load: index already loaded");
    return Set(index, factory(index));
  }
  // Forgets a member (classic Unload of a member; the caller deletes it).
  void Remove(int index) { items_.erase(index); }
  // Forgets every member; bound handlers stay for the members set later.
  void Clear() { items_.clear(); }

  bool contains(int index) const {
    auto it = items_.find(index);
    return it != items_.end() && Get(it->second) != nullptr;
  }
  // The member at Index; throws std::out_of_range when there is none, as the
  // classic runtime stops on a missing index.
  T* operator[](int index) const {
    auto it = items_.find(index);
    if (it == items_.end() || Get(it->second) == nullptr)
      throw std::out_of_range("ControlArray: no member at index " + std::to_string(index));
    return Get(it->second);
  }
  T* at(int index) const { return (*this)[index]; }
  // The member or nullptr.
  T* find(int index) const {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : Get(it->second);
  }

  int Count() const {
    int n = 0;
    for (auto& kv : items_)
      if (Get(kv.second)) ++n;
    return n;
  }
  // Smallest and largest Index; LBound 0 and UBound -1 when empty.
  int LBound() const {
    for (auto& kv : items_)
      if (Get(kv.second)) return kv.first;
    return 0;
  }
  int UBound() const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (Get(it->second)) return it->first;
    return -1;
  }
  std::vector<int> Indices() const {
    std::vector<int> v;
    for (auto& kv : items_)
      if (Get(kv.second)) v.push_back(kv.first);
    return v;
  }
  // Live members in ascending Index, as (Index, T*) pairs.
  std::vector<std::pair<int, T*>> Members() const {
    std::vector<std::pair<int, T*>> v;
    for (auto& kv : items_)
      if (T* p = Get(kv.second)) v.emplace_back(kv.first, p);
    return v;
  }
  // Range-for over the live members in ascending Index, as (Index, T*) pairs.
  class const_iterator {
   public:
    using Map = std::map<int, Ptr>;
    const_iterator(typename Map::const_iterator it, typename Map::const_iterator end)
        : it_(it), end_(end) {
      Skip();
    }
    std::pair<int, T*> operator*() const { return {it_->first, Get(it_->second)}; }
    const_iterator& operator++() {
      ++it_;
      Skip();
      return *this;
    }
    bool operator==(const const_iterator& o) const { return it_ == o.it_; }
    bool operator!=(const const_iterator& o) const { return it_ != o.it_; }

   private:
    void Skip() {
      while (it_ != end_ && Get(it_->second) == nullptr) ++it_;
    }
    typename Map::const_iterator it_, end_;
  };
  const_iterator begin() const { return const_iterator(items_.begin(), items_.end()); }
  const_iterator end() const { return const_iterator(items_.end(), items_.end()); }

  // Binds an event of every member (present and future) to one handler that
  // receives the member's Index first:
  //   arr.Bind(&forms::TextBox::KeyPress, [](int Index, int& KeyAscii) {...});
  template <class... Args, class H>
  void Bind(std::function<void(Args...)> T::*event, H handler) {
    auto binder = [event, handler](int index, T* c) {
      c->*event = [handler, index](Args... a) { handler(index, std::forward<Args>(a)...); };
    };
    for (auto& kv : items_)
      if (T* p = Get(kv.second)) binder(kv.first, p);
    binders_.push_back(binder);
  }
  // Shorthands for the common events.
  template <class H>
  void SetClick(H h) {
    Bind(&T::Click, std::move(h));
  }
  template <class H>
  void SetChange(H h) {
    Bind(&T::Change, std::move(h));
  }
  template <class H>
  void SetScroll(H h) {
    Bind(&T::Scroll, std::move(h));
  }
  template <class H>
  void SetKeyPress(H h) {
    Bind(&T::KeyPress, std::move(h));
  }
  template <class H>
  void SetMouseDown(H h) {
    Bind(&T::MouseDown, std::move(h));
  }
  template <class H>
  void SetMouseMove(H h) {
    Bind(&T::MouseMove, std::move(h));
  }
  template <class H>
  void SetMouseUp(H h) {
    Bind(&T::MouseUp, std::move(h));
  }
  // Drops every bound handler (the members keep what they were given).
  void ClearBindings() { binders_.clear(); }

 private:
  static T* Get(const Ptr& p) {
    if constexpr (kGuarded)
      return p.data();
    else
      return p;
  }
  static void CheckIndex(int index) {
    if (index < INT16_MIN || index > INT16_MAX)
      throw std::out_of_range("ControlArray: index beyond 16 bits");
  }
  std::map<int, Ptr> items_;
  std::vector<std::function<void(int, T*)>> binders_;
};

}  // namespace forms

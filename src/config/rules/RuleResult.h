// What a rule of the feature settings answers: the value to store, or the exact
// message to show instead. The dialogs show the message; camtune-cli prints it.
// camtune-cli's own steps answer in the same shape, with their refusals.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace camtune {

// Who raises a message decides how it looks: the dialogs' own English messages
// have no owner and a one-space caption; the framework's (Chinese) texts belong
// to the dialog and carry the application's name.
enum class MessageOwner { Dialog, Framework };

struct RuleMessage {
  std::string text;  // UTF-8, exactly as the user sees it
  MessageOwner owner = MessageOwner::Dialog;
  friend bool operator==(const RuleMessage&, const RuleMessage&) = default;
};

// A step's value, or why there is none: what a rule answers (the why a
// RuleMessage) and what a camtune-cli command's step answers (its refusals).
template <class T, class Why>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Why why) : why_(std::move(why)) {}
  // Where the why is a list (refusals), one entry of it.
  template <class Entry>
  requires std::same_as<Why, std::vector<Entry>> Result(Entry why) : why_{std::move(why)} {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Empty when ok().
  const Why& error() const { return why_; }

 private:
  std::optional<T> value_;
  Why why_;
};

template <class T>
using RuleResult = Result<T, RuleMessage>;

}  // namespace camtune

// What a rule of the feature settings answers: the value to store, or the exact
// message to show instead. The dialogs show the message; camtune-cli prints it.
#pragma once

#include <optional>
#include <string>
#include <utility>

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

template <class T>
class RuleResult {
 public:
  RuleResult(T value) : value_(std::move(value)) {}
  RuleResult(RuleMessage message) : message_(std::move(message)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Empty when ok().
  const RuleMessage& message() const { return message_; }

 private:
  std::optional<T> value_;
  RuleMessage message_;
};

}  // namespace camtune

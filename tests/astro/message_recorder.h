#pragma once
// Test helper: records what the astronomy sends to its message hook.
#include <string>
#include <vector>

#include "astro/messages.h"

class MessageRecorder {
 public:
  MessageRecorder() {
    astro::SetMessageHook([this](const std::string& text) { messages.push_back(text); });
  }
  ~MessageRecorder() { astro::SetMessageHook(nullptr); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<std::string> messages;
};

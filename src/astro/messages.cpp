/*
 * Holds one static hook that SetMessageHook replaces; ShowMessage passes text on only while a hook
 * is set.
 */
#include "astro/messages.h"

#include <utility>

namespace astro {

namespace {

MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

}  // namespace

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

void ShowMessage(const std::string& text) {
  if (Hook()) {
    Hook()(text);
  }
}

}  // namespace astro

#pragma once
// The astronomical computation stays free of any user interface: the two
// messages of the degenerate directions go through this hook, which the
// application wires to its message box. By default nothing is shown.
#include <functional>
#include <string>

namespace astro {

using MessageHook = std::function<void(const std::string& text)>;

// Installs the hook (an empty function restores the silent default).
void SetMessageHook(MessageHook hook);

// Sends text to the installed hook, if any.
void ShowMessage(const std::string& text);

}  // namespace astro

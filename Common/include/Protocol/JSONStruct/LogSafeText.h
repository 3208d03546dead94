#pragma once

// Texts of replies and requests in a form that may be logged: reply bodies
// carry passwords, secret keys and tokens, and a body that fails to parse is
// logged so that the fault can be found.

#include <cstddef>
#include <string>

namespace protocol {

// The longest piece of a text that goes into a log line, in bytes.
constexpr std::size_t kLogTextLimit = 4096;

// Whether a member key names a secret: compared without case, it contains
// "pass", "pwd", "secret", "token", "auth", "credential" or
// "verificationcode", or it ends in "key" ("access_key", "streamKey").
bool keyNamesSecret(const std::string& key);

// The text from byte offset from on, in its log form: the value of every
// member whose key names a secret becomes "***" (a string keeps its quotes;
// numbers are hidden too, true, false and null are kept), then the piece is
// cut at kLogTextLimit bytes (never inside a UTF-8 sequence) with its full
// length noted. The text need not be valid JSON: an unterminated value is
// hidden to the end, and a piece that starts inside a secret value is hidden
// as if the whole text were masked.
std::string logSafeText(const std::string& text, std::size_t from = 0);

} // namespace protocol

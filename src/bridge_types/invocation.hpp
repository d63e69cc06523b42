#pragma once
// One command call from the page and its single reply, as the shell hands it
// to the command bridge.

#include <functional>
#include <string>

#include "json/json_text.hpp"

namespace tendral::bridge {

struct Reply {
  // true: `json_text` is the result; false: it is the rejection (a JSON text string).
  bool ok = false;
  std::string json_text;
};

struct Invocation {
  std::string command;
  json::JsonValue args;
  // Called exactly once, from any thread; the shell moves it to its main loop.
  std::function<void(Reply)> reply;
};

}  // namespace tendral::bridge

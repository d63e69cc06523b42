/*
 * Turns each input line into one output line: the JSON is parsed, the name decides between a
 * driver directive and an ordinary command, and the outcome is wrapped in a reply envelope.
 * Unusable input becomes a rejection line too, so the loop goes on and answers stay matched to
 * requests. Ordinary commands take the same road as those of the page, and the loop blocks until
 * the reply is there, even when another thread sends it.
 */
#include "shell/driver/line_protocol.hpp"

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "bridge_types/replies.hpp"
#include "shell/bridge/page_invoke.hpp"

namespace tendral::shell::driver {
namespace {

using json::JsonValue;

constexpr std::string_view directive_prefix = "@";
constexpr std::string_view clock_advance_directive = "@clock.advance";

std::string rejection_line(std::string_view text) { return bridge::reply_envelope(bridge::failure_reply(text)); }

std::string advance_clock(const JsonValue& args, offline_store::AdjustableClock& clock) {
  // A hundred years at a time keeps the clock's nanosecond count far from overflowing.
  constexpr std::uint64_t most_seconds = 36525ULL * 24 * 60 * 60;
  // A missing key and arguments that are not an object both end as null, so the one test below
  // covers them.
  const JsonValue* seconds = args.is_object() && args.contains("seconds") ? &args.at("seconds") : nullptr;
  // The kind is tested before the number is read, so -1 and 1.5 are refused as not unsigned. The
  // limit is 36525 * 86400 = 3155760000 seconds and holds for each call, not for the sum of calls.
  if (seconds == nullptr || !seconds->is_number_unsigned() || seconds->get<std::uint64_t>() > most_seconds) {
    return rejection_line("@clock.advance needs `seconds`: a whole number of seconds from 0 to " +
                          std::to_string(most_seconds));
  }
  clock.advance(std::chrono::seconds(seconds->get<std::uint64_t>()));
  return bridge::reply_envelope(bridge::success_reply("null"));
}

bridge::Reply invoke_and_wait(const config::CommandAuthority& authority, const AppHandle& app, std::string command,
                              JsonValue args) {
  // Shared with the callback because `get` can wake this thread while the replying thread is still
  // inside `set_value`; the callback's share keeps the promise alive until then.
  auto answered = std::make_shared<std::promise<bridge::Reply>>();
  auto answer = answered->get_future();
  handle_page_invoke(authority, app,
                     bridge::Invocation{std::move(command), std::move(args),
                                        [answered](bridge::Reply reply) { answered->set_value(std::move(reply)); }});
  // Waits without a time limit. A second reply would make `set_value` throw, so this relies on one
  // reply per invoke.
  return answer.get();
}

std::string serve_line(std::string_view line, const config::CommandAuthority& authority, const AppHandle& app,
                       offline_store::AdjustableClock& clock) {
  auto request = json::parse_json(line);
  if (!request) return rejection_line("malformed input line: " + request.error());
  if (!request->is_object()) return rejection_line("malformed input line: expected a JSON object");
  auto command = request->find("cmd");
  if (command == request->end() || !command->is_string()) {
    return rejection_line("malformed input line: `cmd` must be a JSON text");
  }
  auto name = command->get<std::string>();
  auto args_member = request->find("args");
  // An explicit null is not absent: it is passed on as null.
  JsonValue args = args_member == request->end() ? JsonValue::object() : *args_member;

  // Directives are sorted out before the bridge sees the name, so a mistyped one is reported as a
  // directive and not as an unknown command.
  if (name == clock_advance_directive) return advance_clock(args, clock);
  if (name.starts_with(directive_prefix)) return rejection_line("unknown driver directive " + name);
  return bridge::reply_envelope(invoke_and_wait(authority, app, std::move(name), std::move(args)));
}

}  // namespace

void serve_lines(std::istream& input, std::ostream& output, const config::CommandAuthority& authority,
                 const AppHandle& app, offline_store::AdjustableClock& clock) {
  std::string line;
  while (std::getline(input, line)) {
    // Without the flush, a client that waits for this answer before it sends the next line would
    // wait forever.
    output << serve_line(line, authority, app, clock) << '\n' << std::flush;
  }
}

}  // namespace tendral::shell::driver

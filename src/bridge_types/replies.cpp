#include "bridge_types/replies.hpp"

namespace tendral::bridge {

Reply success_reply(std::string result_json_text) { return Reply{true, std::move(result_json_text)}; }

Reply failure_reply(std::string_view text) {
  auto quoted = json::write_json_string(text);
  if (quoted) return Reply{false, std::move(*quoted)};
  // The writer refuses only text that is not UTF-8; its own description is plain ASCII.
  auto writer_error = json::write_json_string(quoted.error());
  return Reply{false, writer_error ? std::move(*writer_error) : std::string("\"\"")};
}

Reply reply_from(Result<std::string> outcome) {
  if (!outcome) return failure_reply(outcome.error());
  return success_reply(std::move(*outcome));
}

std::string reply_envelope(const Reply& reply) {
  return std::string(reply.ok ? "{\"ok\":" : "{\"err\":") + reply.json_text + "}";
}

}  // namespace tendral::bridge

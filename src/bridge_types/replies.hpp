#pragma once
// The two forms of a reply to the page: a result's JSON text, or a failure
// whose reason is the error text written as a JSON text string. The window
// and the command-line driver both hand a reply on as one JSON text, its
// envelope: {"ok":RESULT} or {"err":REJECTION}.

#include <string>
#include <string_view>

#include "bridge_types/invocation.hpp"
#include "common/result.hpp"

namespace tendral::bridge {

Reply success_reply(std::string result_json_text);
Reply failure_reply(std::string_view text);
// A command's outcome: its result's JSON text, or its error text.
Reply reply_from(Result<std::string> outcome);

std::string reply_envelope(const Reply& reply);

}  // namespace tendral::bridge

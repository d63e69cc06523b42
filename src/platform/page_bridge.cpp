// The bridge between the page and the commands: a script injected at
// document start into the main window's top frame, on our origin only, and
// the script-message handler that answers it.
//
// Page side: window.__TENDRAL_IPC__.invoke(command, args) posts the JSON text
// {"token", "command", "args"} and gets back the JSON text {"ok": result} or
// {"err": rejection}; it resolves or rejects with that value. (Rejecting
// through WebKit's error-message reply would hand the page an Error object
// instead of the text the web application expects.)

#include <iomanip>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>

#include "bridge_types/replies.hpp"
#include "json/json_text.hpp"
#include "platform/main_loop.hpp"
#include "platform/page_bridge_messages.hpp"
#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

constexpr const char* handler_name = "tendralIpc";

std::string random_token() {
  std::random_device source;
  std::ostringstream token;
  for (int i = 0; i < 4; ++i) token << std::hex << std::setw(8) << std::setfill('0') << source();
  return token.str();
}

std::string page_script(const std::string& token, bool freeze_prototype) {
  return R"JS((() => {
  'use strict';
  const handler = window.webkit.messageHandlers.tendralIpc;
  const post = handler.postMessage.bind(handler);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const hasOwn = Object.prototype.hasOwnProperty;
  const token = ')JS" + token + R"JS(';
  const invoke = (command, args) => new Promise((resolve, reject) => {
    let message;
    try {
      message = stringify({ token, command, args: args === undefined ? {} : args });
    } catch (failure) {
      reject(String(failure));
      return;
    }
    post(message).then((answer) => {
      const reply = parse(answer);
      if (hasOwn.call(reply, 'ok')) resolve(reply.ok);
      else reject(reply.err);
    }, (failure) => reject(String(failure)));
  });
  Object.defineProperty(window, '__TENDRAL_IPC__', {
    value: Object.freeze({ invoke }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
)JS" + (freeze_prototype ? "  Object.freeze(Object.prototype);\n" : "") +
         "})();\n";
}

// The page's pending call: answered exactly once, on the main thread.
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)), context_(GObjectRef<JSCContext>::share(context)) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() { webkit_script_message_reply_unref(reply_); }

  void answer(const bridge::Reply& reply) {
    std::string text = bridge::reply_envelope(reply);
    JSCValue* value = jsc_value_new_string(context_.get(), text.c_str());
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
  }

 private:
  WebKitScriptMessageReply* reply_;
  GObjectRef<JSCContext> context_;
};

// Replies of commands may come from any thread; each goes to the main loop.
// A reply that was dropped unsent would leave the page's promise resolving
// with undefined, so the last owner sends a rejection instead.
class ReplyOnce {
 public:
  explicit ReplyOnce(std::shared_ptr<PendingReply> pending) : pending_(std::move(pending)) {}
  ReplyOnce(const ReplyOnce&) = delete;
  ReplyOnce& operator=(const ReplyOnce&) = delete;
  ~ReplyOnce() {
    if (!sent_) send(bridge::failure_reply(messages::ended_without_reply));
  }

  void send(bridge::Reply reply) {
    std::lock_guard lock(mutex_);
    if (sent_) return;
    sent_ = true;
    // Moved out, so that the WebKit reply is released on the main thread with the posted work.
    post_to_main_loop([pending = std::move(pending_), reply = std::move(reply)] { pending->answer(reply); });
  }

 private:
  std::mutex mutex_;
  bool sent_ = false;
  std::shared_ptr<PendingReply> pending_;
};

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto& state = *static_cast<DesktopShell::State*>(data);
  auto once = std::make_shared<ReplyOnce>(std::make_shared<PendingReply>(reply, jsc_value_get_context(value)));
  auto refuse = [&](std::string_view text) {
    once->send(bridge::failure_reply(text));
    return TRUE;
  };
  if (!jsc_value_is_string(value)) return refuse(messages::refused_sender);
  char* text = jsc_value_to_string(value);
  Result<json::JsonValue> message = json::parse_json(text);
  g_free(text);
  if (!message) return refuse(message.error());
  const json::JsonValue& fields = *message;
  bool from_top_frame = fields.is_object() && fields.contains("token") && fields["token"].is_string() &&
                        fields["token"].get<std::string>() == state.ipc_token;
  if (!from_top_frame || !shows_app_origin(state.view)) return refuse(messages::refused_sender);
  if (!fields.contains("command") || !fields["command"].is_string()) return refuse(messages::command_name_not_text);

  bridge::Invocation invocation;
  invocation.command = fields["command"].get<std::string>();
  invocation.args = fields.contains("args") ? fields["args"] : json::JsonValue::object();
  invocation.reply = [once](bridge::Reply answer) { once->send(std::move(answer)); };
  offer_invocation(state, std::move(invocation));
  return TRUE;
}

void deliver_waiting(DesktopShell::State& state) {
  // A command that runs a loop of its own (the print dialog) holds delivery, so this never nests.
  if (state.delivering) return;
  state.delivering = true;
  while (state.holds == 0 && !state.waiting.empty()) {
    bridge::Invocation next = std::move(state.waiting.front());
    state.waiting.pop_front();
    state.deliver(std::move(next));
  }
  state.delivering = false;
}

}  // namespace

void install_page_bridge(DesktopShell::State& state) {
  state.ipc_token = random_token();
  state.content_manager = GObjectRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  WebKitUserContentManager* manager = state.content_manager.get();
  const std::string origin_pattern = std::string(app_origin) + "/*";
  const char* allow[] = {origin_pattern.c_str(), nullptr};
  const std::string script_text = page_script(state.ipc_token, state.options.security.freeze_prototype);
  WebKitUserScript* script = webkit_user_script_new(script_text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, handler_name, nullptr);
  g_signal_connect(manager, "script-message-with-reply-received::tendralIpc", G_CALLBACK(on_message), &state);
}

void offer_invocation(DesktopShell::State& state, bridge::Invocation invocation) {
  state.waiting.push_back(std::move(invocation));
  deliver_waiting(state);
}

void hold_invocations(DesktopShell::State& state) { ++state.holds; }

void release_invocations(DesktopShell::State& state) {
  if (--state.holds > 0) return;
  // Released from inside a command (after printing): deliver after it has returned.
  post_to_main_loop([&state] { deliver_waiting(state); });
}

}  // namespace tendral::platform

/*
 * Both login commands run through one coroutine template: it reads the `input` argument, hands the
 * store work to the blocking pool, resumes when the job ends and replies with the session. What
 * differs between grant and resume is carried in a small table of function pointers, so the
 * control flow exists once. Each of the three failure exits replies before it returns, since the
 * page is waiting for an answer whichever step failed.
 */
#include "shell/bridge/offline_login_commands.hpp"

#include <string>
#include <string_view>

#include "bridge_types/replies.hpp"
#include "shell/bridge/bridge_messages.hpp"
#include "shell/ipc/command_args.hpp"
#include "shell/ipc/command_names.hpp"
#include "shell/ipc/result_writers.hpp"

namespace tendral::shell {
namespace {

using offline_store::OfflineSession;

// `Input` ties the pair together: the type that `read_input` yields is the one `worker` takes.
template <class Input>
struct LoginCommand {
  std::string_view name;
  Result<Input> (*read_input)(std::string_view command, std::string_view key, const json::JsonValue& args);
  Result<OfflineSession> (*worker)(const AppHandle& app, Input input);
  // Words the failure of the job itself; an error returned by the store goes out with its own
  // text.
  std::string (*worker_failed)(std::string_view join_failure);
};

// Parameters are taken by value: the coroutine keeps them in its own frame.
template <class Input>
runtime::DetachedTask offline_login_task(AppHandle app, bridge::Invocation invocation, LoginCommand<Input> command) {
  auto input = command.read_input(command.name, "input", invocation.args);
  if (!input) {
    invocation.reply(bridge::failure_reply(input.error()));
    co_return;
  }
  // The job owns the input and a copy of the handle because it runs while this coroutine is
  // suspended. Moving the input out needs `mutable` and leaves the job fit for one run.
  auto job = [app, input = std::move(*input), worker = command.worker]() mutable {
    return worker(app, std::move(input));
  };
  // The outer result tells whether the job finished, the inner one what the store answered. The
  // outer must be tested first, as the inner exists only when it succeeded.
  Result<Result<OfflineSession>> joined = co_await app.runtime().run_blocking(std::move(job));
  if (!joined) {
    invocation.reply(bridge::failure_reply(command.worker_failed(joined.error())));
    co_return;
  }
  if (!*joined) {
    invocation.reply(bridge::failure_reply(joined->error()));
    co_return;
  }
  invocation.reply(bridge::reply_from(ipc::serialize_offline_session(joined->value())));
}

}  // namespace

runtime::DetachedTask desktop_offline_grant(AppHandle app, bridge::Invocation invocation) {
  return offline_login_task(std::move(app), std::move(invocation),
                            LoginCommand<offline_store::OnlineSessionGrant>{
                                command_names::offline_grant, ipc::online_session_grant_command_arg,
                                offline_grant_worker, messages::offline_grant_worker_failed});
}

runtime::DetachedTask desktop_offline_resume(AppHandle app, bridge::Invocation invocation) {
  return offline_login_task(std::move(app), std::move(invocation),
                            LoginCommand<offline_store::ResumeSession>{
                                command_names::offline_resume, ipc::resume_session_command_arg,
                                offline_resume_worker, messages::offline_resume_worker_failed});
}

Result<OfflineSession> offline_grant_worker(const AppHandle& app, offline_store::OnlineSessionGrant input) {
  // Capturing by reference works because `with_store` calls the lambda before it returns. With a
  // poisoned lock the lambda is not called and the input is dropped.
  return app.offline_state().with_store(
      [&](offline_store::OfflineStore& store) { return store.grant(std::move(input)); });
}

Result<OfflineSession> offline_resume_worker(const AppHandle& app, offline_store::ResumeSession input) {
  return app.offline_state().with_store(
      [&](offline_store::OfflineStore& store) { return store.resume(std::move(input)); });
}

}  // namespace tendral::shell

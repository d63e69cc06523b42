/*
 * Carries out the offline commands that run on the calling thread. The arguments are read first,
 * and the first one that fails ends the command before the store is touched. One store operation
 * then runs through run_locked, and its outcome becomes JSON text after the locked call has
 * returned. Operations without a result answer null, and the others pass their value to a writer.
 */
#include "shell/bridge/offline_commands.hpp"

#include "shell/ipc/command_args.hpp"
#include "shell/ipc/command_names.hpp"
#include "shell/ipc/result_writers.hpp"

namespace tendral::shell {
namespace {

using offline_store::OfflineStore;
namespace names = command_names;

// A fault that escapes a main-thread store operation has poisoned the lock;
// the call that faulted gets the poisoned text, as every later call will.
template <class Operation>
auto run_locked(OfflineState& state, Operation operation) -> decltype(state.with_store(operation)) {
  try {
    return state.with_store(operation);
  } catch (...) {
    // If the lock is not poisoned, the exception goes on to the caller unchanged. If it is, the
    // exception ends here and its own message is dropped, so the page receives an ordinary error
    // reply.
    if (!state.poisoned()) throw;
    return error(std::string(lock_poisoned_text));
  }
}

// A Status has no value to write, so success becomes the JSON literal null: four characters of
// valid JSON, where an empty text would not parse.
Result<std::string> null_result(Status status) {
  if (!status) return std::move(status).take_error();
  return std::string("null");
}

// The writer is called only with a value that exists; a failed result passes by it with its error
// unchanged.
template <class T, class Writer>
Result<std::string> written(Result<T> result, Writer write) {
  if (!result) return std::move(result).take_error();
  return write(*result);
}

}  // namespace

// Arguments are checked in the order they are read: if both `revokeGrant` and `expectedScope` are
// bad, the page hears only about `revokeGrant`.
Result<std::string> desktop_offline_logout(OfflineState& state, const json::JsonValue& args) {
  auto revoke_grant = ipc::bool_command_arg(names::offline_logout, "revokeGrant", args);
  if (!revoke_grant) return std::move(revoke_grant).take_error();
  auto expected_scope = ipc::expected_scope_command_arg(names::offline_logout, "expectedScope", args);
  if (!expected_scope) return std::move(expected_scope).take_error();
  // The lambda borrows the parsed arguments by reference, which holds because run_locked calls it
  // before returning. They are dereferenced only after the checks above have passed.
  return null_result(
      run_locked(state, [&](OfflineStore& store) { return store.logout(*revoke_grant, *expected_scope); }));
}

// Unlike accept, retry and conflict, this operation has a result the page needs, so the store's
// answer is written out instead of null.
Result<std::string> desktop_offline_enqueue(OfflineState& state, const json::JsonValue& args) {
  auto input = ipc::enqueue_operation_command_arg(names::offline_enqueue, "input", args);
  if (!input) return std::move(input).take_error();
  return written(run_locked(state, [&](OfflineStore& store) { return store.enqueue(*input); }),
                 ipc::serialize_enqueue_result);
}

Result<std::string> desktop_offline_claim(OfflineState& state, const json::JsonValue& args) {
  // No bound is set here on top of what the argument reader accepts; the store receives the number
  // as it was read.
  auto limit = ipc::u32_command_arg(names::offline_claim, "limit", args);
  if (!limit) return std::move(limit).take_error();
  return written(run_locked(state, [&](OfflineStore& store) { return store.claim(*limit); }),
                 ipc::serialize_claim_result);
}

// Accept, retry and conflict share one shape: a single `input`, one change to the store and a null
// reply. Each has its own reader, so an `input` made for one need not suit another.
Result<std::string> desktop_offline_accept(OfflineState& state, const json::JsonValue& args) {
  auto input = ipc::accept_operation_command_arg(names::offline_accept, "input", args);
  if (!input) return std::move(input).take_error();
  return null_result(run_locked(state, [&](OfflineStore& store) { return store.accept(*input); }));
}

Result<std::string> desktop_offline_retry(OfflineState& state, const json::JsonValue& args) {
  auto input = ipc::retry_operation_command_arg(names::offline_retry, "input", args);
  if (!input) return std::move(input).take_error();
  return null_result(run_locked(state, [&](OfflineStore& store) { return store.retry(*input); }));
}

Result<std::string> desktop_offline_conflict(OfflineState& state, const json::JsonValue& args) {
  auto input = ipc::conflict_operation_command_arg(names::offline_conflict, "input", args);
  if (!input) return std::move(input).take_error();
  return null_result(run_locked(state, [&](OfflineStore& store) { return store.conflict(*input); }));
}

// The whole batch is parsed before the locked call, so one that cannot be read is refused with
// nothing of it applied.
Result<std::string> desktop_offline_apply_pull(OfflineState& state, const json::JsonValue& args) {
  auto batch = ipc::pull_batch_command_arg(names::offline_apply_pull, "batch", args);
  if (!batch) return std::move(batch).take_error();
  return null_result(run_locked(state, [&](OfflineStore& store) { return store.apply_pull(*batch); }));
}

// The kind and the key together select the projection. The kind is read first, so a bad kind is
// reported even when the key is bad too.
Result<std::string> desktop_offline_projection(OfflineState& state, const json::JsonValue& args) {
  auto kind = ipc::operation_kind_command_arg(names::offline_projection, "kind", args);
  if (!kind) return std::move(kind).take_error();
  auto aggregate_key = ipc::string_command_arg(names::offline_projection, "aggregateKey", args);
  if (!aggregate_key) return std::move(aggregate_key).take_error();
  return written(run_locked(state, [&](OfflineStore& store) { return store.projection(*kind, *aggregate_key); }),
                 ipc::serialize_local_projection);
}

// Whatever arguments the page sends are ignored, but the parameter has to stay: with_offline_state
// accepts only commands of this signature.
Result<std::string> desktop_offline_device_id(OfflineState& state, const json::JsonValue&) {
  return written(run_locked(state, [](OfflineStore& store) { return store.device_id(); }), ipc::serialize_device_id);
}

// Like the device id, this needs nothing from the page, so it can fail only in the store operation
// or at its lock.
Result<std::string> desktop_offline_status(OfflineState& state, const json::JsonValue&) {
  return written(run_locked(state, [](OfflineStore& store) { return store.status(); }), ipc::serialize_outbox_status);
}

// The expected scope travels with the write into one locked call. Checking it in a call of its own
// would let another store operation come in between.
Result<std::string> desktop_offline_cache_put(OfflineState& state, const json::JsonValue& args) {
  auto input = ipc::cache_write_command_arg(names::offline_cache_put, "input", args);
  if (!input) return std::move(input).take_error();
  auto expected_scope = ipc::expected_scope_command_arg(names::offline_cache_put, "expectedScope", args);
  if (!expected_scope) return std::move(expected_scope).take_error();
  return null_result(
      run_locked(state, [&](OfflineStore& store) { return store.cache_put(*input, *expected_scope); }));
}

// The read passes the page's expected scope along just as cache_put does. There is no case here
// for a key without an entry: unless the store returns an error, its answer goes to
// serialize_cache_value as it is.
Result<std::string> desktop_offline_cache_get(OfflineState& state, const json::JsonValue& args) {
  auto key = ipc::string_command_arg(names::offline_cache_get, "key", args);
  if (!key) return std::move(key).take_error();
  auto expected_scope = ipc::expected_scope_command_arg(names::offline_cache_get, "expectedScope", args);
  if (!expected_scope) return std::move(expected_scope).take_error();
  return written(run_locked(state, [&](OfflineStore& store) { return store.cache_get(*key, *expected_scope); }),
                 ipc::serialize_cache_value);
}

}  // namespace tendral::shell

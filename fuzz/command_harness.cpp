/*
 * Feeds one input to the page command handler over a real store and checks the promises its reply
 * must keep. The text before the first line break is the command and the rest its JSON arguments;
 * call sends them and waits for the reply, and run checks the reply's form, its integers and the
 * store lock. One Harness serves the whole process, so an input meets the data earlier inputs
 * left. A second SQLite connection works beside the store to bring back a usable session after an
 * input and to clear the recorded work from time to time.
 */
#include "fuzz/command_harness.hpp"

#include <sqlite3.h>
#include <cstdlib>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "bridge_types/shell_platform.hpp"
#include "config/command_authority.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/offline_store.hpp"
#include "shell/bridge/app_handle.hpp"
#include "shell/bridge/offline_state.hpp"
#include "shell/bridge/page_invoke.hpp"
#include "shell/runtime/async_runtime.hpp"
#include "tests/support/temp_folder.hpp"

namespace tendral::fuzz {
namespace {

namespace fs = std::filesystem;
using json::JsonValue;

// 2030-01-02T03:04:05+00:00, the time the seeds' expiry texts are written against.
class FixedClock final : public offline_store::Clock {
 public:
  std::chrono::system_clock::time_point now() const override {
    // Midnight of 2030-01-02 is 1893542400, and 3 h 4 min 5 s add 11045. The value never moves, so
    // a grant does not expire between inputs.
    return std::chrono::system_clock::time_point(std::chrono::seconds(1893553445));
  }
};
// The same instant as FixedClock::now, as text for the SQL in session_usable; the two must change
// together.
constexpr const char* clock_text = "2030-01-02T03:04:05+00:00";
// One day after the fixed time, so a grant with this expiry stays valid for the whole run.
constexpr const char* grant_expiry_text = "2030-01-03T03:04:05+00:00";

// A main window exists; printing and opening links succeed without doing anything.
class QuietPlatform final : public bridge::ShellPlatform {
 public:
  bool has_webview_window(std::string_view label) const override { return label == "main"; }
  Status print_webview_window(std::string_view) override { return {}; }
  Status open_in_default_browser(const std::string&) override { return {}; }
};

// In memory-backed /dev/shm when there is one: every store commit syncs.
fs::path scratch_parent() {
  return ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// The single reply of one call, however late and from whichever thread it comes.
struct ReplySlot {
  // Guards the two members below, since the reply may arrive on another thread.
  std::mutex mutex;
  std::condition_variable replied;
  int replies = 0;
  bridge::Reply reply;
};

// The message in call names this figure as well and must follow any change here.
constexpr auto reply_wait = std::chrono::seconds(30);
// 9007199254740991, the last integer up to which a double holds each whole number exactly;
// 9007199254740993 would already be read as 9007199254740992.
constexpr std::uint64_t max_safe_integer = (std::uint64_t{1} << 53) - 1;

// The integers of the result records themselves (not of the JSON values they
// carry, which are the page's own) must stay within JavaScript's safe range.
std::optional<std::string> unsafe_record_integer(std::string_view command, const JsonValue& result) {
  static constexpr std::string_view integer_fields[] = {
      "sequence", "baseVersion", "aggregateVersion", "cursor",   "pending",
      "inFlight", "retryWait",   "conflicts",        "failed",   "dianPendingCloud"};
  // Looks at the record's own members only, not at nested values. An absent field passes, but one
  // that is present must be an unsigned integer: -1, 1.5 and null are reported, and so is
  // 9007199254740992. A result that is no object, such as null, passes.
  auto check_record = [](const JsonValue& record) -> std::optional<std::string> {
    if (!record.is_object()) return std::nullopt;
    for (std::string_view field : integer_fields) {
      auto member = record.find(std::string(field));
      if (member == record.end()) continue;
      if (!member->is_number_unsigned() || member->get<std::uint64_t>() > max_safe_integer) {
        return "the result's " + std::string(field) + " is not a safe integer: " + member->dump();
      }
    }
    return std::nullopt;
  };
  // A claim returns a list, so each operation in it is checked as a record of its own.
  if (command == "desktop_offline_claim" && result.is_array()) {
    for (const JsonValue& operation : result) {
      if (auto unsafe = check_record(operation)) return unsafe;
    }
    return std::nullopt;
  }
  if (command == "desktop_offline_enqueue" || command == "desktop_offline_projection" ||
      command == "desktop_offline_status") {
    return check_record(result);
  }
  return std::nullopt;
}
// Inputs between two clearings of the recorded work, which keep the file small.
constexpr int runs_between_clearings = 1000;

// Owns the store, the app around it and the side connection, and carries them from input to input.
// run is the entry for an input; it relies on the session that the constructor granted and that
// keep_session maintains.
class Harness {
 public:
  Harness() {
    // The store comes first: it creates the file, which the side connection below opens without a
    // CREATE flag, and call needs it managed by app_.
    auto store = offline_store::OfflineStore::open(folder_.path() / "offline-core.sqlite3", clock_);
    if (!store) throw std::runtime_error("cannot open the store: " + store.error());
    app_.manage(std::make_unique<shell::OfflineState>(std::move(*store)));
    if (sqlite3_open_v2((folder_.path() / "offline-core.sqlite3").c_str(), &raw_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
      throw std::runtime_error("cannot open the harness connection");
    }
    // The store keeps its own connection to this file, so a write here may have to wait for its
    // lock.
    sqlite3_busy_timeout(raw_, 5000);
    // The harness's own writes need not survive a power cut.
    execute("PRAGMA synchronous=OFF");
    std::optional<std::string> problem;
    // The grant takes the same path as an input, so a broken handler shows up here before the
    // first input runs.
    const bridge::Reply granted = call("desktop_offline_grant",
                                       JsonValue{{"input",
                                                  {{"tenantId", harness_tenant},
                                                   {"userId", harness_user},
                                                   {"loginIdentifier", "cajera@tienda.co"},
                                                   {"offlineUnlockSecret", "secreto-123"},
                                                   {"permissionSnapshot", {{"role", "cashier"}}},
                                                   {"expiresAt", grant_expiry_text}}}},
                                       problem);
    if (problem || !granted.ok) throw std::runtime_error("the harness grant failed: " + granted.json_text);
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  // Runs before the members are destroyed, so this connection is closed before folder_ goes away.
  ~Harness() { sqlite3_close_v2(raw_); }

  std::optional<std::string> run(std::string_view input) {
    // Counted before the input is handled, so inputs 1000, 2000 and so on start with the work
    // tables empty.
    if (++runs_ % runs_between_clearings == 0) clear_recorded_work();
    // Without a line break, find gives npos and substr takes the whole input as the command.
    const auto line_break = input.find('\n');
    std::string command(input.substr(0, line_break));
    const std::string_view args_text = line_break == std::string_view::npos ? "" : input.substr(line_break + 1);
    // Blank or absent arguments become an empty object, so the input "desktop_offline_status"
    // alone is a complete call.
    JsonValue args = JsonValue::object();
    if (args_text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      auto parsed = json::parse_json(args_text);
      // The shell hands over parsed arguments only: text that does not parse never reaches the handler.
      if (!parsed) return std::nullopt;
      // Any JSON value goes on from here, a bare number or a list too; refusing the wrong shape is
      // left to the handler.
      args = std::move(*parsed);
    }
    std::optional<std::string> problem;
    const bridge::Reply reply = call(command, std::move(args), problem);
    // Comes before the reply is looked at, because after a timeout the reply is only a default
    // value.
    if (problem) return problem;
    auto written = json::parse_json(reply.json_text);
    if (!written) return "the reply is not JSON: " + reply.json_text;
    // A refused call must still carry JSON, and that JSON must be a string.
    if (!reply.ok && !written->is_string()) return "the rejection is not a JSON text: " + reply.json_text;
    if (reply.ok) {
      if (auto unsafe = unsafe_record_integer(command, *written)) return unsafe;
    }
    // Checked for refused calls too, since the lock is shared by all later inputs.
    if (app_.offline_state().poisoned()) return std::string("the input poisoned the store lock");
    keep_session();
    return std::nullopt;
  }

 private:
  // Turns the handler's callback into a blocking call. On a timeout it sets problem and returns an
  // empty reply, so callers must test problem first.
  bridge::Reply call(std::string command, JsonValue args, std::optional<std::string>& problem) {
    // Shared with the callback, so a reply that arrives after the timeout still finds a live slot.
    auto slot = std::make_shared<ReplySlot>();
    shell::handle_page_invoke(authority_, app_,
                              bridge::Invocation{std::move(command), std::move(args), [slot](bridge::Reply reply) {
                                                   std::lock_guard lock(slot->mutex);
                                                   // Aborts on the spot, because a second reply can
                                                   // come after call has returned, when nobody reads
                                                   // the slot any more.
                                                   if (++slot->replies > 1) {
                                                     std::fputs("a command replied twice\n", stderr);
                                                     std::abort();
                                                   }
                                                   slot->reply = std::move(reply);
                                                   slot->replied.notify_all();
                                                 }});
    // Locked only after the handler returns: a reply given on this same thread locks the mutex too
    // and would deadlock.
    std::unique_lock lock(slot->mutex);
    // The predicate also covers a reply that came before the wait began, whose notification is
    // already past.
    if (!slot->replied.wait_for(lock, reply_wait, [&] { return slot->replies > 0; })) {
      problem = "no reply within 30 seconds";
    }
    return slot->reply;
  }

  // Runs all statements in the text in order and stops at the first that fails. SQLite allocates
  // the message, so it is copied and then freed before the throw.
  void execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(raw_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error("harness SQL failed: " + text);
    }
  }

  // EXISTS gives one row holding 0 or 1. An active session of any user counts, not just the
  // harness's own, so a grant made by an input may stay in place. The expiry must be later than
  // the fixed time; an equal one is over.
  bool session_usable() {
    sqlite3_stmt* statement = nullptr;
    const std::string sql =
        "SELECT EXISTS(SELECT 1 FROM active_offline_session a JOIN offline_session_grants g "
        "USING (tenant_id, user_id, device_id) WHERE g.revoked_at IS NULL AND g.expires_at > '" +
        std::string(clock_text) + "')";
    if (sqlite3_prepare_v2(raw_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(raw_));
    }
    const bool usable = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) != 0;
    sqlite3_finalize(statement);
    return usable;
  }

  // Inputs that end or revoke the session would leave every later input at
  // the guard; the harness's own session is restored behind the store's back.
  void keep_session() {
    if (session_usable()) return;
    // Both names go into the SQL unescaped, so they must not contain a single quote.
    const std::string scope =
        "tenant_id='" + std::string(harness_tenant) + "' AND user_id='" + std::string(harness_user) + "'";
    // Undoes what can disable the grant: revocation, failed attempts, a lock and a changed expiry.
    execute("UPDATE offline_session_grants SET revoked_at=NULL, failed_attempts=0, locked_until=NULL, expires_at='" +
            std::string(grant_expiry_text) + "' WHERE " + scope);
    // The device id is taken from the grant row, as the harness never chooses one itself.
    execute("INSERT OR REPLACE INTO active_offline_session SELECT 1, tenant_id, user_id, device_id, issued_at "
            "FROM offline_session_grants WHERE " + scope);
  }

  // Grants and the active session are left alone, so the next input still passes the guard. Each
  // DELETE commits by itself, which lets the checkpoint at the end run outside a transaction.
  void clear_recorded_work() {
    execute("DELETE FROM outbox; DELETE FROM device_sequences; DELETE FROM local_projections; "
            "DELETE FROM read_model_cache; DELETE FROM sync_cursors; PRAGMA wal_checkpoint(TRUNCATE);");
  }

  // The order of these members matters: they are destroyed from last to first, so app_ with its
  // store goes before the runtime, platform and clock, and the folder is removed last.
  test_support::TempFolder folder_{"tendral-fuzz", scratch_parent()};
  FixedClock clock_;
  QuietPlatform platform_;
  shell::runtime::AsyncRuntime runtime_;
  shell::AppHandle app_{runtime_, platform_};
  config::CommandAuthority authority_;
  sqlite3* raw_ = nullptr;
  int runs_ = 0;
};

}  // namespace

std::optional<std::string> run_command_input(std::string_view input) {
  // Made on first use; destroyed at exit, which removes its folder.
  static Harness harness;
  return harness.run(input);
}

}  // namespace tendral::fuzz

// Enqueue: canonical hash, device sequences, replays, and all-or-nothing.

#include <gtest/gtest.h>

#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

// Runs enqueue against a SQLite-backed store and compares the returned operation with what raw SQL
// then finds in the outbox, device_sequences and local_projections tables. A grant has to be
// active first, because enqueue takes its tenant and user from the current session; granting
// another pair in the middle of a test switches that scope. The plain tests cover hashing,
// defaults, sequences, replays and rollback, while the parameterized suites vary one base request
// to cover reused ids, refused input and the status given to a projection. Refusals are compared
// by exact message, so rewording an error in the store breaks tests here.
const std::string id_a = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Differs from id_a, so a second enqueue counts as a new operation and not as a replay of the
// first.
const std::string id_b = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

class Enqueue : public StoreTest {
 protected:
  void SetUp() override { grant("t1", "u1", "ana"); }

  // With no id the store generates one, so two calls are two operations; with the same id and
  // otherwise default arguments the second call is a replay. The parameter order differs from the
  // field order of the braced request, so check both when adding an argument.
  Result<OutboxOperation> enqueue(const std::optional<std::string>& id, const std::string& payload = R"({"total":1})",
                                  std::uint64_t base_version = 0, OperationKind kind = OperationKind::SaleCreate,
                                  const std::string& key = "sale:1",
                                  const std::optional<std::string>& occurred_at = std::nullopt) {
    return store().enqueue({id, kind, key, base_version, occurred_at, parse(payload)});
  }
  // Counts the rows of all tenants and users, since raw SQL bypasses the session's scope.
  std::int64_t outbox_count() { return raw().number("SELECT COUNT(*) FROM outbox"); }
};

TEST_F(Enqueue, WorkedExampleStoresItsCanonicalHash) {
  // The payload gathers forms where two JSON writers may differ: loose white space, escaped quotes
  // and newline, a trailing zero, an exponent, negative zero, a capitalised member name and null.
  // A change to number format, escaping or member order in the canonical text gives another hash
  // and fails here.
  const std::string payload =
      R"({ "total": 125, "lines": [ { "sku": "A-1", "qty": 2 } ], "note": "caja \"principal\"\n", "rate": 0.19,)"
      R"( "ratio": 2.50, "big": 1e21, "zero": -0.0, "Zeta": true, "alpha": null })";
  auto operation = enqueue(id_a, payload);
  ASSERT_TRUE(operation) << operation.error();
  EXPECT_EQ(operation->payload_hash, "7f8f2446d0584c110f30fe78bcd203100f99371020ccd60ac863aa585149f916");
  EXPECT_EQ(raw().text("SELECT payload_hash FROM outbox"), operation->payload_hash);
  EXPECT_EQ(operation->payload, parse(payload));
}

TEST_F(Enqueue, NewOperationIsStoredPendingWithItsDefaults) {
  // Seven milliseconds make the fraction visible: the fixture clock starts at 03:04:05, so the
  // default time must end in 05.007.
  clock_.advance(std::chrono::milliseconds(7));
  auto operation = enqueue(std::nullopt, R"({"b":1,"a":[1,2]})", 4, OperationKind::CashOpen, " cash:1 ");
  ASSERT_TRUE(operation) << operation.error();
  EXPECT_EQ(operation->id.size(), 36u);
  // In the 8-4-4-4-12 layout, index 14 (8+1+4+1) is the first digit of the third group, which
  // holds the UUID version.
  EXPECT_EQ(operation->id[14], '4');
  EXPECT_EQ(operation->sequence, 1u);
  // The surrounding spaces survive: the key is stored as given, not trimmed.
  EXPECT_EQ(operation->aggregate_key, " cash:1 ");
  EXPECT_EQ(operation->occurred_at, "2030-01-02T03:04:05.007+00:00");
  // In SQL, joining NULL with || makes the whole text NULL, so the two nullable columns go through
  // IFNULL; the closing "--" means both are NULL. The payload comes back with its members sorted,
  // a before b.
  EXPECT_EQ(raw().text("SELECT state || '|' || attempts || '|' || payload_json || '|' || created_at || '|' || "
                       "updated_at || '|' || IFNULL(next_attempt_at, '-') || IFNULL(last_error, '-') FROM outbox"),
            "pending|0|{\"a\":[1,2],\"b\":1}|2030-01-02T03:04:05.007+00:00|2030-01-02T03:04:05.007+00:00|--");
  // The projection's revision is the request's base version, 4 here, and not the device sequence,
  // which is 1.
  EXPECT_EQ(raw().text("SELECT kind || '|' || revision || '|' || sync_status || '|' || IFNULL(cloud_status, 'NULL') "
                       "FROM local_projections WHERE aggregate_key=' cash:1 '"),
            "cash.open|4|pending|NULL");
}

TEST_F(Enqueue, SuppliedOccurredAtIsKeptAsWritten) {
  auto operation = enqueue(id_a, R"({"a":1})", 0, OperationKind::SaleCreate, "sale:1", "2024-05-01T10:00:00-05:00");
  ASSERT_TRUE(operation) << operation.error();
  // The -05:00 offset stays; the time is not converted to UTC as a generated one would be written.
  EXPECT_EQ(operation->occurred_at, "2024-05-01T10:00:00-05:00");
  EXPECT_EQ(error_of(enqueue(id_b, R"({"a":1})", 0, OperationKind::SaleCreate, "sale:1", "2024-05-01")),
            "timestamp must use RFC 3339 format");
}

// Users u1 and u2 of t1 draw from one counter and get 1, 2 and 3, leaving 4 as the next value; t2
// starts again at 1 and leaves 2. The counter holds the next number to hand out, not the last one
// used.
TEST_F(Enqueue, SequencesArePerTenantAndDeviceSharedByUsers) {
  EXPECT_EQ(enqueue(std::nullopt)->sequence, 1u);
  EXPECT_EQ(enqueue(std::nullopt)->sequence, 2u);
  grant("t1", "u2", "beto");
  EXPECT_EQ(enqueue(std::nullopt)->sequence, 3u);
  grant("t2", "u1", "ana");
  EXPECT_EQ(enqueue(std::nullopt)->sequence, 1u);
  // The inner ORDER BY feeds the rows to group_concat by tenant, so the joined text has a
  // predictable order.
  EXPECT_EQ(raw().text("SELECT group_concat(tenant_id || '=' || next_sequence, ' ') FROM "
                       "(SELECT * FROM device_sequences ORDER BY tenant_id)"),
            "t1=4 t2=2");
}

TEST_F(Enqueue, ReplayReturnsTheStoredOperationAndWritesNothing) {
  auto first = enqueue(id_a, R"({"total":1,"lines":[1.5]})", 3, OperationKind::SaleCreate, "sale:1",
                       "2024-05-01T10:00:00Z");
  ASSERT_TRUE(first) << first.error();
  clock_.advance(std::chrono::seconds(5));
  // Other member order, white space and 1.0 for 1 give the same canonical text; occurredAt is not compared.
  auto replay = enqueue(id_a, "{ \"lines\" : [1.5], \"total\" : 1.0 }", 3);
  ASSERT_TRUE(replay) << replay.error();
  EXPECT_EQ(replay->sequence, first->sequence);
  // The replay names no time, so a result built from the request would show the clock's 03:04:10
  // instead of the stored time.
  EXPECT_EQ(replay->occurred_at, "2024-05-01T10:00:00Z");
  EXPECT_EQ(replay->payload, first->payload);
  EXPECT_EQ(outbox_count(), 1);
  EXPECT_EQ(raw().text("SELECT payload_json FROM outbox"), "{\"lines\":[1.5],\"total\":1}");
  // The first call took 1 and moved the counter to 2; the replay used up no number.
  EXPECT_EQ(raw().number("SELECT next_sequence FROM device_sequences"), 2);
}

// Each case changes one field of the base request: total 1, base version 3, SaleCreate, key
// sale:1.
struct ReuseCase {
  std::string name;
  std::string payload;
  std::uint64_t base_version;
  OperationKind kind;
  std::string key;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the struct would be shown as raw bytes.
void PrintTo(const ReuseCase& c, std::ostream* os) { *os << c.name; }

class EnqueueReuse : public Enqueue, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(EnqueueReuse, SameIdWithOtherContentIsRefused) {
  ASSERT_TRUE(enqueue(id_a, R"({"total":1})", 3, OperationKind::SaleCreate, "sale:1"));
  const auto& c = GetParam();
  EXPECT_EQ(error_of(enqueue(id_a, c.payload, c.base_version, c.kind, c.key)),
            "operationId was already used with different data or scope");
  EXPECT_EQ(outbox_count(), 1);
  // The joined text is the payload followed by the base version, so the final 3 shows that the
  // first request's version stayed.
  EXPECT_EQ(raw().text("SELECT payload_json || base_version FROM outbox"), "{\"total\":1}3");
}

// The last argument turns each name into part of the test's name, so names must be unique and use
// only letters, digits and underscores. The case with spaces shows that keys are compared exactly,
// even though their length is judged without the outer spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnqueueReuse,
    ::testing::Values(ReuseCase{"other_payload", R"({"total":2})", 3, OperationKind::SaleCreate, "sale:1"},
                      ReuseCase{"other_base_version", R"({"total":1})", 4, OperationKind::SaleCreate, "sale:1"},
                      ReuseCase{"other_kind", R"({"total":1})", 3, OperationKind::CashOpen, "sale:1"},
                      ReuseCase{"key_with_spaces", R"({"total":1})", 3, OperationKind::SaleCreate, " sale:1 "}),
    [](const auto& info) { return info.param.name; });

// An id is unique across tenants, not within one. Inside the same tenant another user is told the
// operation is not found, even though the request is identical; under another tenant the id counts
// as already used.
TEST_F(Enqueue, SameIdUnderAnotherTenantIsRefusedAndAnotherUserCannotReadIt) {
  ASSERT_TRUE(enqueue(id_a));
  grant("t1", "u2", "beto");
  EXPECT_EQ(error_of(enqueue(id_a)), "operation not found in active tenant");
  grant("t2", "u1", "ana");
  EXPECT_EQ(error_of(enqueue(id_a)), "operationId was already used with different data or scope");
  EXPECT_EQ(outbox_count(), 1);
}

TEST_F(Enqueue, OtherFormsOfOneUuidAreOtherOperations) {
  std::string upper = id_a;
  // The cast to unsigned char matters because std::toupper is undefined for negative values other
  // than EOF; digits and hyphens pass through unchanged.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_TRUE(enqueue(id_a));
  ASSERT_TRUE(enqueue(upper));
  ASSERT_TRUE(enqueue("{" + id_a + "}"));
  EXPECT_EQ(outbox_count(), 3);
  // The third enqueue was the braced form, and its braces are stored: ids are compared as text and
  // not reduced to one spelling.
  EXPECT_EQ(raw().text("SELECT operation_id FROM outbox WHERE device_sequence=3"), "{" + id_a + "}");
}

// Holds a whole request, not helper arguments, so a case can set each field directly.
struct InputCase {
  std::string name;
  EnqueueOperation input;
  std::string failure;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class EnqueueInput : public Enqueue, public ::testing::WithParamInterface<InputCase> {};

// The inherited SetUp has already made a grant active, so a refusal here comes from the input and
// not from the session.
TEST_P(EnqueueInput, IsRefusedBeforeAnythingIsWritten) {
  EXPECT_EQ(error_of(store().enqueue(GetParam().input)), GetParam().failure);
  EXPECT_EQ(outbox_count(), 0);
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM local_projections"), 0);
}

// First integer past the safe range: 9007199254740991 is still accepted as a base version, this
// value is not.
const std::uint64_t two_to_53 = 9007199254740992ull;

// The key " s1 " has four characters but only two once trimmed, so the minimum of three applies to
// the trimmed text. The array case also carries an oversized version and a bad id, which fixes the
// order of checks: the payload error must be reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnqueueInput,
    ::testing::Values(
        InputCase{"short_key", {id_a, OperationKind::SaleCreate, " s1 ", 0, {}, parse("{}")},
                  "aggregateKey must contain between 3 and 180 characters"},
        InputCase{"array_payload_before_version_and_id",
                  {"abc", OperationKind::SaleCreate, "sale:1", two_to_53, {}, parse("[1]")},
                  "JSON payload must be an object"},
        InputCase{"string_payload", {id_a, OperationKind::SaleCreate, "sale:1", 0, {}, parse("\"x\"")},
                  "JSON payload must be an object"},
        InputCase{"base_version_two_to_53", {id_a, OperationKind::SaleCreate, "sale:1", two_to_53, {}, parse("{}")},
                  "baseVersion exceeds JavaScript's safe integer range"},
        InputCase{"not_a_uuid", {"abc", OperationKind::SaleCreate, "sale:1", 0, {}, parse("{}")}, "invalid UUID: abc"},
        InputCase{"bad_occurred_at", {id_a, OperationKind::SaleCreate, "sale:1", 0, "yesterday", parse("{}")},
                  "timestamp must use RFC 3339 format"}),
    [](const auto& info) { return info.param.name; });

// The upper bound is inclusive. A supplied id may be of version 1, its third group being 11ec,
// although generated ids are version 4.
TEST_F(Enqueue, LargestSafeBaseVersionAndVersionOneUuidAreAccepted) {
  auto operation = enqueue("c232ab00-9414-11ec-b3c8-9f6bdeced846", "{}", 9007199254740991ull);
  ASSERT_TRUE(operation) << operation.error();
  EXPECT_EQ(operation->base_version, 9007199254740991ull);
}

TEST_F(Enqueue, NeedsAnActiveUsableGrant) {
  ASSERT_TRUE(store().logout(false, std::nullopt));
  EXPECT_EQ(error_of(enqueue(id_a)), "no active offline session");
  grant("t1", "u1", "ana");
  // At exactly 24 hours the grant is already unusable. The session still exists, so the message
  // differs from the one after logout.
  clock_.advance(std::chrono::hours(24));
  EXPECT_EQ(error_of(enqueue(id_a)), "active offline grant expired or was revoked");
  EXPECT_EQ(outbox_count(), 0);
}

TEST_F(Enqueue, FailureInsideTheTransactionLeavesNoTrace) {
  ASSERT_TRUE(enqueue(id_a, R"({"v":1})", 1, OperationKind::SaleCreate, "sale:1"));
  // Puts the counter one past the largest safe integer, so handing out the next number must fail.
  raw().execute("UPDATE device_sequences SET next_sequence=9007199254740992");
  EXPECT_EQ(error_of(enqueue(id_b, R"({"v":2})", 2, OperationKind::SaleCreate, "sale:1")),
            "device sequence exceeds JavaScript's safe integer range");
  raw().execute("UPDATE device_sequences SET next_sequence=1");  // collides with the stored sequence 1
  EXPECT_EQ(error_of(enqueue(id_b, R"({"v":2})", 2, OperationKind::SaleCreate, "sale:1")),
            "UNIQUE constraint failed: outbox.tenant_id, outbox.device_id, outbox.device_sequence");
  EXPECT_EQ(outbox_count(), 1);
  // The counter still holds the 1 set by hand, so the number taken by the colliding attempt was
  // rolled back with the insert.
  EXPECT_EQ(raw().number("SELECT next_sequence FROM device_sequences"), 1);
  // The refused requests carried v 2 at version 2; had either reached the projection, this would
  // read {"v":2}2.
  EXPECT_EQ(raw().text("SELECT value_json || revision FROM local_projections"), "{\"v\":1}1");
}

// Base version 4 is below the stored revision 5, so the projection stays while the outbox still
// takes the operation to send. An older base never stops local work from being queued.
TEST_F(Enqueue, LowerBaseVersionStoresTheOperationButKeepsTheProjection) {
  ASSERT_TRUE(enqueue(id_a, R"({"v":5})", 5));
  ASSERT_TRUE(enqueue(id_b, R"({"v":4})", 4));
  EXPECT_EQ(outbox_count(), 2);
  EXPECT_EQ(raw().text("SELECT value_json || revision FROM local_projections"), "{\"v\":5}5");
}

struct CloudCase {
  std::string name;
  OperationKind kind;
  std::string payload;
  std::string cloud_status;
};

void PrintTo(const CloudCase& c, std::ostream* os) { *os << c.name; }

class EnqueueCloudStatus : public Enqueue, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(EnqueueCloudStatus, ProjectionTakesTheSaleFiscalStatus) {
  // A projection that already holds a status keeps it when the new write brings none.
  raw().execute("INSERT INTO local_projections VALUES ('t1','u1','" + store().device_id().value() + "','" +
                std::string(operation_kind_text(GetParam().kind)) + "','sale:1','{}',0,'synced','before','x')");
  ASSERT_TRUE(enqueue(std::nullopt, GetParam().payload, 1, GetParam().kind));
  EXPECT_EQ(raw().text("SELECT cloud_status FROM local_projections"), GetParam().cloud_status);
}

// For a sale, requiresDian as a real true, or a documentType of exactly electronic_invoice, gives
// pending_reconnect and wins over a fiscalStatus text. Otherwise fiscalStatus is used if it is a
// string, even an empty one, and then dianStatus; a number is skipped, so 5 with "sent" gives
// "sent". A cash opening ignores these members and leaves "before" in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnqueueCloudStatus,
    ::testing::Values(
        CloudCase{"requires_dian", OperationKind::SaleCreate, R"({"requiresDian":true,"fiscalStatus":"x"})",
                  "pending_reconnect"},
        CloudCase{"electronic_invoice", OperationKind::SaleCreate, R"({"documentType":"electronic_invoice"})",
                  "pending_reconnect"},
        CloudCase{"document_type_electronic", OperationKind::SaleCreate, R"({"documentType":"electronic"})", "before"},
        CloudCase{"fiscal_status_text", OperationKind::SaleCreate, R"({"fiscalStatus":"accepted"})", "accepted"},
        CloudCase{"empty_fiscal_status", OperationKind::SaleCreate, R"({"fiscalStatus":""})", ""},
        CloudCase{"fiscal_status_number_then_dian", OperationKind::SaleCreate,
                  R"({"fiscalStatus":5,"dianStatus":"sent"})", "sent"},
        CloudCase{"requires_dian_as_text", OperationKind::SaleCreate, R"({"requiresDian":"true"})", "before"},
        CloudCase{"cash_open_requires_dian", OperationKind::CashOpen, R"({"requiresDian":true})", "before"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tendral::offline_store::testing

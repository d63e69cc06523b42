/*
 * Runs https_get against a local HTTPS server whose certificate is trusted only through the CA
 * file in the options. The fixture gives each test a fresh folder, server and options, and the
 * tests check the returned body or error.
 */
#include "shell/updater/https_client.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/https_test_server.hpp"
#include "tests/support/temp_folder.hpp"
#include "support/test_files.hpp"

namespace tendral::updater {
namespace {

using namespace testing;

class HttpsClient : public ::testing::Test {
 protected:
  // The folder is filled before the server is created on it, and the CA path can only be read
  // afterwards. The {port} marks stay in the text because the port is not known yet.
  void SetUp() override {
    std::filesystem::create_directory(root());
    write_file(root() / "latest.json", R"({"version":"0.28.0"})");
    write_file(root() / "_redirects",
               "/moved https://127.0.0.1:{port}/latest.json\n"
               "/downgraded http://127.0.0.1:{port}/latest.json\n"
               "/loop https://127.0.0.1:{port}/loop\n");
    server_.emplace(root(), folder_.path());
    trusted_.ca_file = server_->ca_file().string();
  }
  std::filesystem::path root() const { return folder_ / "root"; }

  // Declared before server_, so the folder is destroyed after the server.
  test_support::TempFolder folder_;
  std::optional<HttpsTestServer> server_;
  HttpsOptions trusted_;
};

TEST_F(HttpsClient, FetchesFromAServerItTrusts) {
  auto body = https_get(server_->address("/latest.json"), 1024, trusted_);
  ASSERT_TRUE(body) << body.error();
  EXPECT_EQ(*body, R"({"version":"0.28.0"})");
}

TEST_F(HttpsClient, RefusesACertificateTheSystemStoreDoesNotKnow) {
  auto body = https_get(server_->address("/latest.json"), 1024, HttpsOptions{});
  ASSERT_FALSE(body);
  EXPECT_NE(body.error().find("failed"), std::string::npos) << body.error();
}

TEST_F(HttpsClient, FollowsRedirectsOnlyToHttps) {
  auto moved = https_get(server_->address("/moved"), 1024, trusted_);
  ASSERT_TRUE(moved) << moved.error();
  EXPECT_EQ(*moved, R"({"version":"0.28.0"})");

  auto downgraded = https_get(server_->address("/downgraded"), 1024, trusted_);
  ASSERT_FALSE(downgraded);
  // Checked before /loop adds entries. The one /latest.json comes from /moved, and nothing follows
  // /downgraded.
  EXPECT_EQ(server_->requested_paths(), (std::vector<std::string>{"/moved", "/latest.json", "/downgraded"}));

  // This address redirects to itself, so the client must give up after a finite number of hops.
  EXPECT_FALSE(https_get(server_->address("/loop"), 1024, trusted_));
}

TEST_F(HttpsClient, RefusesPlainHttpFailureStatusAndOversizedBodies) {
  auto plain = https_get("http://127.0.0.1:1/latest.json", 1024, trusted_);
  ASSERT_FALSE(plain);
  EXPECT_EQ(plain.error(), "refusing a non-https address");

  const std::string missing = server_->address("/missing.json");
  auto status = https_get(missing, 1024, trusted_);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "download of " + missing + " answered HTTP 404");

  const std::string manifest = server_->address("/latest.json");
  // The body is 20 bytes long, so it passes the limit of 1024 but not this one.
  auto large = https_get(manifest, 10, trusted_);
  ASSERT_FALSE(large);
  EXPECT_EQ(large.error(), "download of " + manifest + " is larger than 10 bytes");
}

}  // namespace
}  // namespace tendral::updater

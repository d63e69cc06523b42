/*
 * Runs a Python HTTPS server as a child process, and holds a refusing port for tests of failed
 * connections. The server's constructor makes a certificate, starts the process with it and waits
 * for the port, so address works as soon as construction ends. Requests come back through the log
 * file, which requested_paths reads anew on each call.
 */
#include "support/https_test_server.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tendral::updater::testing {
namespace {

constexpr int server_start_timeout_ms = 20000;

// The key has no password, so the server can load it unattended; the address stands in
// subjectAltName because clients look for an IP address there.
void make_self_signed_certificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  if (run_program({OPENSSL_PROGRAM, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                   "-keyout", key.string(), "-out", certificate.string()}) != 0) {
    throw std::runtime_error("openssl could not make the test certificate");
  }
}

}  // namespace

HttpsTestServer::HttpsTestServer(const std::filesystem::path& root, const std::filesystem::path& work)
    : certificate_(work / "server.crt"), log_(work / "requests.log") {
  // A proxy from the environment must not stand between the client and this server.
  ::setenv("no_proxy", "127.0.0.1", 1);
  ::setenv("NO_PROXY", "127.0.0.1", 1);
  const auto key = work / "server.key";
  make_self_signed_certificate(certificate_, key);
  std::ofstream(log_).flush();
  process_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      PYTHON3_PROGRAM, HTTPS_TEST_SERVER_SCRIPT, "--root", root.string(), "--cert", certificate_.string(),
      "--key", key.string(), "--log", log_.string()});
  // Blocks until the server prints its first line, taken whole as the port. If none comes, the
  // exception destroys process_, which stops the child.
  port_ = process_->read_line(server_start_timeout_ms);
}

std::string HttpsTestServer::address(const std::string& path) const { return "https://127.0.0.1:" + port_ + path; }

std::vector<std::string> HttpsTestServer::requested_paths() const {
  std::vector<std::string> paths;
  std::ifstream in(log_);
  for (std::string line; std::getline(in, line);) paths.push_back(line);
  return paths;
}

RefusingPort::RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port zero from the zeroed address lets the kernel choose; getsockname then writes the chosen
  // port back into it.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (fd_ >= 0) close(fd_);
    throw std::runtime_error("cannot reserve a loopback port");
  }
  port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(fd_); }

}  // namespace tendral::updater::testing

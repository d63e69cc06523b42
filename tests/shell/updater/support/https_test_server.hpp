#pragma once
// The HTTPS stand-in for the update host on 127.0.0.1: a certificate made
// for this test alone, the Python server on a port of the system's choosing,
// and the log of the paths it was asked for.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace tendral::updater::testing {

class HttpsTestServer {
 public:
  // Serves the files of `root`; keeps its certificate and log in `work`.
  HttpsTestServer(const std::filesystem::path& root, const std::filesystem::path& work);

  // "https://127.0.0.1:<port>" followed by the path.
  std::string address(const std::string& path) const;
  // The certificate clients must trust to reach this server.
  const std::filesystem::path& ca_file() const { return certificate_; }
  // The paths requested so far, in order.
  std::vector<std::string> requested_paths() const;

 private:
  std::filesystem::path certificate_;
  std::filesystem::path log_;
  std::unique_ptr<ChildProcess> process_;
  std::string port_;
};

// A loopback port held bound but not listening, so connections to it are refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace tendral::updater::testing

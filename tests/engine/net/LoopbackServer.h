#pragma once
// Hermetic servers for request tests: an HTTP server on 127.0.0.1 (cpp-httplib) on its own
// thread, and a socket that accepts connections but never answers.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace NetTesting {

class LoopbackServer {
 public:
  /// Register handlers on Http() first, then Start().
  LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {}
  ~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }
  httplib::Server& Http() { return *server_; }
  /// Binds a free port and starts serving. Throws (failing the test, never hanging it) when no
  /// port can be bound or the accept loop is not up within kStartLimit.
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: could not bind a port on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket is bound, so early connections queue; wait for the accept loop anyway.
    const auto limit = std::chrono::steady_clock::now() + kStartLimit;
    while (!server_->is_running()) {
      if (std::chrono::steady_clock::now() > limit)
        throw std::runtime_error("LoopbackServer: the server on port " + std::to_string(port_) +
                                 " did not start within the limit");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static constexpr std::chrono::seconds kStartLimit{60};
  /// "http://127.0.0.1:PORT" + path (or https when scheme says so).
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  int Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

/// A listening socket nobody reads: connections succeed (the kernel queues them), answers
/// never come.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      if (fd_ >= 0) close(fd_);
      throw std::runtime_error("SilentServer: could not listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() { close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace NetTesting

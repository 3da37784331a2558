// Web requests against loopback servers: answers and status codes, time limits, size limits,
// refused addresses, downloads that never damage an earlier file, TLS verification, and
// completion on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/WebRequest.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

using Engine::WebRequest;
using Engine::WebRequestOptions;
using Engine::WebResult;
using NetTesting::LoopbackServer;

// Sends requests to servers on this machine and checks the kind of result, the status, the body
// and the files left on disk. WebRequestTest registers its handlers before starting the server and
// makes blocking calls under either short or very long time limits; WebRequestTaskTest runs the
// same requests as tasks that finish while frames are stepped. Each address is built from the port
// the server was given, so it can be asked for only after Start. ReadFile returns a file's bytes
// unchanged, and an empty string if it cannot be opened, so a match with real text also shows that
// the file exists.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh server on a free port, which the member's destructor stops and joins.
class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Greeting", "Hi");
      res.set_content("hello body", "text/plain");
    });
    server.Http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such thing", "text/plain");
    });
    // 5000 bytes, well above the 1000 that the size tests allow and within what a request without
    // that cap accepts.
    server.Http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'b'), "application/octet-stream");
    });
    server.Http().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // The server only names the file address in a header; it is the client that has to refuse to
    // follow it.
    server.Http().Get("/to-file",
                      [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    server.Http().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Sends headers, then trickles the body in for longer than the time limit.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // The provider is called again and again with the number of bytes sent so far. One byte
        // every 50 ms until the offset passes 40 makes 41 bytes and about two seconds, five times
        // the quick limit of 0.4 s.
        if (offset > 40) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sink.write("x", 1);
        return true;
      });
    });
    server.Start();
  }
  LoopbackServer server;
  // Requests that are meant to end in a time-out get short limits; every other request gets
  // limits no busy machine reaches, so that only its answer (or refusal) ends it.
  static WebRequestOptions Limits(double seconds) {
    WebRequestOptions o;
    o.timeoutSeconds = seconds;
    o.connectTimeoutSeconds = seconds;
    return o;
  }
  WebRequestOptions quick = Limits(0.4);
  WebRequestOptions patient = Limits(600);
};

TEST_F(WebRequestTest, AnswersCarryStatusBodyAndHeaders) {
  struct Case {
    const char* path;
    WebResult result;
    long status;
    const char* body;
  };
  const Case cases[] = {
      {"/hello", WebResult::Success, 200, "hello body"},
      {"/moved", WebResult::Success, 200, "hello body"},
      {"/missing", WebResult::HttpError, 404, "no such thing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A redirect is followed, so /moved reports the status and body of /hello and not the 3xx
    // answer in between.
    const auto r = WebRequest::GetBlocking(server.Url(c.path), patient);
    EXPECT_EQ(r.result, c.result) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    // Ok is true for Success alone: a 404 still delivers its body and status but does not count as
    // ok.
    EXPECT_EQ(r.Ok(), c.result == WebResult::Success);
  }
  const auto r = WebRequest::GetBlocking(server.Url("/hello"), patient);
  // The server sends X-Greeting and the lookup uses lower case, because header names are stored
  // that way. A missing name makes at() throw, which fails the test.
  EXPECT_EQ(r.headers.at("x-greeting"), "Hi");
}

TEST_F(WebRequestTest, ARequestThatIsNeverAnsweredTimesOut) {
  // The kernel completes the connection by itself, so the request gets past connecting and waits
  // for an answer.
  NetTesting::SilentServer silent;
  const auto start = std::chrono::steady_clock::now();
  const auto r = WebRequest::GetBlocking(silent.Url("/never"), quick);
  EXPECT_EQ(r.result, WebResult::Timeout) << r.error;
  // No status line arrived, so the status stays 0.
  EXPECT_EQ(r.status, 0);
  // Not a speed check: only that the limit, not some default of minutes, ended it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));

  // Here headers and bytes keep coming, so a limit on silence would not end it; only one on the
  // total time does.
  const auto trickle = WebRequest::GetBlocking(server.Url("/slow"), quick);
  EXPECT_EQ(trickle.result, WebResult::Timeout) << "the limit covers the whole transfer, not only the start";
}

TEST_F(WebRequestTest, RefusedAddressesAndOversizedAnswers) {
  struct Case {
    std::string url;
    WebResult result;
  };
  // A copy, so the cap does not reach the shared patient options. Of the addresses below only /big
  // runs into it.
  WebRequestOptions small = patient;
  small.maxBytes = 1000;
  const Case cases[] = {
      {"file:///etc/passwd", WebResult::InvalidAddress},
      {"ftp://127.0.0.1/x", WebResult::InvalidAddress},
      {"", WebResult::InvalidAddress},
      {"javascript:alert(1)", WebResult::InvalidAddress},
      {server.Url("/to-file"), WebResult::InvalidAddress},  // a redirect cannot leave http(s)
      {server.Url("/big"), WebResult::TooLarge},
  };
  for (const Case& c : cases) {
    const auto r = WebRequest::GetBlocking(c.url, small);
    EXPECT_EQ(r.result, c.result) << c.url << ": " << Engine::WebResultName(r.result) << " " << r.error;
    EXPECT_FALSE(r.Ok());
  }
}

TEST_F(WebRequestTest, ADownloadReplacesTheFileOnlyWhenComplete) {
  // The process id keeps test runs that go on side by side out of each other's folder.
  const std::string folder = std::filesystem::temp_directory_path() / ("tinselle-net-" + std::to_string(getpid()));
  const std::string path = folder + "/bundle";
  std::filesystem::create_directories(folder);
  // The unnamed stream is closed at the end of this statement, so the text is on disk before any
  // download starts.
  std::ofstream(path) << "earlier bundle";

  // Two ways to fail: /missing by its status, /big by passing the cap partway through its 5000
  // bytes. Neither may touch the earlier file or leave a partial one beside it.
  for (const char* failing : {"/missing", "/big"}) {
    WebRequestOptions small = patient;
    small.maxBytes = 1000;
    const auto r = WebRequest::DownloadBlocking(server.Url(failing), path, small);
    EXPECT_FALSE(r.Ok()) << failing;
    EXPECT_EQ(ReadFile(path), "earlier bundle") << failing;
    EXPECT_FALSE(std::filesystem::exists(path + ".part")) << failing;
  }
  const auto r = WebRequest::DownloadBlocking(server.Url("/hello"), path, patient);
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.filePath, path);
  EXPECT_EQ(ReadFile(path), "hello body");
  EXPECT_TRUE(r.body.empty()) << "a download goes to the file, not to memory";
  std::filesystem::remove_all(folder);
}

TEST_F(WebRequestTest, ACancelledTokenStopsABlockingRequest) {
  NetTesting::SilentServer silent;
  Engine::CancellationSource source;
  std::thread canceller([&] {
    // Gives the request time to get under way, so that the cancel meets it while it waits. With a
    // silent server and a limit of 600 s, nothing else would end it soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    source.Cancel();
  });
  const auto r = WebRequest::GetBlocking(silent.Url("/never"), patient, source.Token());
  // Must come before the thread object goes out of scope, since destroying a thread that was not
  // joined ends the program.
  canceller.join();
  EXPECT_EQ(r.result, WebResult::Canceled) << r.error;
}

// A server whose certificate nobody vouches for must be refused.
TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
  const std::string dir = std::filesystem::temp_directory_path() / ("tinselle-tls-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Makes a self-signed certificate for the loopback address. With -nodes the key is not
  // encrypted, so the server can load it without asking for a passphrase.
  const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + dir +
                          "/key.pem -out " + dir + "/cert.pem >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "openssl is not available to make a certificate";
  LoopbackServer tls(std::make_unique<httplib::SSLServer>((dir + "/cert.pem").c_str(), (dir + "/key.pem").c_str()));
  tls.Http().Get("/secret",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("s", "text/plain"); });
  tls.Start();
  const auto r = WebRequest::GetBlocking(tls.Url("/secret", "https"), patient);
  // The TLS handshake fails before the request is sent, so this is a connection error without a
  // body and not an HTTP error.
  EXPECT_EQ(r.result, WebResult::ConnectionError) << r.error;
  EXPECT_TRUE(r.body.empty());
  std::filesystem::remove_all(dir);
}

class WebRequestTaskTest : public Testing::TaskFixture {
 protected:
  template <class T>
  bool WaitFor(const Engine::Task<T>& task) {
    // Steps until the task is done and returns false if it does not get there, so callers assert
    // on it before they take the result.
    return WaitForWork([&] { return task.IsDone(); });
  }
};

TEST_F(WebRequestTaskTest, ATaskEndsOnTheMainThreadAndCancelsAtOnce) {
  LoopbackServer server;
  server.Http().Get("/hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  server.Start();
  auto task = WebRequest::Get(server.Url("/hello"));
  ASSERT_TRUE(WaitFor(task));
  EXPECT_EQ(task.GetResult().body, "hi");

  NetTesting::SilentServer silent;
  Engine::CancellationSource source;
  auto pending = WebRequest::Get(silent.Url("/never"), {}, source.Token());
  // A few frames pass to show that the task is really waiting and did not end at its start.
  Step(3);
  EXPECT_FALSE(pending.IsDone());
  source.Cancel();
  // There is no Step after Cancel on purpose: the task has to show as canceled straight away and
  // not on the next frame.
  EXPECT_TRUE(pending.IsCanceled());
}

}  // namespace

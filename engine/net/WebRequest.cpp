/*
 * Performs HTTP GET requests through libcurl and reports how each ended in a WebResponse. Perform
 * does the work on the calling thread; while it waits, libcurl calls OnHeader, OnBody and
 * OnProgress, which share one Transfer on Perform's stack. A callback stops the transfer through
 * its return value and, where needed, leaves a flag that Perform reads afterwards to choose the
 * result. DownloadBlocking adds a temporary file and a rename, and the task forms run the blocking
 * ones on a worker.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/tasks/Worker.h"

namespace Engine {
namespace {

// libcurl's global setup must be finished before a handle is used. Workers may arrive here
// together; call_once lets one do it while the others wait.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.starts_with("http://") || head.starts_with("https://");
}

// State of one transfer, reached by the callbacks through a void pointer. The pointers are
// borrowed and must stay valid until curl_easy_perform returns.
struct Transfer {
  const WebRequestOptions* options;
  CancellationToken token;
  WebResponse* response;
  std::FILE* file = nullptr;  // file requests write here, memory requests into response->body
  std::size_t received = 0;
  bool tooLarge = false;
  bool fileFailed = false;
};

// Called once per piece of the body. Returning anything but n makes libcurl fail with a general
// write error, so the flags record the actual cause.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Checked before storing, so a piece is refused whole: with a limit of 100 and 90 received, a
  // piece of 20 leaves 90.
  if (t->received + n > t->options->maxBytes) {
    t->tooLarge = true;
    return 0;  // stops the transfer
  }
  t->received += n;
  // Error answers always go to memory, so the caller can log what the server said.
  if (t->file && t->response->status >= 200 && t->response->status < 300) {
    if (std::fwrite(data, 1, n, t->file) != n) {
      t->fileFailed = true;
      return 0;
    }
  } else {
    t->response->body.append(data, n);
  }
  return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // libcurl does not end the header data with a zero byte, so the length has to be given.
  std::string line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or a 100 Continue): forget the earlier one's headers.
    t->response->headers.clear();
    t->response->body.clear();
    const auto space = line.find(' ');
    // "HTTP/1.1 404 Not Found" gives 404. OnBody needs this during the transfer to choose between
    // file and memory, before Perform can ask libcurl for the status.
    t->response->status = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
    return n;
  }
  const auto colon = line.find(':');
  // The blank line that ends the headers has no colon and is passed over.
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t v = colon + 1;
    while (v < line.size() && (line[v] == ' ' || line[v] == '\t')) ++v;
    // A repeated header keeps its last value.
    t->response->headers[name] = line.substr(v);
  }
  return n;
}

// libcurl also calls this while no data arrives, so a stalled transfer can still be cancelled. A
// nonzero return aborts it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->token.IsCancellationRequested() ? 1 : 0;
}

// libcurl reads 0 as "no limit of your own", so zero and negative times become 1 ms. Others are
// rounded: 2.5 gives 2500.
long Milliseconds(double seconds) { return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000.0 + 0.5); }

WebResponse Perform(const std::string& url, const WebRequestOptions& options, CancellationToken token,
                    std::FILE* file) {
  WebResponse response;
  if (!IsWebAddress(url)) {
    response.result = WebResult::InvalidAddress;
    response.error = "only http and https addresses can be requested";
    return response;
  }
  if (token.IsCancellationRequested()) {
    response.result = WebResult::Canceled;
    response.error = "cancelled";
    return response;
  }
  GlobalInit();
  // Frees the handle on each return path; the header list is freed by hand below.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    // result keeps its default, ConnectionError.
    response.error = "cannot start a request";
    return response;
  }
  Transfer t{&options, token, &response, file};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  // Each append copies the text and returns the head of the list, which must be kept.
  for (const auto& h : options.headers) headers = curl_slist_append(headers, h.c_str());
  const std::string agent = Application::ProductName() + "/" + Application::Version();

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time limits must not use signals on worker threads
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsWebAddress sees only the first address; this holds redirect targets to the same two schemes.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
  // Acts on a length the server announces, before the body is read; OnBody enforces the limit when
  // none is announced.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
  // Progress calls are off by default, and without them OnProgress would not run and cancelling
  // would have no effect on a running transfer.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);

  const CURLcode rc = curl_easy_perform(c);
  // libcurl uses the list without copying it, so it can be freed only after the transfer.
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  if (char* effective = nullptr; curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
    response.effectiveUrl = effective;

  // The buffer holds the more detailed message but may be left empty; then the general text for
  // the code is used.
  const std::string detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
  // The order of the tests matters. A callback that stops the transfer also yields an error code,
  // so cancelling and the flags are looked at before the codes; otherwise they would end up as
  // ConnectionError.
  if (rc == CURLE_OK) {
    if (status >= 200 && status < 300) {
      response.result = WebResult::Success;
    } else {
      // Includes a 3xx answer when maxRedirects is 0 and the redirect was not followed.
      response.result = WebResult::HttpError;
      response.error = "HTTP status " + std::to_string(status);
    }
  } else if (token.IsCancellationRequested()) {
    response.result = WebResult::Canceled;
    response.error = "cancelled";
  } else if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
    response.result = WebResult::TooLarge;
    response.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
  } else if (t.fileFailed) {
    response.result = WebResult::FileError;
    response.error = "cannot write the downloaded file";
  } else if (rc == CURLE_OPERATION_TIMEDOUT) {
    response.result = WebResult::Timeout;
    response.error = detail;
  } else if (rc == CURLE_UNSUPPORTED_PROTOCOL || rc == CURLE_URL_MALFORMAT) {
    response.result = WebResult::InvalidAddress;
    response.error = detail;
  } else {
    response.result = WebResult::ConnectionError;
    response.error = detail;
  }
  return response;
}

}  // namespace

// Returns string literals, so the pointer stays valid and needs no freeing; a value outside the
// enum gives "Unknown".
const char* WebResultName(WebResult result) {
  switch (result) {
    case WebResult::Success:
      return "Success";
    case WebResult::HttpError:
      return "HttpError";
    case WebResult::ConnectionError:
      return "ConnectionError";
    case WebResult::Timeout:
      return "Timeout";
    case WebResult::Canceled:
      return "Canceled";
    case WebResult::TooLarge:
      return "TooLarge";
    case WebResult::InvalidAddress:
      return "InvalidAddress";
    case WebResult::FileError:
      return "FileError";
  }
  return "Unknown";
}

WebResponse WebRequest::GetBlocking(const std::string& url, const WebRequestOptions& options, CancellationToken token) {
  return Perform(url, options, std::move(token), nullptr);
}

WebResponse WebRequest::DownloadBlocking(const std::string& url, const std::string& path,
                                         const WebRequestOptions& options, CancellationToken token) {
  namespace fs = std::filesystem;
  WebResponse response;
  std::error_code ec;
  const fs::path target(path);
  // The error is not examined here: if the folder is missing, fopen fails next and reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Lies beside the target, so the rename need not cross file systems.
  const std::string part = path + ".part";
  std::FILE* file = std::fopen(part.c_str(), "wb");
  if (!file) {
    response.result = WebResult::FileError;
    response.error = "cannot create " + part;
    return response;
  }
  // Perform only writes to the file; closing it stays with this function.
  response = Perform(url, options, std::move(token), file);
  // fclose writes out what is still buffered, so a full disk may show up only here. It has to come
  // before the rename, while the result can still be turned into a failure.
  const bool closed = std::fclose(file) == 0;
  if (response.Ok() && !closed) {
    response.result = WebResult::FileError;
    response.error = "cannot write " + part;
  }
  if (response.Ok()) {
    fs::rename(part, target, ec);
    if (ec) {
      response.result = WebResult::FileError;
      response.error = "cannot move the download to " + path + ": " + ec.message();
    } else {
      response.filePath = path;
      return response;
    }
  }
  // Reached by failures after the file was opened, so no partial file is meant to stay behind. A
  // failed removal does not change the result.
  fs::remove(part, ec);
  return response;
}

Task<WebResponse> WebRequest::Get(std::string url, WebRequestOptions options, CancellationToken token) {
  // The lambda owns the address and options, because the worker may run after the caller's own
  // variables are gone.
  return RunOnWorker([url = std::move(url), options = std::move(options)](
                         CancellationToken t) { return GetBlocking(url, options, std::move(t)); },
                     token);
}

Task<WebResponse> WebRequest::Download(std::string url, std::string path, WebRequestOptions options,
                                       CancellationToken token) {
  return RunOnWorker([url = std::move(url), path = std::move(path), options = std::move(options)](
                         CancellationToken t) { return DownloadBlocking(url, path, options, std::move(t)); },
                     token);
}

}  // namespace Engine

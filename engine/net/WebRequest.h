#pragma once
// Web requests: HTTP(S) GET into memory or into a file, over libcurl. Every request has an
// overall time limit and a connection time limit, verifies TLS certificates and host names,
// follows at most a few redirects and only to http or https, refuses other schemes, and stops at
// a size limit. The blocking form runs on the calling thread (workers, tools); the task forms
// run it on a worker thread and finish on the main thread.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// How a request ended.
enum class WebResult {
  Success,          ///< a 2xx answer was received in full
  HttpError,        ///< the server answered with another status (see WebResponse::status)
  ConnectionError,  ///< no answer: unknown host, refused, reset, TLS failure
  Timeout,          ///< a time limit passed
  Canceled,         ///< the caller's token was cancelled
  TooLarge,         ///< the body exceeded WebRequestOptions::maxBytes
  InvalidAddress,   ///< not an http or https address
  FileError,        ///< the destination file could not be written
};

/// The name of a result ("Success", "Timeout", ...), for logs.
const char* WebResultName(WebResult result);

struct WebRequestOptions {
  double timeoutSeconds = 30.0;         ///< the whole request, from start to last byte
  double connectTimeoutSeconds = 10.0;  ///< reaching the server, TLS included
  std::size_t maxBytes = 64u * 1024u * 1024u;
  std::vector<std::string> headers;  ///< extra request headers, "Name: value"
  int maxRedirects = 5;
};

struct WebResponse {
  WebResult result = WebResult::ConnectionError;
  long status = 0;                             ///< the HTTP status of the last answer, 0 when none came
  std::string error;                           ///< what went wrong, when result is not Success
  std::string body;                            ///< the body (memory requests; also error bodies)
  std::string filePath;                        ///< the written file (file requests that succeeded)
  std::string effectiveUrl;                    ///< the address after redirects
  std::map<std::string, std::string> headers;  ///< answer headers, names in lower case

  /// True for a complete 2xx answer.
  bool Ok() const { return result == WebResult::Success; }
};

class WebRequest {
 public:
  /// GET url into memory on this thread. token stops it early (checked while transferring).
  static WebResponse GetBlocking(const std::string& url, const WebRequestOptions& options = {},
                                 CancellationToken token = {});
  /// GET url into the file at path on this thread. The body goes to "<path>.part" and replaces
  /// path only when complete, so a failed download never damages an earlier file.
  static WebResponse DownloadBlocking(const std::string& url, const std::string& path,
                                      const WebRequestOptions& options = {}, CancellationToken token = {});

  /// GET into memory on a worker; the task ends on the main thread. Cancelling token cancels
  /// the task at once and stops the transfer.
  static Task<WebResponse> Get(std::string url, WebRequestOptions options = {}, CancellationToken token = {});
  /// Download to a file on a worker (see DownloadBlocking); the task ends on the main thread.
  static Task<WebResponse> Download(std::string url, std::string path, WebRequestOptions options = {},
                                    CancellationToken token = {});
};

}  // namespace Engine

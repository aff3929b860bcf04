#pragma once
// One HTTPS request that runs without blocking the frame: started at construction, advanced by
// Poll() once per frame, finished when Poll() returns true. Only https:// addresses are
// accepted; the peer's certificate and host name are always verified. The answer is capped in
// size and the whole exchange in time, so a slow or hostile server costs at most the timeout.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// libcurl's handles, kept out of this header.
struct HttpsTransfer;

struct HttpsSettings {
    /// The whole exchange, connection included.
    std::chrono::milliseconds timeout{4000};
    /// A larger answer is abandoned.
    std::size_t maxResponseBytes = 1 << 20;
    /// A PEM file of certificate authorities to trust instead of the system's; empty for the
    /// system's.
    std::filesystem::path caFile{};
    /// Poll() waits for the end of the exchange: for headless runs, whose frames do not wait for
    /// the clock, so that a run takes the same frames however fast the network is.
    bool blocking = false;
};

struct HttpsResponse {
    /// True when an answer arrived (whatever its status).
    bool received = false;
    long status = 0;
    std::string body;
    /// Why nothing usable arrived: one line (refused, timed out, certificate, too large).
    std::string error;
};

class HttpsRequest {
public:
    /// A GET when `body` is empty, else a POST of the JSON `body`. `headers` are "Name: value"
    /// lines. A URL that is not https:// ends the request at once with an error.
    HttpsRequest(const std::string& url, std::string body, std::vector<std::string> headers,
                 const HttpsSettings& settings);
    ~HttpsRequest();
    HttpsRequest(const HttpsRequest&) = delete;
    HttpsRequest& operator=(const HttpsRequest&) = delete;

    /// Moves the exchange on, without waiting unless the settings say so; true once it has
    /// ended (then response() holds).
    bool Poll();
    const HttpsResponse& response() const { return response_; }

private:
    std::unique_ptr<HttpsTransfer> transfer_;
    HttpsResponse response_;
    bool blocking_ = false;
    bool done_ = false;
};

}  // namespace engine

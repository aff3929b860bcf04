#include "Engine/Services/HttpsRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace engine {

struct HttpsTransfer {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string* received = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~HttpsTransfer() {
        if (multi && easy) {
            curl_multi_remove_handle(multi, easy);
        }
        if (easy) {
            curl_easy_cleanup(easy);
        }
        if (multi) {
            curl_multi_cleanup(multi);
        }
        curl_slist_free_all(headers);
    }
};

namespace {

// Stops the transfer (by taking fewer bytes than offered) once the cap would be passed.
std::size_t AppendCapped(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpsTransfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->received->size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->received->append(data, bytes);
    return bytes;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpsRequest::HttpsRequest(const std::string& url, std::string body,
                           std::vector<std::string> headers, const HttpsSettings& settings)
    : transfer_(std::make_unique<HttpsTransfer>()), blocking_(settings.blocking) {
    if (!url.starts_with("https://")) {
        response_.error = "only https:// addresses are allowed";
        done_ = true;
        return;
    }
    InitialiseCurlOnce();
    HttpsTransfer& transfer = *transfer_;
    transfer.easy = curl_easy_init();
    transfer.multi = curl_multi_init();
    if (!transfer.easy || !transfer.multi) {
        response_.error = "the HTTP library could not start a transfer";
        done_ = true;
        return;
    }
    transfer.requestBody = std::move(body);
    transfer.maxBytes = settings.maxResponseBytes;
    transfer.received = &response_.body;
    for (const std::string& header : headers) {
        transfer.headers = curl_slist_append(transfer.headers, header.c_str());
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendCapped);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (!transfer.requestBody.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                         static_cast<long>(transfer.requestBody.size()));
    }
    curl_multi_add_handle(transfer.multi, easy);
}

HttpsRequest::~HttpsRequest() = default;

bool HttpsRequest::Poll() {
    if (done_) {
        return true;
    }
    HttpsTransfer& transfer = *transfer_;
    int running = 0;
    curl_multi_perform(transfer.multi, &running);
    // The transfer's own timeout bounds this wait.
    while (blocking_ && running > 0) {
        curl_multi_poll(transfer.multi, nullptr, 0, 100, nullptr);
        curl_multi_perform(transfer.multi, &running);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfer.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        done_ = true;
        const CURLcode result = message->data.result;
        if (result == CURLE_OK) {
            response_.received = true;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response_.status);
        } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response_.error =
                "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
        } else {
            response_.error =
                transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
        }
        if (!response_.received) {
            response_.body.clear();
        }
    }
    return done_;
}

}  // namespace engine

/*
 * Runs one HTTPS exchange on libcurl's multi interface, so that a frame can advance it without
 * waiting. The constructor checks the URL, loads the library on first use, fills in an
 * HttpsTransfer and registers it; Poll then drives it and turns libcurl's result into the
 * response. Received bytes go through AppendCapped straight into the response body, which the
 * transfer points at. A request that fails before it starts is marked done with its error, so the
 * first Poll already reports it as ended.
 */
#include "Engine/Services/HttpsRequest.h"

#include "Engine/Core/Excerpt.h"

#include <curl/curl.h>

#include <dlfcn.h>
#include <utility>

namespace engine {

namespace {

// libcurl, opened at the first request rather than with the program: it brings some thirty
// shared libraries with it (TLS, LDAP, Kerberos, SSH ...), a third of a headless start's time
// in the dynamic loader, and a game without a remote configuration service never asks.
struct Curl {
    // The types come from curl's own header, so calls through these pointers are checked like
    // direct ones, while decltype alone creates no link dependency on the library.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    // Why the library could not be used; empty once it is.
    std::string problem;
};

// Reports a missing symbol as false, so the chain in OpenCurl stops at the first one; the pointers
// after it stay null.
template <class Function>
bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Failure is returned in `problem`, not thrown. Callers must look at it before they use a pointer,
// since some or all may be null.
Curl OpenCurl() {
    Curl curl;
    // RTLD_NOW resolves the library's symbols here, so an unusable one fails at loading and not in
    // the middle of a call. The handle is never closed, because the bound pointers are valid only
    // while the library stays loaded.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, which must not reach a std::string.
        const char* why = dlerror();
        curl.problem = "the HTTP library could not be loaded (" + Excerpt(why ? why : "") + ")";
        return curl;
    }
    const bool bound = Bind(library, "curl_global_init", curl.global_init) &&
                       Bind(library, "curl_easy_init", curl.easy_init) &&
                       Bind(library, "curl_easy_setopt", curl.easy_setopt) &&
                       Bind(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Bind(library, "curl_easy_strerror", curl.easy_strerror) &&
                       Bind(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       Bind(library, "curl_multi_init", curl.multi_init) &&
                       Bind(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       Bind(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       Bind(library, "curl_multi_perform", curl.multi_perform) &&
                       Bind(library, "curl_multi_poll", curl.multi_poll) &&
                       Bind(library, "curl_multi_info_read", curl.multi_info_read) &&
                       Bind(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       Bind(library, "curl_slist_append", curl.slist_append) &&
                       Bind(library, "curl_slist_free_all", curl.slist_free_all);
    if (!bound) {
        curl.problem = "the HTTP library is too old: it lacks functions the game uses";
        return curl;
    }
    // Has to precede the other libcurl calls; inside TheCurl's static initialisation it runs once.
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

// Kept for the life of the process once opened.
const Curl& TheCurl() {
    // A failed load is kept too: later requests get the same problem without another attempt.
    static const Curl curl = OpenCurl();
    return curl;
}

}  // namespace

// Owns the handles and the memory libcurl reads by pointer: the request body, the header list and
// the error buffer are not copied by it. They must keep their addresses until the easy handle is
// gone, which is why the object lives on the heap and is not moved.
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
        // Without this return, destroying a request refused for its URL would load the library
        // just to free nothing.
        if (!easy && !multi && !headers) {
            return;  // never reached the library
        }
        const Curl& curl = TheCurl();
        // The order matters: the easy handle must leave the multi handle before either is cleaned
        // up, and the header list goes last because the easy handle refers to it.
        if (multi && easy) {
            curl.multi_remove_handle(multi, easy);
        }
        if (easy) {
            curl.easy_cleanup(easy);
        }
        if (multi) {
            curl.multi_cleanup(multi);
        }
        if (headers) {
            curl.slist_free_all(headers);
        }
    }
};

namespace {

// Stops the transfer (by taking fewer bytes than offered) once the cap would be passed.
std::size_t AppendCapped(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpsTransfer*>(user);
    const std::size_t bytes = size * count;
    // The cap itself is still allowed. With a cap of 1048576 and 1048000 bytes held, a block of
    // 1000 would make 1049000, so none of it is stored. The flag lets Poll tell this stop from
    // other write errors.
    if (transfer->received->size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->received->append(data, bytes);
    return bytes;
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
    const Curl& curl = TheCurl();
    if (!curl.problem.empty()) {
        response_.error = curl.problem;
        done_ = true;
        return;
    }
    HttpsTransfer& transfer = *transfer_;
    transfer.easy = curl.easy_init();
    transfer.multi = curl.multi_init();
    if (!transfer.easy || !transfer.multi) {
        response_.error = "the HTTP library could not start a transfer";
        done_ = true;
        return;
    }
    transfer.requestBody = std::move(body);
    transfer.maxBytes = settings.maxResponseBytes;
    transfer.received = &response_.body;
    for (const std::string& header : headers) {
        // slist_append copies the text and returns the list's head, starting from null, so
        // `headers` need not outlive the constructor.
        transfer.headers = curl.slist_append(transfer.headers, header.c_str());
    }
    CURL* easy = transfer.easy;
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are not followed: a 302 comes back as an ordinary answer with its status.
    // easy_setopt is variadic, so a number must have the exact type the option reads, hence the L
    // suffixes and the casts below.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        curl.easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    // Covers the whole transfer, and so also ends the waiting loop in Poll.
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    // Refuses an answer whose announced length is over the cap; AppendCapped catches those that
    // announce none.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings.maxResponseBytes));
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendCapped);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    // Setting POSTFIELDS is what turns the request into a POST. The explicit size spares libcurl
    // from looking for a terminating zero.
    if (!transfer.requestBody.empty()) {
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                         static_cast<long>(transfer.requestBody.size()));
    }
    // Only registers the transfer; the first Poll sets it going.
    curl.multi_add_handle(transfer.multi, easy);
}

HttpsRequest::~HttpsRequest() = default;

bool HttpsRequest::Poll() {
    // Also protects requests that failed in the constructor, whose handles may be null.
    if (done_) {
        return true;
    }
    const Curl& curl = TheCurl();
    HttpsTransfer& transfer = *transfer_;
    int running = 0;
    curl.multi_perform(transfer.multi, &running);
    // The transfer's own timeout bounds this wait.
    while (blocking_ && running > 0) {
        // Sleeps until there is activity or 100 ms have passed, so the loop does not spin.
        curl.multi_poll(transfer.multi, nullptr, 0, 100, nullptr);
        curl.multi_perform(transfer.multi, &running);
    }
    int queued = 0;
    // The queue stays empty until the transfer ends, so a Poll in mid-exchange leaves done_ false.
    while (CURLMsg* message = curl.multi_info_read(transfer.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        done_ = true;
        const CURLcode result = message->data.result;
        // CURLE_OK means the exchange completed, not that the server agreed: a 404 also sets
        // `received`, and the caller must check the status.
        if (result == CURLE_OK) {
            response_.received = true;
            curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response_.status);
        } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            // A stop by AppendCapped reaches here as a general write error, so its flag is tested
            // beside libcurl's own size error to give both the same text.
            response_.error =
                "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
        } else {
            // The buffer stays empty when libcurl has no detail to add; the code's general text
            // then serves.
            response_.error =
                transfer.errorText[0] != '\0' ? transfer.errorText : curl.easy_strerror(result);
        }
        // Drops the part that arrived before a failure, so a truncated body is never taken for an
        // answer.
        if (!response_.received) {
            response_.body.clear();
        }
    }
    return done_;
}

}  // namespace engine

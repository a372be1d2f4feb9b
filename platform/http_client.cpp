/*
 * Performs a blocking HTTP or HTTPS GET on a reused curl handle and streams the answer to the
 * caller's sink. While curl_easy_perform runs, curl calls back with body data and with progress;
 * both callbacks share one Transfer, which records why they ended the transfer early. Afterwards
 * get() turns curl's code and those flags into an outcome, since the code alone can't tell a
 * cancel from a refusing sink.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>

#include "platform/event.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
    CURL* curl;
    HttpResponseSink& sink;
    const Event* cancel;
    std::chrono::milliseconds idleLimit;
    // Set before curl starts, so time spent resolving and connecting counts as idle too.
    Clock::time_point lastByte = Clock::now();
    curl_off_t received = 0;
    bool statusReported = false;
    bool stoppedBySink = false;
    bool cancelled = false;
    bool idle = false;

    // Tells the sink the status and length once, ahead of the first body byte; the length is -1
    // when unknown. Redirects aren't followed, so a 3xx status arrives as it is.
    bool reportStatus() {
        if (statusReported) return true;
        statusReported = true;
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (!sink.onStatus(static_cast<int>(status), static_cast<std::int64_t>(length))) {
            stoppedBySink = true;
        }
        return !stoppedBySink;
    }

    // The idle time runs from the last byte received, not from the start of a slow stretch.
    bool idleTooLong(curl_off_t receivedNow) {
        const Clock::time_point now = Clock::now();
        if (receivedNow != received) {
            received = receivedNow;
            lastByte = now;
            return false;
        }
        // With a limit of 5000 ms and the last new byte at 2000 ms, the first progress call from
        // 7000 ms on ends the transfer. A limit of 0 turns the check off.
        idle = idleLimit.count() != 0 && now - lastByte >= idleLimit;
        return idle;
    }
};

size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.cancel != nullptr && transfer.cancel->isSet()) {
        transfer.cancelled = true;
        // Any count other than the bytes handed over makes curl abort with a write error.
        return 0;
    }
    if (!transfer.reportStatus()) return 0;
    if (!transfer.sink.onBody(data, bytes)) {
        transfer.stoppedBySink = true;
        return 0;
    }
    return bytes;
}

// Curl calls this even while no data flows, so a cancel or an idle stretch is noticed on a silent
// connection; a nonzero return aborts.
int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.cancel != nullptr && transfer.cancel->isSet()) {
        transfer.cancelled = true;
        return 1;
    }
    return transfer.idleTooLong(received) ? 1 : 0;
}

bool IsConnectionFailure(CURLcode code, CURL* curl) {
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
        code == CURLE_COULDNT_RESOLVE_PROXY) {
        return true;
    }
    curl_off_t connected = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
    // A timeout counts as a connection failure only while curl reports no connect time; a later
    // one leaves the outcome at its default.
    return code == CURLE_OPERATION_TIMEDOUT && connected == 0;
}

}  // namespace

bool startHttp() {
    // The static runs curl's global setup once, and later calls repeat its first answer.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

HttpClient::HttpClient() {
    m_curl = startHttp() ? curl_easy_init() : nullptr;
}

HttpClient::~HttpClient() {
    if (m_curl != nullptr) curl_easy_cleanup(m_curl);
}

HttpResult HttpClient::get(const HttpRequest& request, HttpResponseSink& sink) {
    HttpResult result;
    CURL* curl = static_cast<CURL*>(m_curl);
    if (curl == nullptr) {
        result.message = "HTTP client not available";
        return result;
    }
    // Clears the options of the previous request but keeps open connections for reuse.
    curl_easy_reset(curl);
    Transfer transfer{curl, sink, request.cancel, std::chrono::milliseconds(request.idleTimeoutMs)};
    char error[CURL_ERROR_SIZE] = {};

    curl_slist* headers = nullptr;
    // No Accept line unless the caller asks for one.
    headers = curl_slist_append(headers, "Accept:");
    for (const std::string& header : request.headers) {
        headers = curl_slist_append(headers, header.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for its timeouts, which would disturb other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!request.referer.empty()) curl_easy_setopt(curl, CURLOPT_REFERER, request.referer.c_str());
    if (!request.userAgent.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    }
    if (request.connectTimeoutMs != 0) {
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.connectTimeoutMs));
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Without this curl never calls onProgress, and neither cancel nor idle limit would work
    // between blocks of data.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode code = curl_easy_perform(curl);
    // A body-less answer reaches the sink's status check here.
    if (code == CURLE_OK && !transfer.reportStatus()) code = CURLE_WRITE_ERROR;
    // Curl reports an idle stop as an abort by callback; it is recast as a timeout, so one that
    // struck before connecting ends as NoConnection.
    if (transfer.idle) {
        code = CURLE_OPERATION_TIMEDOUT;
        std::snprintf(error, sizeof error, "no data for %u ms", request.idleTimeoutMs);
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    result.errorCode = static_cast<int>(code);
    result.message = error[0] != '\0' ? error : curl_easy_strerror(code);
    if (code == CURLE_OK) {
        result.outcome = HttpResult::Outcome::Complete;
        result.message.clear();
    } else if (transfer.cancelled) {
        result.outcome = HttpResult::Outcome::Cancelled;
    } else if (transfer.stoppedBySink) {
        result.outcome = HttpResult::Outcome::Stopped;
    } else if (IsConnectionFailure(code, curl)) {
        result.outcome = HttpResult::Outcome::NoConnection;
    }
    // The handle outlives this call but the header list and error buffer don't, so it must let go
    // of both before the list is freed.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(headers);
    return result;
}

}  // namespace plat

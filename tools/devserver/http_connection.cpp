/*
 * Answers one HTTP request per connection. OnBytes gathers bytes until the headers end or the size
 * limit is reached, AnswerHttpRequest turns the request into a whole response, and Answer queues
 * it and has the connection close after sending. The recharge pages get the first chance at a
 * path, then the fixed pages, and a path neither knows gets a 404.
 */
#include "devserver/http_connection.h"

#include "devserver/http_pages.h"
#include "devserver/recharge_page.h"
#include "devserver/server_log.h"

namespace {

std::string Response(std::string_view status, std::string_view html) {
    std::string r = "HTTP/1.0 ";
    r += status;
    r += "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: ";
    r += std::to_string(html.size());
    r += "\r\nConnection: close\r\n\r\n";
    r += html;
    return r;
}

std::string ErrorResponse(std::string_view status) {
    std::string html = "<!DOCTYPE html>\n<html><body><h1>";
    html += status;
    html += "</h1></body></html>\n";
    return Response(status, html);
}

// Where the request's headers end, or npos while they have not ended.
std::size_t HeaderEnd(std::string_view request) {
    std::size_t crlf = request.find("\r\n\r\n");
    if (crlf != std::string_view::npos) return crlf;
    return request.find("\n\n");
}

}  // namespace

// For "GET /guide/guide_1.asp?x=1 HTTP/1.0" the method is "GET", the path "/guide/guide_1.asp" and
// the query "x=1". A line without a version still works, as the target then runs to its end. The
// target is checked before the method, so a malformed one gives 400 whatever the method.
std::string AnswerHttpRequest(std::string_view request, ServerContext& context) {
    std::string_view line = request.substr(0, request.find_first_of("\r\n"));
    std::size_t methodEnd = line.find(' ');
    if (methodEnd == std::string_view::npos) return ErrorResponse("400 Bad Request");
    std::string_view method = line.substr(0, methodEnd);
    std::string_view rest = line.substr(methodEnd + 1);
    std::string_view target = rest.substr(0, rest.find(' '));
    if (target.empty() || target.front() != '/') return ErrorResponse("400 Bad Request");
    if (method != "GET") return ErrorResponse("405 Method Not Allowed");
    const std::size_t mark = target.find('?');
    std::string_view path = target.substr(0, mark);
    // Without the test, npos + 1 would wrap to 0 and the whole target would be taken for the
    // query.
    const std::string_view query =
        mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    if (std::optional<HttpAnswer> answer = AnswerRechargeRequest(path, query, context)) {
        return Response(answer->status, answer->html);
    }
    // The other pages do not depend on the query.
    const HttpPage* page = FindHttpPage(path);
    if (page == nullptr) return ErrorResponse("404 Not Found");
    return Response("200 OK", HttpPageHtml(*page));
}

void HttpConnection::OnBytes(const unsigned char* data, std::size_t size) {
    if (Ending()) return;
    // m_request never exceeds kMaxRequest, so this cannot go below zero. With 8000 bytes held and
    // 500 arriving, 192 are kept; the end is looked for before the size is tested, so headers that
    // end exactly at the limit are still answered.
    std::size_t room = kMaxRequest - m_request.size();
    m_request.append(reinterpret_cast<const char*>(data), size < room ? size : room);
    std::size_t end = HeaderEnd(m_request);
    if (end != std::string::npos) {
        std::string_view request(m_request.data(), end);
        // The query is left out: it is a signed request.
        const std::string_view line = request.substr(0, request.find_first_of("\r\n"));
        ServerLog("http %d: %s", Number(), LogText(line.substr(0, line.find('?'))).c_str());
        Answer(AnswerHttpRequest(request, m_context));
    } else if (m_request.size() >= kMaxRequest) {
        ServerLog("http %d: request longer than %zu bytes refused", Number(), kMaxRequest);
        Answer(ErrorResponse("431 Request Header Fields Too Large"));
    }
}

// Clearing m_request invalidates the views into it, so the response must already be a string of
// its own, as it is here.
void HttpConnection::Answer(const std::string& response) {
    Queue(response.data(), response.size());
    m_request.clear();
    CloseWhenSent();
}

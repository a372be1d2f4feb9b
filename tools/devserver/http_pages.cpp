/*
 * Holds the fixed pages in a constant table and builds the HTML of the one that is looked up.
 */
#include "devserver/http_pages.h"

#include <array>

namespace {

constexpr std::array kPages{
    HttpPage{"/", "Corvantile", "Texas hold'em for everyone."},
    HttpPage{"/guide/guide_1.asp", "Corvantile hold'em guide", "How to play Texas hold'em."},
    HttpPage{"/member/member_join.asp", "Corvantile sign-up", "Become a member of Corvantile."},
    HttpPage{"/member/index.asp", "Corvantile member lookup", "Find your ID and password."},
    HttpPage{"/sponsor/", "Corvantile sponsor", "The sponsor of channel 5 greets its players."},
};

}  // namespace

// The match is exact: "/sponsor/" is found, "/sponsor" is not, and the caller must cut off the
// query. The result points into the static table, so it stays valid.
const HttpPage* FindHttpPage(std::string_view path) {
    for (const HttpPage& page : kPages) {
        if (page.path == path) return &page;
    }
    return nullptr;
}

// Title and text are inserted unescaped, so the table entries must be valid HTML text.
std::string HttpPageHtml(const HttpPage& page) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
    html += page.title;
    html += "</title></head>\n<body><h1>";
    html += page.title;
    html += "</h1>\n<p>";
    html += page.text;
    html += "</p>\n<p>Served by the Corvantile development server.</p></body></html>\n";
    return html;
}

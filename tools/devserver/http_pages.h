#pragma once
#include <string>
#include <string_view>

// The small pages the server stands in with for the game's web site: the pages the login
// pop-up opens.
struct HttpPage {
    std::string_view path;
    std::string_view title;
    std::string_view text;
};

// Null for a path the site does not have.
const HttpPage* FindHttpPage(std::string_view path);
std::string HttpPageHtml(const HttpPage& page);

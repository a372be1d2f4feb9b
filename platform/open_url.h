#pragma once
#include <string_view>

namespace plat {

// Opens a web page in the desktop's browser: `xdg-open` gets the address (CP949, given to it
// as UTF-8) as its one argument, never through a shell. Only http:// and https:// addresses
// are opened; anything else (files, scripts, other programs' schemes) is refused with a trace
// line. True when the opener started; it is reaped when it ends (see spawnProgram).
bool openUrl(std::string_view cp949Url);

// Whether openUrl opens `url`: an http:// or https:// scheme (in any letter case), something
// after it, and no control characters.
bool isWebAddress(std::string_view url);

}  // namespace plat

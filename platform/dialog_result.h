#pragma once

namespace plat {

// What a dialog or a message box ends with, and the command ids of their OK and Cancel.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

}  // namespace plat

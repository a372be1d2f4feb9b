#pragma once
#include <string>

// The installer program. It takes no command line: it starts the HTTP layer, runs the patcher
// and, when the patcher ends with IDOK, starts the program the patch list flags.
class CInstallerApp {
public:
    // The whole run; returns the program's exit status: 0 after IDOK (and the flagged program
    // started, when there is one), else 1.
    int InitInstance();
};

// The program file's base name: the caption of the program's message boxes.
std::string InstallerAppName();

// The program's file name, recorded as "PatchPgm".
std::string InstallerFileName();

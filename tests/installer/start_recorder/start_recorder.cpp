// The program a patch list flags to start in the installer's program tests: it writes how it
// was started into "started.txt" of its working folder (through a temporary name, so that
// the file appears whole): its argument count, argv[0], its working folder and the variable
// CORVANTILE_RECORDER_MARK of its environment.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    std::FILE* out = std::fopen("started.tmp", "w");
    if (out == nullptr) return 1;
    const char* mark = std::getenv("CORVANTILE_RECORDER_MARK");
    std::fprintf(out, "%d\n%s\n%s\n%s\n", argc, argv[0], std::filesystem::current_path().c_str(),
                 mark != nullptr ? mark : "");
    std::fclose(out);
    return std::rename("started.tmp", "started.txt") == 0 ? 0 : 1;
}

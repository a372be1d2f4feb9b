/*
 * Registers the replay file type for one user by writing a desktop entry and a MIME package under
 * the data folder, then running three desktop helpers. WriteFileType drives this: it turns down
 * unfit places, builds and writes both texts and starts the helpers. One MIME type constant ties
 * the two files and the default-application call together.
 */
#include "replayer/file_type.h"

#include <cstdlib>

#include "atomic_file/atomic_file.h"
#include "platform/trace.h"

namespace {

namespace fs = std::filesystem;

// The escapes of every string value of a desktop entry.
std::string EscapeValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

// A line break in a path would end its key's line and let the rest be read as further lines of the
// entry, so WriteFileType turns such paths down.
bool HasControl(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool WriteWhole(const fs::path& path, const std::string& text) {
    std::error_code error;
    // A failure to make the folder is not examined; the result rests on the three file steps
    // below.
    fs::create_directories(path.parent_path(), error);
    AtomicFile file;
    if (file.Create(path, 0644) && file.Write(text.data(), text.size()) && file.Commit())
        return true;
    plat::trace("replayer: cannot write %s", path.c_str());
    return false;
}

}  // namespace

std::string QuoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        // A single percent sign would start a field code such as %f, so it is doubled.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

std::string DesktopEntryText(const FileTypePlaces& places) {
    // The program path is escaped twice, first as a quoted argument and then as a string value:
    // /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b". The %f stays outside the quotes, as a
    // field code must.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Corvantile Replayer\n"
           "Exec=" +
           EscapeValue(QuoteExecArgument(places.program.string())) +
           " %f\n"
           "Path=" +
           EscapeValue(places.programFolder.string()) +
           "\n"
           "MimeType=" +
           std::string(kReplayMimeType) +
           ";\n"
           "Icon=" +
           EscapeValue(places.icon.string()) +
           "\n"
           "NoDisplay=true\n";
}

std::string MimePackageText(std::string_view extension, std::string_view description) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           std::string(kReplayMimeType) +
           "\">\n"
           "    <comment>" +
           std::string(description) +
           "</comment>\n"
           "    <glob pattern=\"*." +
           std::string(extension) +
           "\" case-sensitive=\"true\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

fs::path UserDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, and the same test guards HOME.
    if (dataHome != nullptr && dataHome[0] == '/') return dataHome;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return fs::path(home) / ".local" / "share";
    return {};
}

bool WriteFileType(std::string_view extension, std::string_view description,
                   const FileTypePlaces& places, const CommandRunner& run) {
    if (places.dataHome.empty() || HasControl(places.program.string()) ||
        HasControl(places.programFolder.string()) || HasControl(places.icon.string())) {
        return false;
    }
    const fs::path applications = places.dataHome / "applications";
    const fs::path mime = places.dataHome / "mime";
    // The package is written only if the entry was.
    const bool written =
        WriteWhole(applications / kReplayDesktopFile, DesktopEntryText(places)) &&
        WriteWhole(mime / "packages" / kReplayMimePackage, MimePackageText(extension, description));
    // The helpers run even after a failed write, and both databases are refreshed before the
    // default is set.
    run("update-mime-database", {mime.string()});
    run("update-desktop-database", {applications.string()});
    run("xdg-mime", {"default", std::string(kReplayDesktopFile), std::string(kReplayMimeType)});
    return written;
}

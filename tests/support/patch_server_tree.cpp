/*
 * Builds the folder that a patch server offers from a tree of files to install. One pass over the
 * sorted tree writes each file plain or zipped and gathers both its list entry and its copy for
 * the full package. The package is written before PatchList.ini because the list's first line
 * holds the package's size and date. A failed write ends the work with false and leaves what was
 * already written.
 */
#include "patch_server_tree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "zip_writer.h"

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folders are created first because opening a file for writing does not create them.
bool WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

std::tm LocalModifiedTime(const std::filesystem::path& file) {
    // The file clock has its own epoch and may tick finer than the system clock, so the time is
    // converted and then cast to the duration to_time_t takes.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file))));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::uint32_t DosTimeOf(const std::filesystem::path& file) {
    const std::tm t = LocalModifiedTime(file);
    // `tm` counts years from 1900 and months from 0.
    return DosDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// The files of the tree by folder ("" for the top, "data/" below it), in name order.
std::map<std::string, std::vector<std::string>> FilesByFolder(const std::filesystem::path& source) {
    // The map's order puts the top folder "" first, then the others by name.
    std::map<std::string, std::vector<std::string>> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        // "data/a.dat" below the source goes to folder "data/" as "a.dat"; a file at the top has
        // no parent path and goes to "".
        const std::filesystem::path relative = entry.path().lexically_relative(source);
        const std::string folder = relative.has_parent_path()
                                       ? relative.parent_path().generic_string() + "/"
                                       : std::string();
        folders[folder].push_back(relative.filename().string());
    }
    // The directory iterator promises no order, so sorting keeps the list and the package the same
    // from run to run.
    for (auto& [folder, names] : folders) std::sort(names.begin(), names.end());
    return folders;
}

}  // namespace

std::string PatchDateText(const std::filesystem::path& file) {
    const std::tm t = LocalModifiedTime(file);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min);
    return text;
}

bool WritePatchServerTree(const std::filesystem::path& source,
                          const std::filesystem::path& patchFolder,
                          const PatchTreeOptions& options) {
    const std::filesystem::path versionFolder = patchFolder / options.version;
    const auto folders = FilesByFolder(source);
    std::string entries;
    std::vector<ZipWriterEntry> package;
    // "client.pkg" gives "client"; a name without a "." is taken whole.
    const std::string base = options.package.substr(0, options.package.rfind('.'));

    for (const auto& [folder, names] : folders) {
        // The top folder gives "/" and "data/" gives "/data/".
        entries += "/" + folder + "\n";
        for (const std::string& name : names) {
            const std::string path = folder + name;
            const std::filesystem::path file = source / path;
            const std::string bytes = ReadBytes(file);
            const std::string size = std::to_string(bytes.size());
            const std::string date = PatchDateText(file);
            const std::string start = path == options.start ? ",e" : "";
            package.push_back({base + "/" + base + "/" + path, bytes, DosTimeOf(file)});
            if (options.zipped.count(path) != 0) {
                // The last character of the name is dropped: "data/a.dat" is stored as
                // "data/a.da.zip".
                const std::filesystem::path zip =
                    versionFolder / (folder + name.substr(0, name.size() - 1) + ".zip");
                std::filesystem::create_directories(zip.parent_path());
                if (!WriteZip(zip, {{name + "/" + name, bytes, DosTimeOf(file)}})) return false;
                const std::string packed = std::to_string(std::filesystem::file_size(zip));
                // The packed size is read from the archive on disk, so the zip has to be written
                // before its entry.
                entries += name + "," + size + "," + date + ",Z," + packed + start + "\n";
            } else {
                if (!WriteBytes(versionFolder / path, bytes)) return false;
                // A plain start file gets a 0 where a zipped one has its packed size, so "e" is
                // the sixth field in both kinds of entry.
                entries +=
                    name + "," + size + "," + date + ",n" + (start.empty() ? "" : ",0,e") + "\n";
            }
        }
    }

    const std::string packageFile = base + ".ful";
    // With an empty source tree the loop has created no folder, and the package still needs one.
    std::filesystem::create_directories(versionFolder);
    if (!WriteZip(versionFolder / packageFile, package)) return false;
    const std::string list =
        "@ " + options.package + "," +
        std::to_string(std::filesystem::file_size(versionFolder / packageFile)) + "," +
        PatchDateText(versionFolder / packageFile) + "\n" + entries;
    // version.txt comes last, and only once the list has been written.
    return WriteBytes(versionFolder / "PatchList.ini", list) &&
           WriteBytes(patchFolder / "version.txt", options.version + "\r\n");
}

#pragma once
#include <filesystem>
#include <set>
#include <string>

// The files a patch server offers for one version, made from a folder that holds the files
// as they are to be installed. Below the patch folder (what the server serves at
// "/Holdem/Patch/"):
//   version.txt             the version, followed by a line break
//   <ver>/PatchList.ini     the full package first, then a folder line ("/", "/data/", ...)
//                           before the files of each folder, each file with its size and date
//   <ver>/<base>.ful        the full package: the whole tree below "<base>/<base>/", where
//                           <base> is the package's name up to its last "."
//   <ver>/<folder><name>    a plain file
//   <ver>/<folder><name less its last character>.zip
//                           a zipped file: "<name>/<name>" inside
// A file's date is its modification time to the minute in local time; the archives hold
// that time too.
struct PatchTreeOptions {
    std::string version;
    std::string package = "Corvantile.pkg";  // the full package's listed name
    std::set<std::string> zipped;            // files listed as zipped ('Z'), by path
    std::string start;                       // the file flagged to start, by path
};

// False when a file could not be read or written.
bool WritePatchServerTree(const std::filesystem::path& source,
                          const std::filesystem::path& patchFolder,
                          const PatchTreeOptions& options);

// "YYYY-MM-DD-HH-MI" of a file's modification time in local time.
std::string PatchDateText(const std::filesystem::path& file);

/*
 * Creates a uniquely named folder and removes it on destruction.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <string>

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvantile-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp",
                                                std::error_code(errno, std::generic_category()));
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

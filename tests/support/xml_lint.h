#pragma once
#include <filesystem>
#include <string>

// Runs `xmllint --noout` on a file, as a stranger's tool would read it: empty when the file is
// well-formed XML, else what xmllint said (or that it could not be run).
std::string XmlLintErrors(const std::filesystem::path& file);

#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "replay/replay_error.h"

// The XML the recorder writes, read strictly: a declaration, one root, comments, the five
// predefined entities and numeric references; texts stay CP949. No DOCTYPE, no other entity,
// no processing instruction or CDATA, nothing after the root.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // the character data directly inside, entities replaced
    int line = 0;

    // The value of an attribute, or nullptr.
    const std::string* Attribute(std::string_view attribute) const;
};

inline constexpr std::size_t kMaxReplayBytes = 1 << 20;
inline constexpr int kMaxReplayDepth = 16;

std::variant<XmlElement, ReplayError> ParseStrictXml(std::string_view bytes);

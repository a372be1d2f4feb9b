#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "replay/replay_error.h"
#include "replay/strict_xml.h"

inline constexpr int kReplayPositions = 6;
inline constexpr int kLastReplayCard = 52;

// The checks every element of a replay goes through; each failure keeps its line and cause.
class ElementChecks {
public:
    const ReplayError& Error() const { return m_Error; }

protected:
    bool Fail(const XmlElement& at, std::string cause);
    bool Unknown(const XmlElement& element);
    // The element has exactly the attributes `required` and maybe those of `optional`.
    bool Attributes(const XmlElement& element, std::initializer_list<std::string_view> required,
                    std::initializer_list<std::string_view> optional = {});
    // An element holding only other elements.
    bool Container(const XmlElement& element);
    // An element holding only text.
    bool Leaf(const XmlElement& element, std::string& text);
    bool Money(const XmlElement& element, std::string_view text, std::int64_t& value);
    bool Integer(const XmlElement& element, std::string_view text, int low, int high, int& value);
    bool Position(const XmlElement& element, std::string_view text, int& number);
    // "a:b:c" with `count` cards; 0:0 stands for unseen hole cards when `hidden` allows it.
    bool Cards(const XmlElement& element, std::string_view text, int count, bool hidden,
               std::array<int, 3>& cards);

private:
    ReplayError m_Error;
};

// The text without the blanks and line ends around it.
std::string_view Trimmed(std::string_view text);

/*
 * Checks the elements of a replay and converts their text to numbers and cards. A check that fails
 * records the element's line and a cause through Fail and returns false, so a caller can chain
 * checks with && and pass the result on. Money and Integer both parse through ParseInt64, and
 * Integer in turn serves Position and Cards with their own ranges.
 */
#include "replay/element_checks.h"

#include <algorithm>
#include <charconv>

namespace {

bool ParseInt64(std::string_view text, std::int64_t& value) {
    // Twenty characters hold the longest value, "-9223372036854775808". Blanks are not skipped,
    // and the test of end below refuses trailing characters, as in "12x".
    if (text.empty() || text.size() > 20 || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The result points into text, so it is valid only as long as the characters behind it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ElementChecks::Fail(const XmlElement& at, std::string cause) {
    m_Error = ReplayError{at.line, std::move(cause)};
    return false;
}

bool ElementChecks::Unknown(const XmlElement& element) {
    return Fail(element, "the element <" + element.name + "> is unknown here");
}

bool ElementChecks::Attributes(const XmlElement& element,
                               std::initializer_list<std::string_view> required,
                               std::initializer_list<std::string_view> optional) {
    // Once this loop has passed, Attribute returns non-null for the required names, and callers
    // dereference it on the strength of that.
    for (std::string_view name : required) {
        if (element.Attribute(name) == nullptr) {
            return Fail(element, "<" + element.name + "> lacks the attribute " + std::string(name));
        }
    }
    for (const auto& attribute : element.attributes) {
        const std::string& name = attribute.first;
        const auto known = [&name](std::initializer_list<std::string_view> names) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (!known(required) && !known(optional)) {
            return Fail(element, "the attribute " + name + " of <" + element.name + "> is unknown");
        }
    }
    return true;
}

bool ElementChecks::Container(const XmlElement& element) {
    if (!Trimmed(element.text).empty()) return Fail(element, "text inside <" + element.name + ">");
    return Attributes(element, {});
}

bool ElementChecks::Leaf(const XmlElement& element, std::string& text) {
    // The error names the child and its line, not the leaf that holds it.
    if (!element.children.empty()) return Unknown(element.children.front());
    if (!Attributes(element, {})) return false;
    text = Trimmed(element.text);
    return true;
}

bool ElementChecks::Money(const XmlElement& element, std::string_view text, std::int64_t& value) {
    if (!ParseInt64(text, value)) {
        return Fail(element, "the amount \"" + std::string(text) + "\" is no 64-bit decimal");
    }
    return true;
}

bool ElementChecks::Integer(const XmlElement& element, std::string_view text, int low, int high,
                            int& value) {
    // The range is tested on the 64-bit value before narrowing; 4294967297 is refused instead of
    // turning into 1.
    std::int64_t wide = 0;
    if (!ParseInt64(text, wide) || wide < low || wide > high) {
        return Fail(element, "the number \"" + std::string(text) + "\" is outside " +
                                 std::to_string(low) + "-" + std::to_string(high));
    }
    value = static_cast<int>(wide);
    return true;
}

bool ElementChecks::Position(const XmlElement& element, std::string_view text, int& number) {
    return Integer(element, text, 0, kReplayPositions - 1, number);
}

bool ElementChecks::Cards(const XmlElement& element, std::string_view text, int count, bool hidden,
                          std::array<int, 3>& cards) {
    // Counting colons first fixes the number of pieces, so the loop below finds one for each card.
    // Empty text counts as one piece, which Integer then refuses.
    const auto pieces = static_cast<int>(std::count(text.begin(), text.end(), ':')) + 1;
    if (pieces != count) {
        return Fail(element, "\"" + std::string(text) + "\" is not " + std::to_string(count) +
                                 (count == 1 ? " card" : " cards"));
    }
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // The last piece has no colon after it, so npos is brought down to the text's size: "7:12"
        // gives the pieces 0 to 1 and 2 to 4.
        const std::size_t end = std::min(text.find(':', at), text.size());
        if (!Integer(element, text.substr(at, end - at), 0, kLastReplayCard,
                     cards[static_cast<std::size_t>(i)])) {
            return false;
        }
        at = end + 1;
    }
    // Both cards must be 0 to count as unseen; "0:5" is refused even when hidden is set.
    const bool unseen = hidden && cards[0] == 0 && cards[1] == 0;
    for (int i = 0; i < count && !unseen; ++i) {
        if (cards[static_cast<std::size_t>(i)] == 0) return Fail(element, "the card 0 is no card");
    }
    return true;
}

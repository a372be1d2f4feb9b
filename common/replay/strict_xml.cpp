/*
 * Parses a small, strict subset of XML in CP949 into a tree of XmlElement, or gives the first
 * error with its line. The Parser moves one cursor, m_At, through the bytes: first a check of the
 * whole text, then the declaration, the blanks and comments before the root, the root with its
 * children by recursion, and what follows it. Each step starts where the one before stopped and
 * returns false once an error is stored, which ends the whole run.
 */
#include "replay/strict_xml.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/encoding.h"
#include "replay/replay_text.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The characters XML 1.0 allows: zero, most control codes, the surrogates 0xD800-0xDFFF and 0xFFFE
// and 0xFFFF are left out, so "&#0;" is refused.
bool IsXmlChar(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The code must have passed IsXmlChar, as no range is checked here. For example 0xAC00 takes the
// three-byte branch and gives 0xEA 0xB0 0x80.
std::string Utf8Of(std::uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// Holds only a view, so the bytes must outlive the parser. The cursor is not put back after a run,
// so an object serves for one Run.
class Parser {
public:
    explicit Parser(std::string_view bytes) : m_Text(bytes) {}

    std::variant<XmlElement, ReplayError> Run() {
        XmlElement root;
        // The order matters: the later steps rely on the byte check. Every false comes by way of
        // Fail, so m_Error is set when it is read below.
        if (CheckBytes() && Declaration() && Misc(false) && Element(root, 1) && Misc(true)) {
            return root;
        }
        return *m_Error;
    }

private:
    bool Fail(std::string cause) {
        // The first cause wins, and its line is that of the cursor, so m_At must stand at the
        // fault when Fail is called.
        if (!m_Error) m_Error = ReplayError{LineAt(m_At), std::move(cause)};
        return false;
    }

    int LineAt(std::size_t pos) {
        pos = std::min(pos, m_Text.size());
        if (pos < m_LinePos) m_LinePos = 0, m_Line = 1;
        m_Line +=
            static_cast<int>(std::count(m_Text.begin() + static_cast<std::ptrdiff_t>(m_LinePos),
                                        m_Text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
        m_LinePos = pos;
        return m_Line;
    }

    bool AtEnd() const { return m_At >= m_Text.size(); }
    // The cursor may equal the size, where substr gives an empty view, but must not pass it, or
    // substr throws.
    bool Next(std::string_view token) const { return m_Text.substr(m_At).starts_with(token); }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(m_Text[m_At])) ++m_At;
    }

    bool CheckBytes() {
        if (m_Text.size() > kMaxReplayBytes) return Fail("the file is larger than 1 MiB");
        for (; m_At < m_Text.size(); ++m_At) {
            const auto byte = static_cast<unsigned char>(m_Text[m_At]);
            // Pairs are stepped over as a unit. A valid trail byte is never '<', '&', '>' or a
            // quote, so after this check the parser can look for markup byte by byte.
            if (plat::isCp949Lead(byte)) {
                if (m_At + 1 >= m_Text.size() ||
                    !IsCp949Trail(static_cast<unsigned char>(m_Text[m_At + 1]))) {
                    return Fail("invalid CP949 text");
                }
                ++m_At;
            } else if (byte >= 0x80 || (byte < 0x20 && !IsSpace(static_cast<char>(byte))) ||
                       byte == 0x7F) {
                return Fail("invalid CP949 text");
            }
        }
        m_At = 0;
        return true;
    }

    bool Name(std::string& name) {
        const std::size_t start = m_At;
        if (AtEnd() || !IsNameStart(m_Text[m_At])) return Fail("a name was expected");
        while (!AtEnd() && IsNameChar(m_Text[m_At])) ++m_At;
        name.assign(m_Text.substr(start, m_At - start));
        return true;
    }

    // After the '&'.
    bool Reference(std::string& out) {
        const std::size_t end = m_Text.find(';', m_At);
        // The longest useful body, "#x10FFFF", has 8 bytes; the limit also keeps the body quoted
        // in the message below short.
        if (end == std::string_view::npos || end - m_At > 12) return Fail("a bad reference");
        const std::string_view body = m_Text.substr(m_At, end - m_At);
        static constexpr std::pair<std::string_view, char> kPredefined[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [entity, c] : kPredefined) {
            if (body == entity) {
                out += c;
                m_At = end + 1;
                return true;
            }
        }
        if (!body.starts_with('#'))
            return Fail("the entity &" + std::string(body) + "; is not allowed");
        // Only a small x marks hexadecimal: in "&#X41;" the X is taken as a decimal digit and
        // refused.
        const bool hex = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        for (char c : digits) {
            int value = -1;
            if (c >= '0' && c <= '9')
                value = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                value = (c | 0x20) - 'a' + 10;
            if (value < 0) return Fail("a bad character reference");
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
            // Testing after each digit keeps code from overflowing 32 bits however many digits
            // follow. "&#x41;" runs 4, then 4 * 16 + 1 = 65, which is 'A'.
            if (code > 0x10FFFF) return Fail("a bad character reference");
        }
        if (digits.empty() || !IsXmlChar(code)) return Fail("a bad character reference");
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            const std::string cp949 = plat::utf8ToCp949(Utf8Of(code));
            // A '?' in the result is taken as the sign of a failed conversion. A real one,
            // "&#63;", is below 0x80 and never gets here, and no trail byte equals it.
            if (cp949.find('?') != std::string::npos) {
                return Fail("a character reference without a CP949 form");
            }
            out += cp949;
        }
        m_At = end + 1;
        return true;
    }

    // After "<!--".
    bool Comment() {
        const std::size_t end = m_Text.find("--", m_At);
        if (end == std::string_view::npos) return Fail("an unclosed comment");
        // Moved before the test so that the error names the line of the "--". The first "--" must
        // be the end, so a comment closing with "--->" is refused too.
        m_At = end;
        if (m_Text.substr(end, 3) != "-->") return Fail("\"--\" inside a comment");
        m_At = end + 3;
        return true;
    }

    // Markup that is not an element, comment or end tag.
    bool RefuseMarkup() {
        // The longer openings come first, because "<!" would match them as well. Callers have
        // already seen "<!" or "<?", so what is left is a processing instruction.
        if (Next("<!DOCTYPE")) return Fail("a DOCTYPE is not allowed");
        if (Next("<![CDATA[")) return Fail("a CDATA section is not allowed");
        if (Next("<!")) return Fail("a markup declaration is not allowed");
        return Fail("a processing instruction is not allowed");
    }

    bool Declaration() {
        // The declaration may be missing. The blank after "<?xml" is required so that a longer
        // name such as "<?xml-stylesheet" is not taken for it; Misc then refuses that one.
        if (!Next("<?xml") || m_Text.size() < m_At + 6 || !IsSpace(m_Text[m_At + 5])) return true;
        m_At += 5;
        XmlElement declaration;
        if (!Attributes(declaration)) return false;
        if (!Next("?>")) return Fail("a bad XML declaration");
        m_At += 2;
        const std::string* version = declaration.Attribute("version");
        const std::string* encoding = declaration.Attribute("encoding");
        if (version == nullptr || *version != "1.0") return Fail("the XML version is not 1.0");
        if (encoding != nullptr && !EqualsNoCase(*encoding, "euc-kr")) {
            return Fail("the encoding is not euc-kr");
        }
        return true;
    }

    // Comments and blanks around the root.
    bool Misc(bool afterRoot) {
        for (;;) {
            SkipSpace();
            // The end of the text is success after the root and an error before it.
            if (AtEnd()) return afterRoot || Fail("there is no root element");
            if (Next("<!--")) {
                m_At += 4;
                if (!Comment()) return false;
                continue;
            }
            if (afterRoot) return Fail("content after the root element");
            if (Next("<!") || Next("<?")) return RefuseMarkup();
            // The cursor stays on the '<', where Element expects it.
            if (Next("<")) return true;
            return Fail("text outside the root element");
        }
    }

    // Name="value" pairs up to '>', "/>" or "?>".
    bool Attributes(XmlElement& element) {
        for (;;) {
            const std::size_t before = m_At;
            SkipSpace();
            if (AtEnd()) return Fail("an unclosed tag");
            const char c = m_Text[m_At];
            // The closing characters are left for the caller, which checks the full token, so a
            // lone '/' is refused there. This test precedes the one for a blank, as "<a>" needs
            // none.
            if (c == '>' || c == '/' || c == '?') return true;
            if (m_At == before) return Fail("a blank is missing between attributes");
            std::string name, value;
            if (!Name(name)) return false;
            SkipSpace();
            if (AtEnd() || m_Text[m_At] != '=') return Fail("'=' is missing after " + name);
            ++m_At;
            SkipSpace();
            if (AtEnd() || (m_Text[m_At] != '"' && m_Text[m_At] != '\'')) {
                return Fail("a quote is missing after " + name);
            }
            const char quote = m_Text[m_At++];
            while (!AtEnd() && m_Text[m_At] != quote) {
                const char v = m_Text[m_At++];
                if (v == '<') return Fail("'<' inside an attribute value");
                if (v == '&') {
                    if (!Reference(value)) return false;
                } else {
                    // A blank, tab or line break typed in a value becomes one blank each, while
                    // "&#10;" stays a line break because Reference appends it directly.
                    value += IsSpace(v) ? ' ' : v;
                }
            }
            if (AtEnd()) return Fail("an unclosed attribute value");
            ++m_At;
            if (element.Attribute(name) != nullptr)
                return Fail("the attribute " + name + " is repeated");
            element.attributes.emplace_back(std::move(name), std::move(value));
        }
    }

    // At the '<' of a start tag.
    bool Element(XmlElement& element, int depth) {
        // The root has depth 1. The limit also bounds the recursion, and so the stack a file can
        // use.
        if (depth > kMaxReplayDepth) return Fail("elements nested deeper than 16");
        // Taken before the cursor moves, so the line is that of the '<' even when the attributes
        // run over several lines.
        element.line = LineAt(m_At);
        ++m_At;
        if (!Name(element.name) || !Attributes(element)) return false;
        if (Next("/>")) {
            m_At += 2;
            return true;
        }
        if (!Next(">")) return Fail("a bad tag <" + element.name + ">");
        ++m_At;
        for (;;) {
            if (AtEnd()) return Fail("the element <" + element.name + "> is not closed");
            const char c = m_Text[m_At];
            if (c == '&') {
                ++m_At;
                if (!Reference(element.text)) return false;
            } else if (c != '<') {
                // Text around children and comments runs together with its blanks kept:
                // "<a>x<b/>y</a>" gives "xy".
                element.text += c;
                ++m_At;
            } else if (Next("</")) {
                m_At += 2;
                std::string name;
                if (!Name(name)) return false;
                SkipSpace();
                if (!Next(">")) return Fail("a bad end tag </" + name + ">");
                if (name != element.name) {
                    return Fail("the end tag </" + name + "> does not match <" + element.name +
                                ">");
                }
                ++m_At;
                return true;
            } else if (Next("<!--")) {
                m_At += 4;
                if (!Comment()) return false;
            } else if (Next("<!") || Next("<?")) {
                return RefuseMarkup();
            } else {
                // The reference stays valid during the call, since the recursion adds only to the
                // child's own list and not to this one.
                XmlElement& child = element.children.emplace_back();
                if (!Element(child, depth + 1)) return false;
            }
        }
    }

    std::string_view m_Text;
    std::size_t m_At = 0;
    // These two belong together: m_Line is the line number at m_LinePos, and LineAt changes both.
    std::size_t m_LinePos = 0;
    int m_Line = 1;
    std::optional<ReplayError> m_Error;
};

}  // namespace

// Names are compared byte for byte, case included. The pointer leads into this element and lasts
// only while its attributes are unchanged; an empty value is not null.
const std::string* XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return &value;
    }
    return nullptr;
}

std::variant<XmlElement, ReplayError> ParseStrictXml(std::string_view bytes) {
    // The tree holds its own strings, so the bytes are needed only during this call.
    return Parser(bytes).Run();
}

#include "platform/draw_text.h"

#include <string>
#include <vector>

#include "platform/encoding.h"

namespace plat {

namespace {

bool isLead(char c) {
    return isCp949Lead(static_cast<unsigned char>(c));
}

std::string withoutPrefixes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLead(text[i]) && i + 1 < text.size()) {
            out.append(text.substr(i, 2));
            ++i;
        } else if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out.push_back('&');
                ++i;
            }
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits one paragraph into lines no wider than width where it can: after blanks and around
// double-byte characters. A word wider than the box stays whole on its own line.
void wrap(const RasterFont& font, std::string_view para, int width,
          std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < para.size()) {
        std::size_t lastBreak = std::string_view::npos;
        std::size_t i = start;
        std::size_t end = para.size();
        while (i < para.size()) {
            const std::size_t len = isLead(para[i]) && i + 1 < para.size() ? 2 : 1;
            if (font.textWidth(para.substr(start, i + len - start)) > width && i > start) {
                end = para[i] == ' ' ? i : (lastBreak != std::string_view::npos ? lastBreak : i);
                break;
            }
            if (para[i] == ' ') lastBreak = i;
            if (len == 2) lastBreak = i + 2;
            if (i + len < para.size() && isLead(para[i + len])) lastBreak = i + len;
            i += len;
        }
        if (i >= para.size()) end = para.size();
        if (end <= start) end = start + 1;
        std::string_view line = para.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end;
        while (start < para.size() && para[start] == ' ') ++start;
    }
}

}  // namespace

void drawText(Surface& target, const RasterFont& font, std::string_view cp949, const Rect& box,
              std::uint32_t pixel, std::uint32_t format) {
    const std::string text = (format & DT_NOPREFIX) ? std::string(cp949) : withoutPrefixes(cp949);
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) {
        std::string line;
        for (char c : text) {
            if (c != '\r') line.push_back(c == '\n' ? ' ' : c);
        }
        lines.push_back(std::move(line));
    } else {
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t nl = text.find('\n', start);
            if (nl == std::string::npos) nl = text.size();
            std::string_view para(text.data() + start, nl - start);
            if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
            if ((format & DT_WORDBREAK) && !para.empty()) {
                wrap(font, para, box.width(), lines);
            } else {
                lines.emplace_back(para);
            }
            start = nl + 1;
        }
    }
    const int lineHeight = font.lineHeight();
    int y = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            y = box.top + (box.height() - lineHeight) / 2;
        } else if (format & DT_BOTTOM) {
            y = box.bottom - lineHeight;
        }
    }
    const Rect clip = (format & DT_NOCLIP) ? target.bounds() : box;
    for (const std::string& line : lines) {
        int x = box.left;
        if (format & (DT_CENTER | DT_RIGHT)) {
            const int w = font.textWidth(line);
            x = (format & DT_CENTER) ? box.left + (box.width() - w) / 2 : box.right - w;
        }
        font.drawLine(target, x, y, line, pixel, clip);
        y += lineHeight;
    }
}

}  // namespace plat

#include "shared/textlines.h"

namespace korvanta {

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

std::string MarkedText(std::string text) {
    if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) text.insert(0, kByteOrderMark);
    return text;
}

std::vector<std::string> TextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        std::string_view l = bytes.substr(start, end == std::string_view::npos ? end : end - start);
        // The CR of a CR LF, or of a last line cut short after it.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(OneLine(std::string(l)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string OneLine(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    return value;
}

std::string ClipBytes(std::string value, std::size_t maxBytes) {
    if (value.size() <= maxBytes) return value;
    std::size_t cut = maxBytes;
    // Step back over the continuation bytes of the character that would be cut in two.
    for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80;
         ++k)
        --cut;
    value.resize(cut);
    return value;
}

} // namespace korvanta

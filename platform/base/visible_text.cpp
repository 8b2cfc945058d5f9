// visible_text.cpp: control characters and broken UTF-8 shown as escapes.
#include "platform/base/visible_text.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace {

// Length of the valid UTF-8 sequence at the start of `text` (a lead byte of 0xC2 or more), or 0.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Refuses stray continuation bytes, the leads 0xC0 and 0xC1 that could only be overlong, and a
  // sequence cut off by the end of the text.
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
  // gives 2, then 0x82, then 0x20AC.
  codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Indexed by length: E0 80 80 decodes to 0, below 0x800, so this overlong form is refused.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  out += escape;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t used = 1;
    if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendEscape(out, "\\x%02X", byte);
    } else if (byte < 0x80) {
      out += static_cast<char>(byte);
    } else {
      char32_t codePoint = 0;
      used = SequenceLength(text, codePoint);
      if (used == 0) {
        AppendEscape(out, "\\x%02X", byte);
        // Only the bad byte is consumed, so valid text right after it is still shown.
        used = 1;
      } else if (codePoint <= 0x9F) {
        // Decoded values start at 0x80, so this range is the C1 control characters.
        AppendEscape(out, "\\u%04X", static_cast<unsigned>(codePoint));
      } else {
        out.append(text.substr(0, used));
      }
    }
    text.remove_prefix(used);
  }
  return out;
}

std::string JsonWithVisibleControls(std::string json) {
  std::string out;
  out.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0u;
    if (json[i] == 0x7F) {
      out += "\\u007F";
    } else if (static_cast<unsigned char>(json[i]) == 0xC2 && next >= 0x80 && next <= 0x9F) {
      AppendEscape(out, "\\u%04X", next);
      ++i;
    } else {
      out += json[i];
    }
  }
  return out;
}

std::string VisibleLines(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    std::size_t lineEnd = end;
    // A CR belongs to the line end only before a newline; a last line ending in CR shows it as \r.
    if (lineEnd > 0 && end < text.size() && text[lineEnd - 1] == '\r') --lineEnd;
    out += VisibleText(text.substr(0, lineEnd));
    out.append(text.substr(lineEnd, end - lineEnd + (end < text.size() ? 1 : 0)));
    text.remove_prefix(std::min(text.size(), end + 1));
  }
  return out;
}

void PrintWarning(std::string_view program, std::string_view text) {
  std::cerr << program << ": " << VisibleLines(text) << '\n';
}

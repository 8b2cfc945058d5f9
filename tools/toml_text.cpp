// toml_text.cpp: the TOML parser's workarounds: a lexer in front of it that finds deep keys and
// the characters it misjudges, and a parse that never hands it one of those.
#include "tools/toml_text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The code point of the UTF-8 sequence at text[at] (its length in bytes in `length`), or -1 where
// the bytes there are no valid sequence (the parser reports those itself).
long CodePointAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || at + length > text.size()) return -1;
  long code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are no valid sequence either.
  const long least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return -1;
  return code;
}

// The TOML parser's test for whitespace beyond ASCII has no answer for three blocks of code
// points (among them letters such as U+00E9): its lookup falls through to a branch marked
// unreachable, which is undefined behaviour. It asks that question of characters outside strings,
// in a bare word it scans, after a backslash in a multi-line string and after a line-ending
// backslash. For every other character beyond ASCII that is no whitespace it answers "no", and it
// treats all those alike.
bool ParserMisjudges(long code) {
  return (code >= 0xA1 && code <= 0x499) || (code >= 0x2C5E && code <= 0x3057 && code != 0x3000) ||
         (code >= 0xFB26 && code <= 0xFEFE);
}

// The characters beyond ASCII that the parser takes for horizontal whitespace.
bool ParserTakesForWhitespace(long code) {
  return code == 0xA0 || code == 0x1680 || code == 0x180E || (code >= 0x2000 && code <= 0x200B) ||
         code == 0x202F || code == 0x205F || code == 0x2060 || code == 0x3000 || code == 0xFEFF;
}

// A character the parser judges rightly and treats like the ones it misjudges (U+4E00).
constexpr std::string_view StandIn = "\xE4\xB8\x80";

// The text with each misjudged character replaced by the stand-in, or empty when it has none.
// Lines and columns (counted in characters) stay where they were.
std::string WithStandIns(std::string_view text) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) continue;
    std::size_t length = 0;
    if (!ParserMisjudges(CodePointAt(text, i, length))) continue;
    out.append(text.substr(from, i - from)).append(StandIn);
    from = i + length;
    i = from - 1;
  }
  if (from == 0) return {};
  return out.append(text.substr(from));
}

// The character at a line and column (both from 1, columns in characters) of the text.
std::string_view CharacterAt(std::string_view text, std::size_t line, std::size_t column) {
  std::size_t i = 0;
  for (std::size_t l = 1; l < line && i < text.size(); ++i)
    if (text[i] == '\n') ++l;
  for (std::size_t c = 1; i < text.size(); ++c) {
    std::size_t length = 1;
    if (static_cast<unsigned char>(text[i]) >= 0x80 && CodePointAt(text, i, length) < 0) length = 1;
    if (c == column) return text.substr(i, length);
    i += length;
  }
  return {};
}

// Dots are counted outside strings and comments; a key never spans lines, so a line's count
// bounds it. Also collected: the offsets of misjudged characters that follow a line-ending
// backslash in a multi-line string, where they are legal text that the parser tests for
// whitespace; handed on as \u escapes they give the same string.
struct ManifestTextCheck {
  int DeepKeyLine = 0;  // the first line with a key of too many parts, or 0
  std::vector<std::size_t> EscapeAt;
};

ManifestTextCheck CheckManifestText(std::string_view text) {
  ManifestTextCheck check;
  int line = 1;
  int dots = 0;
  enum { Plain, Basic, Literal, MultiBasic, MultiLiteral, Comment } state = Plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The quote characters from `at` on, counted up to 5 (the most that can close a string).
    const auto quotes = [&](std::size_t at) {
      std::size_t n = 0;
      while (n < 5 && at + n < text.size() && text[at + n] == c) ++n;
      return n;
    };
    const bool triple = quotes(i) >= 3;
    if (c == '\n') {
      ++line;
      dots = 0;
      if (state == Comment || state == Basic || state == Literal) state = Plain;
      continue;
    }
    switch (state) {
      case Plain:
        if (c == '#') state = Comment;
        else if (c == '"') { state = triple ? MultiBasic : Basic; if (triple) i += 2; }
        else if (c == '\'') { state = triple ? MultiLiteral : Literal; if (triple) i += 2; }
        else if (c == '.' && ++dots >= MaxKeyParts && check.DeepKeyLine == 0) check.DeepKeyLine = line;
        break;
      case Basic:
        if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') ++i;
        else if (c == '"') state = Plain;
        break;
      case MultiBasic:
        if (c == '\\') {
          std::size_t next = i + 1;
          while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) ++next;
          if (next < text.size() && (text[next] == '\n' || text[next] == '\r')) {
            // A line-ending backslash: the parser skips the line breaks and whitespace after it
            // (its own idea of whitespace, which reaches beyond ASCII).
            std::size_t length = 1;
            for (; next < text.size(); next += length) {
              length = 1;
              if (text[next] == '\n') ++line;
              else if (std::string_view(" \t\r").find(text[next]) == std::string_view::npos &&
                       !ParserTakesForWhitespace(CodePointAt(text, next, length)))
                break;
            }
            if (next < text.size() && ParserMisjudges(CodePointAt(text, next, length)))
              check.EscapeAt.push_back(next);
            i = next - 1;
          } else if (next == i + 1) {
            ++i;
          }
        } else if (c == '"' && triple) {
          state = Plain;
          i += quotes(i) - 1;  // up to two more quotes belong to the string
        }
        break;
      case Literal:
        if (c == '\'') state = Plain;
        break;
      case MultiLiteral:
        if (c == '\'' && triple) { state = Plain; i += quotes(i) - 1; }
        break;
      case Comment:
        break;
    }
  }
  return check;
}

// The text with each character at `at` (ascending offsets, each a valid UTF-8 sequence) written
// as its \u escape.
std::string WithEscapes(std::string_view text, const std::vector<std::size_t>& at) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t offset : at) {
    std::size_t length = 0;
    const long code = CodePointAt(text, offset, length);
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%04lX", code);
    out.append(text.substr(from, offset - from)).append(escape);
    from = offset + length;
  }
  return out.append(text.substr(from));
}

// Parses a manifest text without handing the parser a character it misjudges. A text holding
// such characters is first parsed with stand-ins, which takes the parser down the same path:
// a syntax error is reported from there (naming the text's own character); a text that parses is
// valid TOML, in which the parser tests only characters after line-ending backslashes, and those
// go to it as escapes.
toml::table ParseChecked(std::string_view text, const ManifestTextCheck& check) {
  if (const std::string probe = WithStandIns(text); !probe.empty()) {
    try {
      (void)toml::parse(probe);
    } catch (const toml::parse_error& error) {
      std::string description(error.description());
      const toml::source_position at = error.source().begin;
      const std::string_view own = CharacterAt(text, at.line, at.column);
      if (!own.empty() && own != StandIn && CharacterAt(probe, at.line, at.column) == StandIn)
        for (std::size_t k = description.find(StandIn); k != std::string::npos;
             k = description.find(StandIn, k + own.size()))
          description.replace(k, StandIn.size(), own);
      throw toml::parse_error(description.c_str(), error.source());
    }
  }
  return check.EscapeAt.empty() ? toml::parse(text) : toml::parse(WithEscapes(text, check.EscapeAt));
}

}  // namespace

int DeepKeyLine(std::string_view text) { return CheckManifestText(text).DeepKeyLine; }

toml::table ParseTomlText(std::string_view text) { return ParseChecked(text, CheckManifestText(text)); }

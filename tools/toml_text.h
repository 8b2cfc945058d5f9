// toml_text.h: TOML texts read with toml++, the one place that knows that parser's faults.
//
// Written for toml++ 3.3.0 (Debian 12's libtomlplusplus-dev); the build refuses another version,
// since the workarounds here name that version's faults. Every file that uses toml++ includes it
// through this header, so that all of them see the parser built the same way.
#pragma once

// The parser checks assumptions about its own state with assert() in debug builds and, in
// optimised clang builds, tells the compiler to rely on them; some malformed texts break them (a
// table header "[." reaches its key reader on the dot). Outside text must neither abort kvx nor
// reach undefined behaviour, so both are compiled out: the parser's own error paths then report
// such a text as the syntax error it is.
#include <toml++/impl/preprocessor.h>
#undef TOML_ASSUME
#define TOML_ASSUME(...) static_assert(true)
#undef TOML_ASSERT
#define TOML_ASSERT(...) static_assert(true)
#include <toml++/toml.h>

#include <string_view>

// The parser follows each part of a dotted key or table name with a nested call, so that a key
// of tens of thousands of parts overflows the stack. No manifest needs more than a few parts.
inline constexpr int MaxKeyParts = 64;

// The line of the first key or table name with MaxKeyParts or more dotted parts, or 0.
int DeepKeyLine(std::string_view text);

// The text parsed as TOML; throws toml::parse_error naming the line and the fault. Characters
// the parser misjudges never reach it: a text holding them is first parsed with stand-ins, so a
// syntax error is reported from there (naming the text's own character), and where a valid text
// has them after a line-ending backslash they go to the parser as escapes.
toml::table ParseTomlText(std::string_view text);

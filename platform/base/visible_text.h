// visible_text.h: texts from packs and songs made safe to print on a terminal.
//
// A pack's title or a song's comment may hold control characters: an escape sequence could
// retitle or clear the terminal, or hide the lines that follow. Everything kvx prints from a
// file passes through VisibleText, which keeps printable UTF-8 as it is and shows every control
// character (C0, DEL, C1) and every byte that is not valid UTF-8 as an escape: \t, \n and \r by
// name, other bytes as \xNN, C1 characters as \u0080..\u009F.
#pragma once

#include <string>
#include <string_view>

std::string VisibleText(std::string_view text);

// The same for a message of several lines: line ends ("\n", "\r\n") are kept, every other
// control character is escaped.
std::string VisibleLines(std::string_view text);

// JSON text (what nlohmann::json::dump writes, which escapes C0 inside strings but neither DEL
// nor C1) with DEL and the C1 characters escaped as \u007F..\u009F too; still the same JSON.
std::string JsonWithVisibleControls(std::string json);

// Writes "PROGRAM: TEXT" and a line end to standard error, TEXT through VisibleLines.
void PrintWarning(std::string_view program, std::string_view text);

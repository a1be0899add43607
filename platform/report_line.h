#pragma once

// A line for the person who started the game, about something that has gone
// wrong without an error box (the box writes its own line): on the program's
// standard error, after "quoltvirn: ". Texts are UTF-8, without the newline.
namespace plat {

void ReportLine(const char* text);

}  // namespace plat

#pragma once

// The ending's ranking: the built-in table with the high score put in place
// of the first entry it reaches, drawn under its heading.
void DrawRanking();

#pragma once

// The panel and the ranking write a number into NumberText with
// oxSystem::FormatNumber and then draw it one character at a time, each
// character less '0' picking its digit cell.

// Big digits, ImgSuji09_2's 20 x 25 cells.
void DrawBigDigits(int count, int x, int step, int y);
// Small digits, ImgMymy's 7 x 10 cells.
void DrawSmallDigits(int count, int x, int step, int y);

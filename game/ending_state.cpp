/*
 * Defines the ranking scores, the number text, both curver pools and the turn marker.
 */
#include "game/ending_state.h"

int RankingScores[RankingCount];
char NumberText[NumberTextSize];
EndingCurverRecord EndingCurverPoolA[EndingCurverCount];
EndingCurverRecord EndingCurverPoolB[EndingCurverCount];
CurverMarkerRecord CurverTurnMarker;

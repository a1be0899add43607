/*
 * Stage 3's boss attack runs over counter values 1 to 4900. Up to 1900 several rows overlap. At n
 * = 1200 the rows 950-1200, 1000-1200, 1050-1200 and 1200-1250 are all open. That frame runs
 * Line3Z, AB, AC, AD, A and AA, then the fourteen spawners of the longest row: twenty calls in one
 * frame. Quiet spells fall at 81-99, 1501-1509 and 1901-1919. From 1920 on, fifteen fan rows
 * follow one another, each open for 181 values, with a gap of 19 values before the next.
 */
#include "game/stages/attack_script.h"

#include "projectiles/families/aimed_fans/aimed_fans.h"
#include "projectiles/families/aimed_lines/aimed_lines.h"
#include "projectiles/families/curving_chains/curving_chains.h"
#include "projectiles/families/curving_streams/curving_streams.h"
#include "projectiles/families/timed_spreads/timed_spreads.h"
#include "projectiles/shared/boss_state.h"

// Stage 3's boss: nothing before 30, then one pattern after another. No
// spawner is named by two windows that share a value of the counter.
const AttackWindow Boss3AttackWindows[36] = {
    {30, 60, {SpawnAimedFan3V, SpawnAimedFan3W}},
    {60, 80, {SpawnTimedSpread3B, SpawnTimedSpread3C, SpawnTimedSpread3D}},
    {100, 200, {SpawnAimedLine3Z, SpawnAimedLine3AB}},
    {160, 200, {SpawnAimedLine3A, SpawnAimedLine3AA}},
    {200, 300, {SpawnTimedSpread3I, SpawnTimedSpread3J}},
    {250, 280, {SpawnAimedLine3S, SpawnAimedLine3T, SpawnAimedLine3U, SpawnAimedLine3V, SpawnAimedLine3W, SpawnAimedLine3X, SpawnAimedLine3G, SpawnAimedLine3H, SpawnAimedLine3I, SpawnAimedLine3J, SpawnAimedLine3K, SpawnAimedLine3M}},
    {300, 500, {SpawnAimedLine3AC, SpawnAimedLine3AD}},
    {380, 500, {SpawnAimedLine3A, SpawnAimedLine3AA}},
    {450, 500, {SpawnTimedSpread3B, SpawnTimedSpread3C, SpawnTimedSpread3D}},
    {510, 540, {SpawnAimedLine3S, SpawnAimedLine3T, SpawnAimedLine3U, SpawnAimedLine3V, SpawnAimedLine3W, SpawnAimedLine3X, SpawnAimedLine3G, SpawnAimedLine3H, SpawnAimedLine3I, SpawnAimedLine3J, SpawnAimedLine3K, SpawnAimedLine3M}},
    {400, 500, {SpawnTimedSpread3G, SpawnTimedSpread3H}},
    {500, 550, {SpawnAimedFan3V, SpawnAimedFan3W}},
    {550, 800, {SpawnTimedSpread3G, SpawnTimedSpread3H}},
    {600, 750, {SpawnCurvingChain3A, SpawnCurvingChain3B}},
    {800, 950, {SpawnTimedSpread3A}},
    {950, 1200, {SpawnAimedLine3Z, SpawnAimedLine3AB}},
    {1000, 1200, {SpawnAimedLine3AC, SpawnAimedLine3AD}},
    {1050, 1200, {SpawnAimedLine3A, SpawnAimedLine3AA}},
    {1200, 1250, {SpawnAimedLine3S, SpawnAimedLine3T, SpawnAimedLine3U, SpawnAimedLine3V, SpawnAimedLine3W, SpawnAimedLine3X, SpawnAimedLine3Y, SpawnAimedLine3G, SpawnAimedLine3H, SpawnAimedLine3I, SpawnAimedLine3J, SpawnAimedLine3K, SpawnAimedLine3M, SpawnAimedLine3N}},
    {1250, 1500, {SpawnCurvingChain3A, SpawnCurvingChain3B, SpawnCurvingChain3C, SpawnCurvingChain3D}},
    {1510, 1900, {SpawnCurvingStream3A, SpawnCurvingStream3B, SpawnCurvingStream3C, SpawnCurvingStream3D, SpawnCurvingStream3E, SpawnCurvingStream3F}},
    {1920, 2100, {SpawnAimedFan3J}},
    {2120, 2300, {SpawnAimedFan3M}},
    {2320, 2500, {SpawnAimedFan3P}},
    {2520, 2700, {SpawnAimedFan3S}},
    {2720, 2900, {SpawnAimedFan3A}},
    {2920, 3100, {SpawnAimedFan3D}},
    {3120, 3300, {SpawnAimedFan3G}},
    {3320, 3500, {SpawnAimedFan3K, SpawnAimedFan3L}},
    {3520, 3700, {SpawnAimedFan3N, SpawnAimedFan3O}},
    {3720, 3900, {SpawnAimedFan3Q, SpawnAimedFan3R}},
    {3920, 4100, {SpawnAimedFan3T, SpawnAimedFan3U}},
    {4120, 4300, {SpawnAimedFan3B, SpawnAimedFan3C}},
    {4320, 4500, {SpawnAimedFan3E, SpawnAimedFan3F}},
    {4520, 4700, {SpawnAimedFan3H, SpawnAimedFan3I}},
    {4720, 4900, {SpawnAimedFan3N, SpawnAimedFan3O}},
};

// Steps Boss3AttackCounter through the 36 rows. Row 4720-4900 ends on the wrap of 4900, so it
// fires on that frame. After the reset the counter passes values 1 to 29 with no row open before
// the first volley at 30.
ATTACK_SCRIPT(Boss3, Boss3AttackCounter, Boss3AttackWindows, Boss3AttackWrap)

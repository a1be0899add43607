#include "game/stages/attack_script.h"

#include "projectiles/families/aimed_fans/aimed_fans.h"
#include "projectiles/families/aimed_lines/aimed_lines.h"
#include "projectiles/families/drop_groups/drop_groups.h"
#include "projectiles/families/rotating_streams/rotating_streams.h"
#include "projectiles/families/timed_spreads/timed_spreads.h"
#include "projectiles/shared/boss_state.h"

// Stage 1's boss. No spawner is named by two windows that share a value of
// the counter.
const AttackWindow Boss1AttackWindows[21] = {
    {1, 200, {SpawnAimedFan1D}},
    {600, 900, {SpawnAimedFan1D}},
    {1400, 1900, {SpawnAimedFan1D}},
    {2300, 2800, {SpawnAimedLine1B, SpawnAimedLine1J}},
    {3300, 3600, {SpawnAimedLine1B, SpawnAimedLine1J}},
    {3600, 4250, {SpawnAimedLine1C, SpawnAimedLine1D, SpawnAimedLine1E, SpawnAimedLine1F, SpawnAimedLine1G, SpawnAimedLine1H}},
    {1, 3000, {SpawnRotatingStream1I, SpawnRotatingStream1J}},
    {1400, 4300, {SpawnRotatingStream1G, SpawnRotatingStream1H}},
    {2000, 4300, {SpawnRotatingStream1K, SpawnRotatingStream1L}},
    {100, 170, {SpawnAimedLine1B, SpawnAimedLine1J}},
    {170, 200, {SpawnAimedLine1C, SpawnAimedLine1D, SpawnAimedLine1E, SpawnAimedLine1F, SpawnAimedLine1G, SpawnAimedLine1H}},
    {200, 300, {SpawnAimedFan1C}},
    {250, 460, {SpawnAimedFan1A}},
    {400, 580, {SpawnAimedFan1B}},
    {500, 600, {SpawnTimedSpread1C, SpawnTimedSpread1B}},
    {600, 800, {SpawnTimedSpread1D, SpawnTimedSpread1E}},
    {600, 720, {SpawnAimedLine1B, SpawnAimedLine1J}},
    {720, 760, {SpawnAimedLine1C, SpawnAimedLine1D, SpawnAimedLine1E, SpawnAimedLine1F, SpawnAimedLine1G, SpawnAimedLine1H}},
    {800, 900, {SpawnDropGroup1A, SpawnDropGroup1B, SpawnTimedSpread1C, SpawnTimedSpread1B}},
    {900, 1100, {SpawnTimedSpread1A}},
    {1100, 1400, {SpawnAimedLine1C, SpawnAimedLine1D, SpawnAimedLine1E, SpawnAimedLine1F, SpawnAimedLine1G, SpawnAimedLine1H}},
};

// Runs these 21 rows on Boss1AttackCounter. The wrap of 4300 is the last value of the two long
// stream rows, so they still fire on 4300, and the next step starts the cycle again at 1.
ATTACK_SCRIPT(Boss1, Boss1AttackCounter, Boss1AttackWindows, Boss1AttackWrap)

/*
 * Stage 2's boss attack runs over counter values 1 to 2300, and its rows are not kept in time
 * order. At n = 700 four rows are open, and that frame runs Spread2K, 2L, 2O, 2P, Chain2A, 2B,
 * then 2K and 2L again. No row is open from 31 to 199. There are also short gaps between the fan
 * rows: 1301-1319, 1501-1519, 1801-1819 and 2001-2019.
 */
#include "game/stages/attack_script.h"

#include "projectiles/families/aimed_fans/aimed_fans.h"
#include "projectiles/families/aimed_lines/aimed_lines.h"
#include "projectiles/families/aimed_rings/aimed_rings.h"
#include "projectiles/families/curving_chains/curving_chains.h"
#include "projectiles/families/drop_groups/drop_groups.h"
#include "projectiles/families/timed_spreads/timed_spreads.h"
#include "projectiles/shared/boss_state.h"

// Stage 2's boss. The first two rows meet at 250 and the 500-700 and 700-1000
// rows at 700, so those spawners run twice on that frame; the nine volleys of
// the last row open every cycle.
const AttackWindow Boss2AttackWindows[19] = {
    {200, 250, {SpawnTimedSpread2M, SpawnTimedSpread2N, SpawnTimedSpread2K, SpawnTimedSpread2L}},
    {250, 400, {SpawnTimedSpread2M, SpawnTimedSpread2N, SpawnTimedSpread2K, SpawnTimedSpread2L}},
    {300, 500, {SpawnCurvingChain2A, SpawnCurvingChain2B}},
    {350, 380, {SpawnAimedLine2D, SpawnAimedLine2E, SpawnAimedLine2F, SpawnAimedLine2G, SpawnAimedLine2H, SpawnAimedLine2I, SpawnAimedLine2J, SpawnAimedLine2K, SpawnAimedLine2L, SpawnAimedLine2A, SpawnAimedLine2B, SpawnAimedLine2C}},
    {400, 500, {SpawnAimedRing2B, SpawnAimedRing2C}},
    {450, 500, {SpawnTimedSpread2H}},
    {500, 700, {SpawnTimedSpread2K, SpawnTimedSpread2L}},
    {480, 580, {SpawnTimedSpread2J, SpawnTimedSpread2I}},
    {580, 700, {SpawnTimedSpread2O, SpawnTimedSpread2P}},
    {800, 900, {SpawnAimedLine2D, SpawnAimedLine2E, SpawnAimedLine2F, SpawnAimedLine2G, SpawnAimedLine2H, SpawnAimedLine2I, SpawnAimedLine2J, SpawnAimedLine2K, SpawnAimedLine2L, SpawnAimedLine2A, SpawnAimedLine2B, SpawnAimedLine2C}},
    {700, 900, {SpawnCurvingChain2A, SpawnCurvingChain2B}},
    {700, 1000, {SpawnTimedSpread2K, SpawnTimedSpread2L}},
    {750, 1100, {SpawnTimedSpread2M, SpawnTimedSpread2N}},
    {1050, 1300, {SpawnTimedSpread2O, SpawnTimedSpread2P}},
    {1320, 1500, {SpawnAimedFan2D, SpawnAimedFan2E}},
    {1520, 1800, {SpawnAimedFan2F, SpawnAimedFan2G}},
    {1820, 2000, {SpawnAimedFan2A}},
    {2020, 2300, {SpawnAimedFan2B, SpawnAimedFan2C}},
    {1, 30, {SpawnDropGroup2H, SpawnDropGroup2I, SpawnDropGroup2J, SpawnDropGroup2K, SpawnDropGroup2L, SpawnDropGroup2M, SpawnDropGroup2N, SpawnDropGroup2O, SpawnDropGroup2P}},
};

// Steps Boss2AttackCounter through the 19 rows. The last fan row ends on the wrap of 2300, so it
// still fires then, and the drop groups of row 1-30 follow from the next frame.
ATTACK_SCRIPT(Boss2, Boss2AttackCounter, Boss2AttackWindows, Boss2AttackWrap)

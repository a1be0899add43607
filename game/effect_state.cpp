/*
 * Defines the storage for five spark pools of 6000 records each and ten debris pools of 2340
 * records each, all declared in effect_state.h.
 */
#include "game/effect_state.h"

FragmentRecord Boss1SparkPool[SparkCount];
FragmentRecord Boss2SparkPool[SparkCount];
FragmentRecord Boss3SparkPool[SparkCount];
FragmentRecord SpareBoss1SparkPool[SparkCount];
FragmentRecord SpareBoss2SparkPool[SparkCount];

FragmentRecord Stage1DebrisPoolA[DebrisCount];
FragmentRecord Stage1DebrisPoolB[DebrisCount];
FragmentRecord Stage2DebrisPoolA[DebrisCount];
FragmentRecord Stage2DebrisPoolB[DebrisCount];
FragmentRecord Stage3DebrisPoolA[DebrisCount];
FragmentRecord Stage3DebrisPoolB[DebrisCount];
FragmentRecord SpareBoss1DebrisPoolA[DebrisCount];
FragmentRecord SpareBoss1DebrisPoolB[DebrisCount];
FragmentRecord SpareBoss2DebrisPoolA[DebrisCount];
FragmentRecord SpareBoss2DebrisPoolB[DebrisCount];

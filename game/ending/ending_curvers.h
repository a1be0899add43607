#pragma once

// The ending's two curver pools, moved during the victory lap. Nothing in the
// game activates a curver, so these scan their 30 records and change nothing.
void MoveEndingCurversA();
void MoveEndingCurversB();

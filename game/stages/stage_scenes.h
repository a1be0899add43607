#pragma once

// The three stage scenes. One call is one whole frame: the pause gate, the
// clock, every object of the stage in its fixed order, the present, then the
// ship's movement, the bombs and the collision pass. The order decides what
// is drawn over what and which objects see this frame's ship or the last.
void UpdateStage1Scene();  // scene 2
void UpdateStage2Scene();  // scene 3
void UpdateStage3Scene();  // scene 6

// The last call of every unpaused frame of stages 1 and 2: back to the title
// once wait slot 1 is over. Only Escape arms that slot, and it shuts the
// program down first.
void CheckStageExit();

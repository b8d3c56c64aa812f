#pragma once

// Ticks of the game that have run; set to 0 at start-up and advanced by the
// game hub once per unpaused tick. Synchronised effects read it so that they
// show the same phase whenever they started.
extern int g_FrameCounter;

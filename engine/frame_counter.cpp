/*
 * Defines the one tick count that synchronised effects share.
 */
#include "engine/frame_counter.h"

int g_FrameCounter = 0;

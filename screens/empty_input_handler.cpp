/*
 * Empty bodies, so an event sent here changes no state.
 */
#include "screens/empty_input_handler.h"

void EmptyInputHandler(unsigned, int, int) {}

void EmptyInputHandler(unsigned, unsigned, unsigned) {}

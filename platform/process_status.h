#pragma once

namespace platform {

// true when no process with this id exists any more. A process of another
// user counts as running; so does this very process.
bool IsProcessGone(long pid);

long CurrentProcessId();

}  // namespace platform

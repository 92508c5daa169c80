#pragma once
#include <string>
#include <sys/types.h>

namespace pairlet {

// How a thread that sounds go through was raised above the programs beside
// it, so a busy machine does not keep it waiting for a CPU.
enum class Raised {
    Realtime,  // real-time round robin, below the sound server's own threads
    Nice,      // a better nice level
    No,        // as it was: nothing on this machine grants more
};

// The calling thread's id, as raiseThread takes it.
pid_t currentThread();

// Raises a thread of this process the way desktop sound clients do:
// real-time round robin where the process may set it itself (RLIMIT_RTPRIO,
// or root), else through RealtimeKit on the system bus where it runs
// (libdbus is loaded when first needed), else a better nice level
// (RLIMIT_NICE, or RealtimeKit again). Real time through RealtimeKit also
// sets RLIMIT_RTTIME, as it asks: a raised thread that runs that long
// without sleeping ends the program rather than freeze the machine.
// Children do not inherit it. Blocks for a few D-Bus round trips: call it
// off any path that is timed.
Raised raiseThread(pid_t thread);

const char* describe(Raised raised);

}  // namespace pairlet

// How a program of ours ends once everything of its own has ended and been saved.
#pragma once

namespace mukur3 {

// Ends the process with `status`, skipping the libraries' exit handlers: Qt 6.4's sound system takes
// down its PulseAudio connection among them without taking its own lock, racing PulseAudio's
// thread, which now and then aborts the process. Output is flushed, and a sanitized build checks
// for leaks first, as the exit would have.
[[noreturn]] void endProcess(int status);

}  // namespace mukur3

#pragma once
// Start-up probe for the benchmark builds: when the first top-level window
// has been shown, it writes "<ms since process start> <rss kB>" to the file
// named by KV_STARTUP_REPORT and ends the program with exit code 0.
//
// Time base: if KV_STARTUP_T0_US holds CLOCK_REALTIME in microseconds, taken
// by the benchmark in the forked child just before exec, that is the start;
// otherwise the kernel's start time of this process (/proc/self/stat, which
// only has 10 ms ticks) against CLOCK_BOOTTIME.

namespace startupProbe {

// Call once, after the QApplication exists.
void install();

}  // namespace startupProbe

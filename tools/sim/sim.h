// The command interpreter of mukur3-sim: the real engine on the headless host, driven line by line.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/engine.h"
#include "engine/headless_host.h"
#include "engine/input_controller.h"

namespace mukur3 {

class Sim {
  public:
    Sim();
    // Runs one command line; queries write one line of JSON. False when the line was an error.
    bool run(const std::string& line, std::ostream& out);
    // Runs every line of a script; the exit status: 1 if any line was an error.
    int runAll(std::istream& in, std::ostream& out);
    // The number of a deal no one asked a number for: the clock's, or with winnable deals asked
    // for, the first from there that the solver proves.
    std::uint32_t newDeal();

    Settings settings;
    HeadlessHost host;
    Engine engine;
    InputController controller{engine, host};
};

}  // namespace mukur3

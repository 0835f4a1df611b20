/*
 * Runs a Sim over every line of standard input, answers on standard output, and exits with
 * runAll's status.
 */
#include <iostream>

#include "sim.h"

int main() {
    mukur3::Sim sim;
    return sim.runAll(std::cin, std::cout);
}

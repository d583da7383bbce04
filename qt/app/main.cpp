/*
 * Starts the program with no seams, so runProgram loads its built-in main document.
 */
#include "qt/app/program.hpp"

int main(int argc, char** argv) { return tarven::qt::runProgram(argc, argv, nullptr); }

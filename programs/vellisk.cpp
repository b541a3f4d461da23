// Vellisk: checks a BASIC program for the cassette-tape machine line by line.
#include "checker/vellisk_main.h"

int main(int argc, char** argv) { return velliskMain(argc, argv); }

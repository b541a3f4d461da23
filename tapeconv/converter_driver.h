// Tambrel: converts a raw tape image into a Quelt container in a dialogue.
#pragma once
#include <string>

// The whole program; returns the exit status (-1 for the refused command lines).
int tambrelMain(int argc, char** argv);

// The input's name with the extension of its file name replaced by ".quelt".
std::string outputNameFor(const std::string& inputName);

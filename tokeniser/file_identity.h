// File checks shared by both conversions.
#pragma once
#include <cstdio>
#include <string>

// True when the path names the very file that is open as input (also through
// another name or link), so that opening it for writing would destroy the input.
bool isSameFile(std::FILE* input, const std::string& path);

bool isDirectory(std::FILE* file);

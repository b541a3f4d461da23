// Whether two names are one file, so that no program opens its input for writing.
#pragma once
#include <cstdio>
#include <string>

// Equal names, or two names (links, other paths) of one existing file.
bool isSameFile(const std::string& a, const std::string& b);

// As isSameFile, and also where a name, once its links are followed, leads to where the
// other does although no file is there yet.
bool namesOneFile(const std::string& a, const std::string& b);

bool isDirectory(std::FILE* file);

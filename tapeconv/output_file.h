// Where an output name leads: the file behind its links.
#pragma once
#include <string>

// The name once every link of the last component is followed.
std::string followLinks(const std::string& name);
// Two names of one file, also where a link names a file not yet there.
bool namesOneFile(const std::string& a, const std::string& b);

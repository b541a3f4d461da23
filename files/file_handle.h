// A C stream that closes itself.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

inline FileHandle openFile(const std::string& name, const char* mode)
{
    return FileHandle(std::fopen(name.c_str(), mode), &std::fclose);
}

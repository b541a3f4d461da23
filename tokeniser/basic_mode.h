// The two BASIC modes whose programs the tokeniser writes and lists.
#pragma once

enum class BasicMode { mode5, mode6 };

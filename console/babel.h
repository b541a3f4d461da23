// Character-code conversion kit: Shift_JIS (code page 932), UTF-8 and wide text.
// Wide strings hold one code point per wchar_t (UTF-32 here).
#pragma once
#include <string>

// One-time set-up of the conversion tables; every conversion works without it too.
// Each throws std::bad_alloc when the memory for a conversion runs out.
void babelInitialise();

// Bytes that cannot be decoded become U+FFFD and the conversion goes on.
std::wstring sjisToWide(const std::string& bytes);
std::wstring utf8ToWide(const std::string& bytes);

// Characters that cannot be encoded become '?' and the conversion goes on.
std::string wideToSjis(const std::wstring& text);
std::string wideToUtf8(const std::wstring& text);

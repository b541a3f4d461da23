#include "contents/contents.h"

// Until the content grammars exist every text passes.
bool checkStringContents(const std::wstring&, ParserStatus&, const Rule&) { return true; }

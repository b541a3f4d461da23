#include "grammar/grammar.h"

void defineLineRules(Grammar&) {}

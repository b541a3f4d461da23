#include "grammar/grammar.h"

void defineNames(Grammar&) {}

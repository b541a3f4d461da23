#include "grammar/grammar.h"

void defineCharacterClasses(Grammar&) {}

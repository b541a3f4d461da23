#include "grammar/grammar.h"

// No rule of this group is defined yet: each matches nothing.
void defineExpressions(Grammar&) {}

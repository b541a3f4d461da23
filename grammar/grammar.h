// The whole line grammar: every rule of the line, built afresh for each line and bound to
// the run state of the check. Definitions are split by rule group over several files.
#pragma once
#include "grammar/assignment_rules.h"
#include "grammar/character_rules.h"
#include "grammar/data_io_rules.h"
#include "grammar/expression_rules.h"
#include "grammar/function_rules.h"
#include "grammar/jump_rules.h"
#include "grammar/line_rules.h"
#include "grammar/name_rules.h"
#include "grammar/program_rules.h"
#include "grammar/rules.h"
#include "grammar/screen_rules.h"

struct Grammar : CharacterRules, NameRules, ExpressionRules, FunctionRules, LineRules, AssignmentRules,
                 JumpRules, DataIoRules, ScreenRules, ProgramRules {
    explicit Grammar(ParserStatus& s) : status(s) {}
    // Rules refer to each other by address: a grammar is never copied or moved.
    Grammar(const Grammar&) = delete;
    Grammar& operator=(const Grammar&) = delete;

    ParserStatus& status;
    // Operands the parse of this line may still try (see OperandBudgetParser).
    long operandsLeft = 100000;
};

// One definition function per rule group, run in this order by buildGrammar.
void defineCharacterClasses(Grammar& g);
void defineNames(Grammar& g);
void defineExpressions(Grammar& g);
void defineFunctions(Grammar& g);
void defineAssignments(Grammar& g);
void defineJumps(Grammar& g);
void defineDataIo(Grammar& g);
void defineScreen(Grammar& g);
void defineProgram(Grammar& g);
void defineLineRules(Grammar& g);

void buildGrammar(Grammar& g);

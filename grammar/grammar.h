// The whole line grammar: every rule of the line, built once for a check and bound to its run
// state. Definitions are split by rule group over several files.
#pragma once
#include "contents/contents.h"
#include "grammar/assignment_rules.h"
#include "grammar/character_rules.h"
#include "grammar/data_io_rules.h"
#include "grammar/expression_rules.h"
#include "grammar/function_rules.h"
#include "grammar/jump_rules.h"
#include "grammar/line_rules.h"
#include "grammar/name_rules.h"
#include "grammar/program_rules.h"
#include "rule_model/rules.h"
#include "grammar/screen_rules.h"

struct Grammar : CharacterRules, NameRules, ExpressionRules, FunctionRules, LineRules, AssignmentRules,
                 JumpRules, DataIoRules, ScreenRules, ProgramRules {
    explicit Grammar(ParserStatus& s) : status(s), contents(s, num_expr) {}
    // Rules refer to each other by address: a grammar is never copied or moved.
    Grammar(const Grammar&) = delete;
    Grammar& operator=(const Grammar&) = delete;

    ParserStatus& status;
    // The music and speech grammars of the same check, over this grammar's numeric expression.
    ContentGrammars contents;
    // Operands the parse of this line may still try (see OperandBudgetParser).
    long operandsLeft = 100000;
    // How deep the parse of this line is nested (see NestingParser).
    int nesting = 0;
};

// Checks a string body or DATA item with the content grammars of the check.
struct ContentCheckAction {
    const ContentGrammars* grammars;

    template <typename Context>
    void operator()(const std::wstring& text, Context&, bool&) const { checkStringContents(text, *grammars); }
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

// The ordered choices that are tried by their first character: the alternatives in order,
// each with the keywords it begins with.
std::vector<KeywordChoiceParser::Alternative> statementAlternatives(Grammar& g);
std::vector<KeywordChoiceParser::Alternative> numericFunctionAlternatives(Grammar& g);
std::vector<KeywordChoiceParser::Alternative> stringFunctionAlternatives(Grammar& g);

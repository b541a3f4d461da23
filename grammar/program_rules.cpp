#include "grammar/grammar.h"

// The line numbers of these statements are plain numbers: none of them is a jump target, so a
// line that does not exist is no fault here.

namespace {

// DELETE, LIST, LLIST: the keyword and a required range.
void defineRangeCommand(Grammar& g, Rule& rule, const wchar_t* keyword)
{
    rule = qi::lit(keyword) >> g.line_range;
}

// LIST L, LLIST L.
void defineLabelList(Grammar& g, Rule& rule, const wchar_t* keyword)
{
    rule = qi::lit(keyword) >> qi::lit(L'l') >> -(qi::lit(L',') >> g.line_number);
}

// LIST V, LLIST V: the variable named is read.
void defineVariableList(Grammar& g, Rule& rule, const wchar_t* keyword, const wchar_t* context)
{
    rule = qi::lit(keyword) >> qi::lit(L'v') >>
           -(qi::lit(L',') >> g.var_text[makeRegisterVariableAction(g.status, VarUsage::Reference, false, context)]);
}

// CLOAD*, CSAVE*: a whole numeric array, written by a load and read by a save.
void defineArrayTransfer(Grammar& g, Rule& rule, const wchar_t* keyword, VarUsage usage, const wchar_t* context)
{
    rule = qi::lit(keyword) >> qi::lit(L'*') >> g.num_var[makeRegisterVariableAction(g.status, usage, true, context)];
}

// LOAD, SAVE: a file name and an optional switch letter, one letter per statement.
void defineFileWithSwitch(Grammar& g, Rule& rule, const wchar_t* keyword, wchar_t letter)
{
    rule = qi::lit(keyword) >> g.str_expr >> -(qi::lit(L',') >> qi::lit(letter));
}

void defineKeywordOperand(Rule& rule, const wchar_t* keyword, const Rule& operand)
{
    rule = qi::lit(keyword) >> operand;
}

void defineKeywordOptionalOperand(Rule& rule, const wchar_t* keyword, const Rule& operand)
{
    rule = qi::lit(keyword) >> -operand;
}

void defineEditing(Grammar& g)
{
    g.line_range = g.line_number || (qi::lit(L'-') >> -g.line_number);
    defineRangeCommand(g, g.st_delete, L"delete");
    defineRangeCommand(g, g.st_list, L"list");
    defineRangeCommand(g, g.st_llist, L"llist");
    defineLabelList(g, g.st_list_l, L"list");
    defineLabelList(g, g.st_llist_l, L"llist");
    defineVariableList(g, g.st_list_v, L"list", L"st_list_v");
    defineVariableList(g, g.st_llist_v, L"llist", L"st_llist_v");

    // A line number must follow the comma of AUTO; after the comma of RENUM it is only a sequence.
    g.st_auto = qi::lit(L"auto") >> -g.line_number >> -(qi::lit(L',') > g.line_number);
    g.st_renum = qi::lit(L"renum") >> -g.line_number >> -(qi::lit(L',') >> g.line_number);
}

void defineTape(Grammar& g)
{
    g.st_cload = qi::lit(L"cload") >> -qi::lit(L'?') >> -g.str_expr;
    defineArrayTransfer(g, g.st_cload_ast, L"cload", VarUsage::Assign, L"st_cload_ast");
    defineArrayTransfer(g, g.st_csave_ast, L"csave", VarUsage::Reference, L"st_csave_ast");
    defineKeywordOperand(g.st_csave, L"csave", g.str_expr);
    defineKeywordOperand(g.st_merge, L"merge", g.str_expr);
    defineFileWithSwitch(g, g.st_load, L"load", L'r');
    defineFileWithSwitch(g, g.st_save, L"save", L'a');

    // Both groups are optional; an "r" right after the first comma is read as the address.
    g.st_bload = qi::lit(L"bload") >> g.str_expr >> -(qi::lit(L',') >> -g.num_expr) >>
                 -(qi::lit(L',') >> -qi::lit(L'r'));
    g.st_bsave = qi::lit(L"bsave") >> g.str_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L',') >> g.num_expr;
}

void defineDisk(Grammar& g)
{
    defineKeywordOptionalOperand(g.st_files, L"files", g.num_expr);
    defineKeywordOptionalOperand(g.st_lcopy, L"lcopy", g.num_expr);
    defineKeywordOperand(g.st_lfiles, L"lfiles", g.num_expr);
    g.st_name = qi::lit(L"name") >> g.str_expr >> qi::lit(L"as") >> g.str_expr;
    // Three values are all DSKO$ takes: once they have matched, the ")" is required.
    g.st_dsko = (qi::lit(L"dsko$") >> qi::lit(L'(') >> g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L',') >>
                 g.num_expr) > qi::lit(L')');
    defineKeywordOperand(g.st_error, L"error", g.num_expr);
}

} // namespace

void defineProgram(Grammar& g)
{
    defineEditing(g);
    defineTape(g);
    defineDisk(g);
}

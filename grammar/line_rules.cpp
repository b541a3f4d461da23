#include "grammar/grammar.h"

std::vector<KeywordChoiceParser::Alternative> statementAlternatives(Grammar& g)
{
    // Descending keyword order, so that a keyword that begins a longer one is tried after it;
    // a statement that matched is never given up. The assignments, having no keyword, come last.
    // GOTO's letters may stand apart ("go to"): it still begins with its "g".
    return {{&g.st_width, L"width"}, {&g.st_wait, L"wait"}, {&g.st_tron, L"tron"},
            {&g.st_troff, L"troff"}, {&g.st_talk, L"talk"}, {&g.st_stop, L"stop"},
            {&g.st_sound, L"sound"}, {&g.st_screen, L"screen"}, {&g.st_save, L"save"},
            {&g.st_run, L"run"}, {&g.st_rset, L"rset"}, {&g.st_roll, L"roll"},
            {&g.st_resume, L"resume"}, {&g.st_restore, L"restore"}, {&g.st_renum, L"renum"},
            {&g.remark, L"\'"}, {&g.st_rem, L"rem"}, {&g.st_read, L"read"}, {&g.st_put_at, L"put"},
            {&g.st_put, L"put"}, {&g.st_pset, L"pset"}, {&g.st_print_sharp, L"print"},
            {&g.st_print, L"print", L"?"}, {&g.st_preset, L"preset"}, {&g.st_poke, L"poke"},
            {&g.st_play, L"play"}, {&g.st_palet, L"palet"}, {&g.st_paint, L"paint"},
            {&g.st_out, L"out"}, {&g.st_open, L"open"}, {&g.st_on_goto, L"on"},
            {&g.st_on_gosub, L"on"}, {&g.st_on_error, L"on"}, {&g.st_new, L"new"},
            {&g.st_name, L"name"}, {&g.st_merge, L"merge"}, {&g.st_menu, L"menu"},
            {&g.st_lset, L"lset"}, {&g.st_lprint, L"lprint"}, {&g.st_locate, L"locate"},
            {&g.st_load, L"load"}, {&g.st_llist_v, L"llist"}, {&g.st_llist_l, L"llist"},
            {&g.st_llist, L"llist"}, {&g.st_list_v, L"list"}, {&g.st_list_l, L"list"},
            {&g.st_list, L"list"}, {&g.st_line, L"line"}, {&g.st_lfiles, L"lfiles"},
            {&g.st_let, L"let"}, {&g.st_lcopy, L"lcopy"}, {&g.st_kill, L"kill"}, {&g.st_key, L"key"},
            {&g.st_kanji, L"kanji"}, {&g.st_input_sharp, L"input"}, {&g.st_input, L"input"},
            {&g.st_if, L"if"}, {&g.st_goto, L"goto"}, {&g.st_gosub, L"gosub"},
            {&g.st_return, L"return"}, {&g.st_get_at, L"get"}, {&g.st_get, L"get"},
            {&g.st_for, L"for"}, {&g.st_next, L"next"}, {&g.st_files, L"files"},
            {&g.st_field, L"field"}, {&g.st_exec, L"exec"}, {&g.st_error, L"error"},
            {&g.st_erase, L"erase"}, {&g.st_end, L"end"}, {&g.st_dsko, L"dsko$"}, {&g.st_dim, L"dim"},
            {&g.st_delete, L"delete"}, {&g.st_def_usr, L"def"}, {&g.st_def_fn, L"def"},
            {&g.st_data, L"data"}, {&g.st_csave_ast, L"csave"}, {&g.st_csave, L"csave"},
            {&g.st_cont, L"cont"}, {&g.st_console, L"console"}, {&g.st_color, L"color"},
            {&g.st_cls, L"cls"}, {&g.st_close, L"close"}, {&g.st_cload_ast, L"cload"},
            {&g.st_cload, L"cload"}, {&g.st_clear, L"clear"}, {&g.st_circle, L"circle"},
            {&g.st_bsave, L"bsave"}, {&g.st_bload, L"bload"}, {&g.st_bgm, L"bgm"},
            {&g.st_auto, L"auto"}, {&g.str_assign, nullptr}, {&g.num_assign, nullptr}};
}

void defineLineRules(Grammar& g)
{
    // A remark runs over every printable character, colons and apostrophes included.
    g.remark = qi::lit(L'\'') >> *g.printable_char;
    g.st_rem = qi::lit(L"rem") >> *g.printable_char;

    // Once the line number has matched, a colon or a statement must follow.
    g.program_line = g.line_number[makeLineNumberAction(g.status)] > +(qi::lit(L':') || g.statement);

    // A THEN or ELSE clause holds a statement: each statement is one nesting level deeper.
    g.statement = nested(g.nesting, g.statement_choice);
    // Every statement rule is defined by now, as the choice requires.
    g.statement_choice = keywordChoice(statementAlternatives(g));
}

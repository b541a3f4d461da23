#include "grammar/grammar.h"

void defineLineRules(Grammar& g)
{
    // Once the line number has matched, a colon or a statement must follow.
    g.program_line = g.line_number[makeLineNumberAction(g.status)] > +(qi::lit(L':') || g.statement);

    // Descending keyword order, so that a keyword that begins a longer one is tried after it;
    // a statement that matched is never given up. The assignments, having no keyword, come last.
    // A THEN or ELSE clause holds a statement: each statement is one nesting level deeper.
    g.statement = nested(g.nesting, g.statement_choice);
    g.statement_choice = g.st_width | g.st_wait | g.st_tron | g.st_troff | g.st_talk | g.st_stop | g.st_sound |
                  g.st_screen | g.st_save | g.st_run | g.st_rset | g.st_roll | g.st_resume | g.st_restore |
                  g.st_renum | g.remark | g.st_rem | g.st_read | g.st_put_at | g.st_put | g.st_pset |
                  g.st_print_sharp | g.st_print | g.st_preset | g.st_poke | g.st_play | g.st_palet |
                  g.st_paint | g.st_out | g.st_open | g.st_on_goto | g.st_on_gosub | g.st_on_error |
                  g.st_new | g.st_name | g.st_merge | g.st_menu | g.st_lset | g.st_lprint | g.st_locate |
                  g.st_load | g.st_llist_v | g.st_llist_l | g.st_llist | g.st_list_v | g.st_list_l |
                  g.st_list | g.st_line | g.st_lfiles | g.st_let | g.st_lcopy | g.st_kill | g.st_key |
                  g.st_kanji | g.st_input_sharp | g.st_input | g.st_if | g.st_goto | g.st_gosub |
                  g.st_return | g.st_get_at | g.st_get | g.st_for | g.st_next | g.st_files | g.st_field |
                  g.st_exec | g.st_error | g.st_erase | g.st_end | g.st_dsko | g.st_dim | g.st_delete |
                  g.st_def_usr | g.st_def_fn | g.st_data | g.st_csave_ast | g.st_csave | g.st_cont |
                  g.st_console | g.st_color | g.st_cls | g.st_close | g.st_cload_ast | g.st_cload |
                  g.st_clear | g.st_circle | g.st_bsave | g.st_bload | g.st_bgm | g.st_auto | g.str_assign |
                  g.num_assign;

    // A remark runs over every printable character, colons and apostrophes included.
    g.remark = qi::lit(L'\'') >> *g.printable_char;
    g.st_rem = qi::lit(L"rem") >> *g.printable_char;
}

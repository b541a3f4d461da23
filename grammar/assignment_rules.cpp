#include "grammar/grammar.h"
#include "grammar/parse_line.h"

void defineAssignments(Grammar& g)
{
    // The right side is re-checked on its own, so that a faulty expression there is a partial
    // error and the rest of the line is still read. The target is registered before "=" is seen.
    g.num_assign = ((g.num_array[makeRegisterVariableAction(g.status, VarUsage::Assign, false, L"num_assign")] |
                     g.num_var[makeRegisterVariableAction(g.status, VarUsage::Assign, false, L"num_assign")]) >>
                    qi::lit(L'=')) >
                   uptoFiltered(g.printable_char, {L":", L"'"}, false)[makeCheckAction(checkPart, g.status, g.num_expr)];

    g.str_assign = ((g.str_array[makeRegisterVariableAction(g.status, VarUsage::Assign, false, L"str_assign")] |
                     g.str_var[makeRegisterVariableAction(g.status, VarUsage::Assign, false, L"str_assign")]) >>
                    qi::lit(L'=')) > g.str_expr;

    g.st_let = qi::lit(L"let") >> (g.str_assign | g.num_assign);

    // Everything after "for" is required. The limits are captured up to their stop words, which
    // are found anywhere, also inside a name (TOTAL holds "to").
    g.st_for = qi::lit(L"for") >
               (g.num_var[makeRegisterVariableAction(g.status, VarUsage::Assign, false, L"st_for")] >> qi::lit(L'=')) >
               (upto({L"to"})[makeCheckAction(checkPart, g.status, g.num_expr)] >> qi::lit(L"to")) >
               (upto({L"step", L":", L"'"})[makeCheckAction(checkPart, g.status, g.num_expr)] >>
                -(qi::lit(L"step") >> g.num_expr));

    g.st_next = qi::lit(L"next") >>
                -(g.next_variable >> *(qi::lit(L',') > g.next_variable));
    g.next_variable = g.num_var[makeRegisterVariableAction(g.status, VarUsage::Reference, false, L"st_next")];
}

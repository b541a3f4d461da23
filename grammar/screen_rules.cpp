#include "grammar/grammar.h"

namespace {

// Several statements take optional numbers after commas that may stand empty.
void defineScreenModes(Grammar& g)
{
    const Rule& n = g.num_expr;
    // The last "," of COLOR and CONSOLE has an optional number behind it: it cannot fail.
    g.st_color = qi::lit(L"color") >> -n >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') > -n);
    g.st_screen = qi::lit(L"screen") >> -n >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') > n);
    g.st_palet = qi::lit(L"palet") >> -(n >> qi::lit(L',') >> n);
    g.st_locate = qi::lit(L"locate") >> -qi::lit(L'@') >> -n >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') >> n);
    g.st_console = qi::lit(L"console") >> -n >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') >> -n) >>
                   -(qi::lit(L',') >> -n) >> -(qi::lit(L',') > -n);
    g.st_clear = qi::lit(L"clear") >> -n >> -(qi::lit(L',') > n);
    g.st_width = qi::lit(L"width") >> -n >> -(qi::lit(L',') > n);
    g.st_roll = qi::lit(L"roll") >> -n >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') >> qi::lit(L'y'));
}

void defineGraphics(Grammar& g)
{
    const Rule& n = g.num_expr;
    g.coord = qi::lit(L'(') >> n >> qi::lit(L',') >> n >> qi::lit(L')');

    g.st_pset = qi::lit(L"pset") >> -qi::lit(L"step") >> g.coord >> -(qi::lit(L',') >> n);
    g.st_preset = qi::lit(L"preset") >> -qi::lit(L"step") >> g.coord;
    // BF before B, so that BF is not B with an F left over.
    g.st_line = qi::lit(L"line") >> -(-qi::lit(L"step") >> g.coord) >> qi::lit(L'-') >> -qi::lit(L"step") >>
                g.coord >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') >> (qi::lit(L"bf") | qi::lit(L'b')));
    g.st_circle = qi::lit(L"circle") >> -qi::lit(L"step") >> qi::lit(L'(') >> n >> qi::lit(L',') >> n >>
                  qi::lit(L')') >> qi::lit(L',') >> n >> -(qi::lit(L',') >> -n) >> -(qi::lit(L',') >> -n) >>
                  -(qi::lit(L',') >> -n) >> -(qi::lit(L',') > -n);
    g.st_paint = qi::lit(L"paint") >> -qi::lit(L"step") >> g.coord >> -(qi::lit(L',') >> -n) >>
                 -(qi::lit(L',') >> n);
    g.st_kanji = qi::lit(L"kanji") >> -qi::lit(L"step") >> g.coord >> qi::lit(L',') >> -n >> qi::lit(L',') >>
                 g.any_expr >> *(-qi::lit(L',') >> g.any_expr);
}

void defineGraphicBlocks(Grammar& g)
{
    // A string expression first: a bare name without "$" is the whole array, registered as
    // such; an element like A(1) is not an operand here.
    g.st_get_at = qi::lit(L"get") >> -qi::lit(L'@') >> -qi::lit(L"step") >> g.coord >> qi::lit(L'-') >>
                  -qi::lit(L"step") >> g.coord >> qi::lit(L',') >>
                  (g.str_expr | g.num_var[makeRegisterVariableAction(g.status, VarUsage::Assign, true, L"st_get_at")]);
    g.st_put_at = qi::lit(L"put") >> -qi::lit(L'@') >> -qi::lit(L"step") >> g.coord >> qi::lit(L',') >>
                  (g.str_expr |
                   g.num_var[makeRegisterVariableAction(g.status, VarUsage::Reference, true, L"st_put_at")]) >>
                  -(qi::lit(L',') >> (qi::lit(L"xor") | qi::lit(L"and") | qi::lit(L"or") | qi::lit(L"pset") |
                                      qi::lit(L"preset")));
}

void defineSound(Grammar& g)
{
    // The flags tell the content check that the string literals parsed meanwhile are music
    // or speech.
    g.play_body = qi::lit(L"play")[makeFlagAction(g.status.inPlay, true)] >> -g.str_expr >>
                  qi::repeat(0, 5)[qi::lit(L',') >> -g.str_expr] >> qi::eps[makeFlagAction(g.status.inPlay, false)];
    g.st_play = clearingOnExit(g.status.inPlay, g.play_body);
    g.talk_body = qi::lit(L"talk")[makeFlagAction(g.status.inTalk, true)] >> g.str_expr >>
                  *(qi::lit(L',') || g.str_expr) >> qi::eps[makeFlagAction(g.status.inTalk, false)];
    g.st_talk = clearingOnExit(g.status.inTalk, g.talk_body);

    g.st_sound = qi::lit(L"sound") >> g.num_expr >> qi::lit(L',') >> g.num_expr;
    g.st_bgm = qi::lit(L"bgm") >> g.num_expr;
}

} // namespace

FlagScopeTerminal clearingOnExit(bool& flag, const Rule& subject)
{
    FlagScopeParser p;
    p.flag = &flag;
    p.subject = &subject;
    return FlagScopeTerminal{p};
}

void defineScreen(Grammar& g)
{
    defineScreenModes(g);
    defineGraphics(g);
    defineGraphicBlocks(g);
    defineSound(g);
}

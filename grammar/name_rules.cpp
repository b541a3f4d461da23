#include "grammar/grammar.h"

namespace {
namespace sw = boost::spirit::standard_wide;
}

void defineNames(Grammar& g)
{
    g.reserved_op = qi::lit("and") | qi::lit("xor") | qi::lit("or") | qi::lit("eqv") | qi::lit("imp") |
                    qi::lit("mod");
    // The first letter is never tested against the operator words: "order" is a name.
    g.num_var %= qi::raw[sw::alpha >> qi::repeat(0, 4)[sw::alnum - g.reserved_op]];
    g.str_var %= qi::raw[sw::alpha >> qi::repeat(0, 4)[sw::alnum] >> qi::lit(L'$')];
    g.sign = qi::lit(L'+') | qi::lit(L'-');
    g.digits = (*sw::digit >> -qi::lit(L'.') >> +sw::digit) | (+sw::digit >> -qi::lit(L'.'));
    g.exponent = qi::lit(L'e') >> -g.sign >> +sw::digit;
    g.number = -g.sign >> g.digits >> -g.exponent;
    // A digit is not taken when "nd" or "qv" follows: it is the first letter of AND or EQV.
    g.hex_number = qi::lit(L"&h") >> +(sw::xdigit >> !(qi::lit("nd") | qi::lit("qv")));
    // No skipping inside: a blank ends a line number. Values above 32 bits do not match.
    g.line_number = qi::uint_parser<unsigned, 10, 1, -1>();
}

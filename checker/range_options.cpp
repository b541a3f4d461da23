#include "checker/range_options.h"

#include "rule_model/rules.h"

#include <boost/fusion/include/at_c.hpp>
#include <boost/fusion/include/vector.hpp>

#include <cstdint>

namespace {

// A signed 32-bit decimal: an optional sign directly followed by ASCII digits. Qi's int_
// is not used, so that sign, digits and the range are exactly ours: a value outside
// 32 bits does not match at all, rather than being cut or partly read.
struct SignedDecimalParser : qi::primitive_parser<SignedDecimalParser> {
    template <typename Context, typename It>
    struct attribute {
        typedef int type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context&, const Skipper& skipper, Attribute& attr) const
    {
        It it = first;
        qi::skip_over(it, last, skipper);
        bool negative = false;
        if (it != last && (*it == L'+' || *it == L'-')) {
            negative = *it == L'-';
            ++it;
        }
        const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
        std::int64_t value = 0;
        bool anyDigit = false;
        for (; it != last && *it >= L'0' && *it <= L'9'; ++it) {
            value = value * 10 + (*it - L'0');
            if (value > limit)
                return false;
            anyDigit = true;
        }
        if (!anyDigit)
            return false;
        boost::spirit::traits::assign_to(static_cast<int>(negative ? -value : value), attr);
        first = it;
        return true;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("int"); }
};

const boost::proto::terminal<SignedDecimalParser>::type signedDecimal = {};

// "from-to": runs only once the whole item has matched.
struct AddSpanAction {
    ParserStatus* status;
    RangeType type;

    template <typename Context>
    void operator()(const boost::fusion::vector<int, int>& bounds, Context&, bool&) const
    {
        status->addRange(boost::fusion::at_c<0>(bounds), boost::fusion::at_c<1>(bounds), type);
    }
};

// A single line is the range from it to itself.
struct AddLineAction {
    ParserStatus* status;
    RangeType type;

    template <typename Context>
    void operator()(int line, Context&, bool&) const { status->addRange(line, line, type); }
};

} // namespace

bool parseRanges(ParserStatus& status, const std::wstring& value, RangeType type)
{
    Rule range_item;
    Rule range_list;
    range_item = (signedDecimal >> qi::lit(L'-') >> signedDecimal)[AddSpanAction{&status, type}] |
                 signedDecimal[AddLineAction{&status, type}];
    range_list = range_item >> *(qi::lit(L',') >> range_item);
    return matchWhole(value, range_list);
}

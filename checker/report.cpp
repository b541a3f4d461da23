/*
 * Writes the variable list and the collected messages to a stream, converting each text to the
 * console encoding on the way. It changes nothing in the status and prints in stored order, so the
 * messages must have been sorted before. Names are put in upper case here because the records hold
 * them in lower case.
 */
#include "checker/report.h"

#include "console/console.h"

#include <string>
#include <vector>

namespace {

void printLineNumbers(std::ostream& out, const std::map<LinePos, std::wstring, TextLineOrder>& uses)
{
    for (const auto& use : uses)
        out << use.first.basicLine << ' ';
}

// The fixed texts of a message line, converted for the console once for all its lines.
struct MessageLabels {
    // Converted when the object is made, so the console encoding must be chosen by then.
    std::string textLine = toConsole("テキスト行:");
    std::string basicLine = toConsole(" BASIC行:");
    std::string none = toConsole("N/A");
};

void printMessage(std::ostream& out, const MessageLabels& labels, const Message& message)
{
    out << labels.textLine << message.position.textLine << labels.basicLine;
    // -1 is the value a text line has until a BASIC number is read from it.
    if (message.position.basicLine == -1)
        out << labels.none;
    else
        out << message.position.basicLine;
    out << ' ' << wideToConsole(message.text) << '\n';
}

void printSection(std::ostream& out, const char* heading, const std::vector<Message>& messages)
{
    // Returning before the labels are made spares their conversion too.
    if (messages.empty())
        return;
    out << toConsole(heading) << '\n';
    const MessageLabels labels;
    for (const Message& message : messages)
        printMessage(out, labels, message);
}

} // namespace

void printVariableList(std::ostream& out, const ParserStatus& status)
{
    out << toConsole("変数一覧: ") << '\n';
    out << toConsole("変数名: [ 代入行番号リスト ][ 参照行番号リスト ] ") << '\n';
    const std::string open = toConsole(":\t[ ");
    const std::string between = toConsole("][ ");
    const std::string close = toConsole("]");
    // The identity heads the line, so the names of one identity give lines that begin alike.
    for (const auto& identity : status.variables)
        for (const auto& name : identity.second) {
            // Identity "sc", assigned in 10 and 20 and read in 30, gives "SC:", a tab and "[ 10 20
            // ][ 30 ]". Each number brings its own trailing space.
            out << wideToConsole(upperCaseAscii(identity.first)) << open;
            printLineNumbers(out, name.second.assignments);
            out << between;
            printLineNumbers(out, name.second.references);
            out << close << '\n';
        }
}

void printMessages(std::ostream& out, const ParserStatus& status)
{
    printSection(out, "エラー:", status.errors);
    printSection(out, "警告:", status.warnings);
}

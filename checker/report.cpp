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

void printMessage(std::ostream& out, const Message& message)
{
    out << toConsole("テキスト行:") << message.position.textLine << toConsole(" BASIC行:");
    if (message.position.basicLine == -1)
        out << toConsole("N/A");
    else
        out << message.position.basicLine;
    out << ' ' << wideToConsole(message.text) << std::endl;
}

void printSection(std::ostream& out, const char* heading, const std::vector<Message>& messages)
{
    if (messages.empty())
        return;
    out << toConsole(heading) << std::endl;
    for (const Message& message : messages)
        printMessage(out, message);
}

} // namespace

void printVariableList(std::ostream& out, const ParserStatus& status)
{
    out << toConsole("変数一覧: ") << std::endl;
    out << toConsole("変数名: [ 代入行番号リスト ][ 参照行番号リスト ] ") << std::endl;
    // The identity heads the line, so the names of one identity give lines that begin alike.
    for (const auto& identity : status.variables)
        for (const auto& name : identity.second) {
            out << wideToConsole(upperCaseAscii(identity.first)) << toConsole(":\t[ ");
            printLineNumbers(out, name.second.assignments);
            out << toConsole("][ ");
            printLineNumbers(out, name.second.references);
            out << toConsole("]") << std::endl;
        }
}

void printMessages(std::ostream& out, const ParserStatus& status)
{
    printSection(out, "エラー:", status.errors);
    printSection(out, "警告:", status.warnings);
}

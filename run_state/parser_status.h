// The run state of one check: the only thing that carries over from line to line.
#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct LinePos {
    int textLine = 0;
    int basicLine = -1;
};

// Use maps keep one use per text line: positions on one text line are one key.
struct TextLineOrder {
    bool operator()(const LinePos& a, const LinePos& b) const { return a.textLine < b.textLine; }
};

struct LineRef {
    LinePos position;
    int target = 0;
};

struct Range {
    int from = 0;
    int to = 0;
};

enum class RangeType { Play = 0, Talk = 1, Hex = 2, Digit = 3 };

enum class VarUsage { Reference = 0, Assign = 1 };

struct Message {
    int kind = 0;
    LinePos position;
    std::wstring text;
};

struct VariableInfo {
    std::map<LinePos, std::wstring, TextLineOrder> references;
    std::map<LinePos, std::wstring, TextLineOrder> assignments;
    std::wstring identity;
    std::wstring name;
};

// A variable name as written and its identity, as registration derives them from the raw name.
struct NameForms {
    std::wstring written;
    std::wstring identity;
};

struct ParserStatus {
    LinePos position;
    std::set<int> definedLines;
    std::vector<LineRef> lineRefs;
    std::map<std::wstring, std::map<std::wstring, VariableInfo>> variables;
    bool inPlay = false;
    bool inTalk = false;
    std::array<std::vector<Range>, 4> ranges;
    std::vector<Message> errors;
    std::vector<Message> warnings;
    // The forms of every raw name registered so far, apart for whole arrays: a program uses its
    // few names over and over, and deriving the forms is the costly part of registration.
    std::array<std::unordered_map<std::wstring, NameForms>, 2> nameForms;

    void setLineNumber(int n);
    void addLineReference(int target);
    void addRange(int from, int to, RangeType type);
    void warnTrailingText(const std::wstring& text);
    void registerVariable(const std::wstring& name, VarUsage usage, bool isArray,
                          const std::wstring& context);
};

// Source text quoted in a message: ASCII a to z become A to Z, nothing else changes.
std::wstring upperCaseAscii(const std::wstring& text);

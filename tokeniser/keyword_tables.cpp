/*
 * Holds the BASIC keywords of modes 5 and 6 in both directions. The keyword tables lead from a
 * spelling to its token, and the text arrays lead from a token back to its spelling, indexed by
 * the code minus 0x80. Mode 6 also has tokens of two bytes, written here as 0xFF in the high byte,
 * and their spellings are in an array of their own. The two directions are kept in step by hand: a
 * new or changed token needs both its table entry and the matching text slot. The modes number
 * their keywords differently, so a token means nothing without its mode: 0x95 is PRINT in mode 5
 * but ON in mode 6.
 */
#include "tokeniser/keyword_tables.h"

// The order matters where one keyword begins another: the longer stands first, as INPUT before INP
// and LOCATE before LOC. A scan that takes the first match would otherwise read INPUT as INP
// followed by the letters UT. Apart from that the words are roughly alphabetical. Several
// spellings may share a token, as "?" and PRINT do with 0x95, but each token has one text for
// listing. SPC( and TAB( include their bracket, so the token stands for it too. The null entry
// marks the end and must stay last. It is counted in the 124, so adding a keyword means raising
// the bound as well.
const KeywordEntry mode5KeywordTable[124] = {
    {"-", 0xCB}, {"*", 0xCC}, {"/", 0xCD}, {"^", 0xCE}, {"+", 0xCA}, {"<", 0xD3}, {"=", 0xD2},
    {">", 0xD1}, {"?", 0x95}, {"ABS", 0xD6}, {"AND", 0xCF}, {"ASC", 0xE8}, {"BLOAD", 0xAF},
    {"BSAVE", 0xB0}, {"CHR$", 0xE9}, {"CIRCLE", 0xAC}, {"CLEAR", 0x99}, {"CLOAD", 0xA3},
    {"CLOSE", 0xBB}, {"CLS", 0xA0}, {"COLOR", 0x9A}, {"CONSOLE", 0xA2}, {"CONT", 0x96},
    {"COS", 0xE0}, {"CSAVE", 0xA4}, {"CSRLIN", 0xEE}, {"CVS", 0xF8}, {"DATA", 0x83}, {"DEF", 0x93},
    {"DELETE", 0xC1}, {"DIM", 0x85}, {"DSKF", 0xF7}, {"DSKI$", 0xF3}, {"DSKO$", 0xBC},
    {"END", 0x80}, {"EOF", 0xF6}, {"EXEC", 0xA5}, {"EXP", 0xDF}, {"FIELD", 0xB7}, {"FILES", 0xB1},
    {"FN", 0xC4}, {"FOR", 0x81}, {"FRE", 0xD8}, {"GET", 0xAD}, {"GOSUB", 0x8C}, {"GOTO", 0x88},
    {"HEX$", 0xE5}, {"IF", 0x8A}, {"INKEY$", 0xC6}, {"INPUT", 0x84}, {"INP", 0xD9}, {"INT", 0xD5},
    {"KANJI", 0xC0}, {"KEY", 0xA8}, {"KILL", 0xBD}, {"LCOPY", 0xA9}, {"LEFT$", 0xEA}, {"LEN", 0xE4},
    {"LET", 0x87}, {"LFILES", 0xB2}, {"LINE", 0x9D}, {"LIST", 0x97}, {"LLIST", 0x98},
    {"LOAD", 0xB3}, {"LOCATE", 0xA1}, {"LOC", 0xF5}, {"LOF", 0xF4}, {"LOG", 0xDE}, {"LPOS", 0xDA},
    {"LPRINT", 0x92}, {"LSET", 0xB8}, {"MERGE", 0xB4}, {"MID$", 0xEC}, {"MKS$", 0xF9},
    {"MON", 0xBF}, {"NAME", 0xB5}, {"NEW", 0xAA}, {"NEXT", 0x82}, {"NOT", 0xC8}, {"ON", 0x91},
    {"OPEN", 0xBA}, {"OR", 0xD0}, {"OUT", 0x90}, {"PAD", 0xF2}, {"PAINT", 0x9E}, {"PEEK", 0xE3},
    {"PLAY", 0xA7}, {"POINT", 0xED}, {"POKE", 0x94}, {"POS", 0xDB}, {"PRESET", 0x9C},
    {"PRINT", 0x95}, {"PSET", 0x9B}, {"PUT", 0xAE}, {"READ", 0x86}, {"REM", 0x8E}, {"RENUM", 0xAB},
    {"RESTORE", 0x8B}, {"RETURN", 0x8D}, {"RIGHT$", 0xEB}, {"RND", 0xDD}, {"RSET", 0xB9},
    {"RUN", 0x89}, {"SAVE", 0xB6}, {"SCREEN", 0x9F}, {"SGN", 0xD4}, {"SIN", 0xE1}, {"SOUND", 0xA6},
    {"SPC(", 0xC5}, {"SQR", 0xDC}, {"STEP", 0xC9}, {"STICK", 0xEF}, {"STOP", 0x8F}, {"STR$", 0xE6},
    {"STRIG", 0xF0}, {"TAB(", 0xC2}, {"TALK", 0xBE}, {"TAN", 0xE2}, {"THEN", 0xC7}, {"TIME", 0xF1},
    {"TO", 0xC3}, {"USR", 0xD7}, {"VAL", 0xE7},
    {nullptr, 0},
};

// Position 9 is the backslash; "GO TO" takes exactly one blank.
const KeywordEntry mode6KeywordTable[188] = {
    {"'", 0xE9}, {"*", 0xF5}, {"+", 0xF3}, {"-", 0xF4}, {"/", 0xF6}, {"<", 0xF2}, {"=", 0xF1},
    {">", 0xF0}, {"?", 0x91}, {"\\", 0xFE}, {"^", 0xF7}, {"ABS", 0xFF86}, {"AND", 0xF8},
    {"ASC", 0xFF95}, {"ATN", 0xFF8E}, {"ATTR$", 0xEB}, {"AUTO", 0xA8}, {"BEEP", 0xD7},
    {"BGM", 0xB4}, {"BLOAD", 0xD4}, {"BSAVE", 0xD5}, {"CDBL", 0xFF9E}, {"CHAIN", 0xB7},
    {"CHR$", 0xFF96}, {"CINT", 0xFF9C}, {"CIRCLE", 0xCC}, {"CLEAR", 0x92}, {"CLOSE", 0xC0},
    {"CLS", 0xCE}, {"CMD", 0xFFE4}, {"CLOAD", 0xB8}, {"COLOR", 0xCB}, {"COMMON", 0xB6},
    {"COM", 0xFFDA}, {"CONSOLE", 0x9D}, {"CONT", 0x99}, {"COS", 0xFF8C}, {"CSAVE", 0xB9},
    {"CSNG", 0xFF9D}, {"CSRLIN", 0xFFD4}, {"CVD", 0xFFA2}, {"CVI", 0xFFA0}, {"CVS", 0xFFA1},
    {"DATA", 0x84}, {"DATE$", 0xFFD9}, {"DEFDBL", 0xAD}, {"DEFINT", 0xAB}, {"DEFSNG", 0xAC},
    {"DEFSTR", 0xAA}, {"DEF", 0x97}, {"DELETE", 0xA7}, {"DIM", 0x86}, {"DSKF", 0xFFD0},
    {"DSKI$", 0xEC}, {"DSKO$", 0xBA}, {"ELSE", 0x9F}, {"END", 0x81}, {"EOF", 0xFFA3}, {"EQV", 0xFB},
    {"ERASE", 0xA3}, {"ERL", 0xE4}, {"ERROR", 0xA5}, {"ERR", 0xE5}, {"EXEC", 0xB1}, {"EXP", 0xFF8B},
    {"FIELD", 0xBC}, {"FILES", 0xC3}, {"FIX", 0xFF9F}, {"FN", 0xE1}, {"FOR", 0x82},
    {"FPOS", 0xFFA6}, {"FRE", 0xFF8F}, {"GET", 0xBD}, {"GO TO", 0x89}, {"GOSUB", 0x8D},
    {"GOTO", 0x89}, {"GRP$", 0xFFAD}, {"HEX$", 0xFF9A}, {"IF", 0x8B}, {"IMP", 0xFC},
    {"INKEY$", 0xEF}, {"INPUT", 0x85}, {"INP", 0xFF90}, {"INSTR", 0xE8}, {"INT", 0xFF85},
    {"KANJI", 0xDB}, {"KEY", 0xFFDB}, {"KILL", 0xC5}, {"LCOPY", 0xCD}, {"LEFT$", 0xFF81},
    {"LEN", 0xFF92}, {"LET", 0x88}, {"LFILES", 0xC9}, {"LFO", 0xB2}, {"LINE", 0xAE}, {"LIST", 0x93},
    {"LLIST", 0x9C}, {"LOAD", 0xC1}, {"LOCATE", 0xD6}, {"LOC", 0xFFA4}, {"LOF", 0xFFA5},
    {"LOG", 0xFF8A}, {"LPOS", 0xFF9B}, {"LPRINT", 0x9B}, {"LSET", 0xC6}, {"MAP", 0xFFD5},
    {"MENU", 0xA4}, {"MERGE", 0xC2}, {"MID$", 0xFF83}, {"MKD$", 0xFFA9}, {"MKI$", 0xFFA7},
    {"MKS$", 0xFFA8}, {"MOD", 0xFD}, {"MON", 0xCA}, {"MOTOR", 0xFFD7}, {"NAME", 0xC4},
    {"NEW", 0x94}, {"NEXT", 0x83}, {"NOT", 0xE3}, {"OCT$", 0xFF99}, {"OFF", 0xEE}, {"ON", 0x95},
    {"OPEN", 0xBB}, {"OR", 0xF9}, {"OUT", 0x9A}, {"PAD", 0xFFAC}, {"PAINT", 0xD1}, {"PALET", 0xD9},
    {"PEEK", 0xFF97}, {"PEN", 0xFFD8}, {"PLAY", 0xB3}, {"POINT", 0xFFD3}, {"POKE", 0x98},
    {"POS", 0xFF91}, {"PRESET", 0xD0}, {"PRINT", 0x91}, {"PSET", 0xCF}, {"PUT", 0xBE},
    {"READ", 0x87}, {"REM", 0x8F}, {"RENUM", 0xA9}, {"RESTORE", 0x8C}, {"RESUME", 0xA6},
    {"RETURN", 0x8E}, {"RIGHT$", 0xFF82}, {"RND", 0xFF88}, {"ROLL", 0xD8}, {"RSET", 0xC7},
    {"RUN", 0x8A}, {"SAVE", 0xC8}, {"SCREEN", 0xD3}, {"SEARCH", 0xFFD6}, {"SET", 0xBF},
    {"SGN", 0xFF84}, {"SIN", 0xFF89}, {"SOUND", 0xB5}, {"SPACE$", 0xFF98}, {"SPC(", 0xE2},
    {"SQR", 0xFF87}, {"SRQ", 0xED}, {"STEP", 0xDF}, {"STICK", 0xFFAA}, {"STOP", 0x90},
    {"STR$", 0xFF93}, {"STRIG", 0xFFAB}, {"STRING$", 0xE6}, {"SWAP", 0xA2}, {"TAB(", 0xDE},
    {"TALK", 0xDA}, {"TAN", 0xFF8D}, {"TERM", 0xD2}, {"THEN", 0xDD}, {"TIME", 0xFFDC}, {"TO", 0xDC},
    {"TROFF", 0xA1}, {"TRON", 0xA0}, {"USING", 0xE7}, {"USR", 0xE0}, {"VAL", 0xFF94},
    {"VARPTR", 0xEA}, {"VIEW", 0xFFD1}, {"WAIT", 0x96}, {"WEND", 0xB0}, {"WHILE", 0xAF},
    {"WIDTH", 0x9E}, {"WINDOW", 0xFFD2}, {"XOR", 0xFA},
    {nullptr, 0},
};

// The aliases "?" and "GO TO" have no slot of their own: their tokens list as
// PRINT and GOTO.
const char mode5KeywordTexts[128][8] = {
    "END", "FOR", "NEXT", "DATA", "INPUT", "DIM", "READ", "LET",  // 80
    "GOTO", "RUN", "IF", "RESTORE", "GOSUB", "RETURN", "REM", "STOP",  // 88
    "OUT", "ON", "LPRINT", "DEF", "POKE", "PRINT", "CONT", "LIST",  // 90
    "LLIST", "CLEAR", "COLOR", "PSET", "PRESET", "LINE", "PAINT", "SCREEN",  // 98
    "CLS", "LOCATE", "CONSOLE", "CLOAD", "CSAVE", "EXEC", "SOUND", "PLAY",  // A0
    "KEY", "LCOPY", "NEW", "RENUM", "CIRCLE", "GET", "PUT", "BLOAD",  // A8
    "BSAVE", "FILES", "LFILES", "LOAD", "MERGE", "NAME", "SAVE", "FIELD",  // B0
    "LSET", "RSET", "OPEN", "CLOSE", "DSKO$", "KILL", "TALK", "MON",  // B8
    "KANJI", "DELETE", "TAB(", "TO", "FN", "SPC(", "INKEY$", "THEN",  // C0
    "NOT", "STEP", "+", "-", "*", "/", "^", "AND",  // C8
    "OR", ">", "=", "<", "SGN", "INT", "ABS", "USR",  // D0
    "FRE", "INP", "LPOS", "POS", "SQR", "RND", "LOG", "EXP",  // D8
    "COS", "SIN", "TAN", "PEEK", "LEN", "HEX$", "STR$", "VAL",  // E0
    "ASC", "CHR$", "LEFT$", "RIGHT$", "MID$", "POINT", "CSRLIN", "STICK",  // E8
    "STRIG", "TIME", "PAD", "DSKI$", "LOF", "LOC", "EOF", "DSKF",  // F0
    "CVS", "MKS$", "", "", "", "", "", "",  // F8
};

// The slot number is the token minus 0x80, so 0x91 leads to slot 17, PRINT, and 0x89 to slot 9,
// GOTO. Position is the only link between code and text: inserting or removing a string shifts the
// spelling of every later token, and the codes at the row ends help to check this. Two codes have
// no keyword here. The table gives none to 0x80, which the tests expect to be listed as a
// character, and 0xFF is the first byte of the two-byte tokens. Each slot has eight chars
// including the final NUL, so a keyword can have at most seven, as RESTORE and STRING$ do.
const char mode6KeywordTexts[128][8] = {
    "", "END", "FOR", "NEXT", "DATA", "INPUT", "DIM", "READ",  // 80
    "LET", "GOTO", "RUN", "IF", "RESTORE", "GOSUB", "RETURN", "REM",  // 88
    "STOP", "PRINT", "CLEAR", "LIST", "NEW", "ON", "WAIT", "DEF",  // 90
    "POKE", "CONT", "OUT", "LPRINT", "LLIST", "CONSOLE", "WIDTH", "ELSE",  // 98
    "TRON", "TROFF", "SWAP", "ERASE", "MENU", "ERROR", "RESUME", "DELETE",  // A0
    "AUTO", "RENUM", "DEFSTR", "DEFINT", "DEFSNG", "DEFDBL", "LINE", "WHILE",  // A8
    "WEND", "EXEC", "LFO", "PLAY", "BGM", "SOUND", "COMMON", "CHAIN",  // B0
    "CLOAD", "CSAVE", "DSKO$", "OPEN", "FIELD", "GET", "PUT", "SET",  // B8
    "CLOSE", "LOAD", "MERGE", "FILES", "NAME", "KILL", "LSET", "RSET",  // C0
    "SAVE", "LFILES", "MON", "COLOR", "CIRCLE", "LCOPY", "CLS", "PSET",  // C8
    "PRESET", "PAINT", "TERM", "SCREEN", "BLOAD", "BSAVE", "LOCATE", "BEEP",  // D0
    "ROLL", "PALET", "TALK", "KANJI", "TO", "THEN", "TAB(", "STEP",  // D8
    "USR", "FN", "SPC(", "NOT", "ERL", "ERR", "STRING$", "USING",  // E0
    "INSTR", "'", "VARPTR", "ATTR$", "DSKI$", "SRQ", "OFF", "INKEY$",  // E8
    ">", "=", "<", "+", "-", "*", "/", "^",  // F0
    "AND", "OR", "XOR", "EQV", "IMP", "MOD", "\\", "",  // F8
};

// Looked up by the second byte of a two-byte token, again minus 0x80: 0xFF81 leads to slot 1,
// LEFT$, and 0xFFE4 to slot 100, CMD. The same byte without the prefix belongs to the other array,
// where 0x81 is END. The gaps must stay, since they keep DSKF at 0xD0 and CMD at 0xE4. A second
// byte may be below 0x80, which gives no valid slot, or may fall in a gap. The tests expect the
// prefix to be listed as the geta mark then, with the byte after it handled on its own: 0xFF 0x41
// gives the mark and an A.
const char mode6FunctionTexts[128][8] = {
    "", "LEFT$", "RIGHT$", "MID$", "SGN", "INT", "ABS", "SQR",  // 80
    "RND", "SIN", "LOG", "EXP", "COS", "TAN", "ATN", "FRE",  // 88
    "INP", "POS", "LEN", "STR$", "VAL", "ASC", "CHR$", "PEEK",  // 90
    "SPACE$", "OCT$", "HEX$", "LPOS", "CINT", "CSNG", "CDBL", "FIX",  // 98
    "CVI", "CVS", "CVD", "EOF", "LOC", "LOF", "FPOS", "MKI$",  // A0
    "MKS$", "MKD$", "STICK", "STRIG", "PAD", "GRP$", "", "",  // A8
    "", "", "", "", "", "", "", "",  // B0
    "", "", "", "", "", "", "", "",  // B8
    "", "", "", "", "", "", "", "",  // C0
    "", "", "", "", "", "", "", "",  // C8
    "DSKF", "VIEW", "WINDOW", "POINT", "CSRLIN", "MAP", "SEARCH", "MOTOR",  // D0
    "PEN", "DATE$", "COM", "KEY", "TIME", "", "", "",  // D8
    "", "", "", "", "CMD", "", "", "",  // E0
    "", "", "", "", "", "", "", "",  // E8
    "", "", "", "", "", "", "", "",  // F0
    "", "", "", "", "", "", "", "",  // F8
};

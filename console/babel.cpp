#include "console/babel.h"

#include <cerrno>
#include <iconv.h>
#include <new>

namespace {

// CP932, not SHIFT_JIS: the latter maps 0x5C to the yen sign and 0x8160 to another tilde.
const char* const sjisName = "CP932";
// These names are later compared by address, so callers must pass these constants and not equal
// literals.
const char* const utf8Name = "UTF-8";
const char* const wideName = "WCHAR_T";

class Converter {
public:
    // The C library loads the module of a conversion when it opens it, and the modules
    // of these few come with it: opening one fails only when that load finds no memory.
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::bad_alloc();
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in as far as possible; returns false on a bad or incomplete sequence at `in`.
    // The output goes straight into storage of its own character type: iconv writes whole
    // characters, and the bytes are never read back as another type.
    template <typename Unit>
    bool convert(const char*& in, size_t& inLeft, std::basic_string<Unit>& out)
    {
        Unit buffer[4096 / sizeof(Unit)];
        for (;;) {
            char* const start = reinterpret_cast<char*>(buffer);
            char* outPtr = start;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(handle_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - start) / sizeof(Unit));
            if (rc != static_cast<size_t>(-1))
                return true;
            if (errno != E2BIG)
                return false;
        }
    }

    // Returns the handle to its initial state, so nothing is carried over from an earlier text or
    // a failed sequence.
    void reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t handle_;
};

Converter& converter(const char* to, const char* from)
{
    // A handful of fixed pairs; each handle lives for the process.
    static Converter sjisToWideConv(wideName, sjisName);
    static Converter utf8ToWideConv(wideName, utf8Name);
    static Converter wideToSjisConv(sjisName, wideName);
    static Converter wideToUtf8Conv(utf8Name, wideName);
    // The first call builds all four handles, whichever pair it asks for, and throws if iconv
    // lacks one.
    if (to == wideName)
        return from == sjisName ? sjisToWideConv : utf8ToWideConv;
    return to == sjisName ? wideToSjisConv : wideToUtf8Conv;
}

std::wstring decode(const std::string& bytes, const char* from)
{
    Converter& conv = converter(wideName, from);
    conv.reset();
    const char* in = bytes.data();
    size_t left = bytes.size();
    std::wstring result;
    while (!conv.convert(in, left, result)) {
        result.push_back(L'\uFFFD');
        ++in;
        --left;
        conv.reset();
    }
    return result;
}

std::string encode(const std::wstring& text, const char* to)
{
    Converter& conv = converter(to, wideName);
    conv.reset();
    std::string result;
    const char* in = reinterpret_cast<const char*>(text.data());
    size_t left = text.size() * sizeof(wchar_t);
    while (!conv.convert(in, left, result)) {
        result.push_back('?');
        in += sizeof(wchar_t);
        // A whole wchar_t is skipped, not a byte, or the rest of the text would be read out of
        // step.
        left -= sizeof(wchar_t);
        conv.reset();
    }
    return result;
}

} // namespace

void babelInitialise()
{
    converter(wideName, sjisName);
    converter(wideName, utf8Name);
    converter(sjisName, wideName);
    converter(utf8Name, wideName);
}

std::wstring sjisToWide(const std::string& bytes) { return decode(bytes, sjisName); }
std::wstring utf8ToWide(const std::string& bytes) { return decode(bytes, utf8Name); }
std::string wideToSjis(const std::wstring& text) { return encode(text, sjisName); }
std::string wideToUtf8(const std::wstring& text) { return encode(text, utf8Name); }

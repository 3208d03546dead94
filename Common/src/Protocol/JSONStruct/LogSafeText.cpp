#include "Protocol/JSONStruct/LogSafeText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace protocol {

namespace {

const char kMask[] = "***";
constexpr std::size_t kNone = std::string::npos;

// ---------------------------------------------------------------- names

// A word of the rules, with its length.
struct Term
{
    template <std::size_t N>
    constexpr Term(const char (&literal)[N])
        : text(literal)
        , size(N - 1)
    {
    }

    const char* text;
    std::size_t size;
};

// A name in words: `joined` holds the words in small letters, run together;
// word w spans [starts[w], starts[w + 1]) (the last one to the end).
struct NameWords
{
    char* joined = nullptr;
    std::size_t size = 0;
    std::size_t* starts = nullptr;
    std::size_t count = 0;

    std::size_t begin(std::size_t w) const { return starts[w]; }
    std::size_t end(std::size_t w) const { return w + 1 < count ? starts[w + 1] : size; }
};

// Terms grouped by their last letter, so that a name is compared only with
// the terms that end as it does.
class TermSet
{
public:
    template <std::size_t N>
    explicit TermSet(const Term (&terms)[N])
    {
        for (const Term& term : terms)
            m_byLast[static_cast<unsigned char>(term.text[term.size - 1])].push_back(term);
    }

    // Whether words.joined[b, e) ends in one of the terms.
    bool ending(const NameWords& words, std::size_t b, std::size_t e) const
    {
        if (e == b)
            return false;
        for (const Term& term : m_byLast[static_cast<unsigned char>(words.joined[e - 1])])
            if (e - b >= term.size && std::memcmp(words.joined + e - term.size, term.text, term.size) == 0)
                return true;
        return false;
    }

    // Whether words.joined[b, e) is one of the terms.
    bool equal(const NameWords& words, std::size_t b, std::size_t e) const
    {
        if (e == b)
            return false;
        for (const Term& term : m_byLast[static_cast<unsigned char>(words.joined[e - 1])])
            if (e - b == term.size && std::memcmp(words.joined + b, term.text, term.size) == 0)
                return true;
        return false;
    }

    // The terms that end in the byte c.
    const std::vector<Term>& endingIn(char c) const { return m_byLast[static_cast<unsigned char>(c)]; }

private:
    std::vector<Term> m_byLast[256];
};

// The rules of keyNamesSecret (LogSafeText.h), in the same order.
const Term kSecretEndings[] = {
    "password",   "passwords",    "passwd",           "passphrase", "passcode",
    "pwd",        "secret",       "secrets",          "token",      "tokens",
    "credential", "credentials",  "cookie",           "cookies",    "psk",
    "key",        "keys",         "authorization",    "community",  "communities",
    "sessionid",  "sessid",       "verificationcode", "verifycode", "pincode",
    "authcode",   "securitycode", "accesscode",
};
const Term kSecretWords[] = {
    "pass", "pin", "pins", "otp", "auth", "session", "cred", "creds",
};
const Term kContentWords[] = {
    "value",  "values", "val",        "data",         "content", "contents",  "text", "str", "string", "hash",
    "digest", "cipher", "ciphertext", "encrypted",    "plain",   "plaintext", "raw",  "hex", "base",   "pem",
    "der",    "bytes",  "confirm",    "confirmation", "again",   "repeat",    "old",  "new",
};
const Term kListWords[] = {
    "list", "array", "arr", "set", "map", "items", "entries",
};

int charKind(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return 1;
    if (c >= 'A' && c <= 'Z')
        return 2;
    if (c >= '0' && c <= '9')
        return 3;
    return 0;
}

// Splits the name [p, p + n) into `words`, whose storage holds n bytes and
// n word starts.
void splitName(const char* p, std::size_t n, NameWords& words)
{
    words.size = 0;
    words.count = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < n; ++i) {
        const int kind = charKind(static_cast<unsigned char>(p[i]));
        if (kind == 0) {
            inWord = false;
            continue;
        }
        bool split = !inWord;
        if (inWord) {
            const int before = charKind(static_cast<unsigned char>(p[i - 1]));
            const bool nextSmall = i + 1 < n && charKind(static_cast<unsigned char>(p[i + 1])) == 1;
            split =
                (kind == 2 && before != 2) || ((kind == 3) != (before == 3)) || (kind == 2 && before == 2 && nextSmall);
        }
        if (split)
            words.starts[words.count++] = words.size;
        words.joined[words.size++] = static_cast<char>(kind == 2 ? p[i] - 'A' + 'a' : p[i]);
        inWord = true;
    }
    // Digit words at the end are dropped ("wepKey2").
    while (words.count > 0 && charKind(static_cast<unsigned char>(words.joined[words.starts[words.count - 1]])) == 3)
        words.size = words.starts[--words.count];
}

const TermSet& secretEndings()
{
    static const TermSet set(kSecretEndings);
    return set;
}
const TermSet& secretWords()
{
    static const TermSet set(kSecretWords);
    return set;
}
const TermSet& contentWords()
{
    static const TermSet set(kContentWords);
    return set;
}
const TermSet& listWords()
{
    static const TermSet set(kListWords);
    return set;
}

// Rules 1 and 2 for one word.
bool wordIsSecret(const NameWords& words, std::size_t w)
{
    const std::size_t b = words.begin(w), e = words.end(w);
    return secretEndings().ending(words, b, e) || secretWords().equal(words, b, e);
}

// Whether the name run together ends in a secret ending and then a term of
// the set ("passwordconfirm", "keylist").
bool secretEndingThen(const NameWords& words, const TermSet& then)
{
    for (const Term& term : then.endingIn(words.joined[words.size - 1]))
        if (words.size > term.size && std::memcmp(words.joined + words.size - term.size, term.text, term.size) == 0 &&
            secretEndings().ending(words, 0, words.size - term.size))
            return true;
    return false;
}

bool wordsNameSecret(const NameWords& words)
{
    const std::size_t count = words.count;
    if (count == 0)
        return false;
    const std::size_t size = words.size;
    const std::size_t lastBegin = words.begin(count - 1);
    // 1 and 2
    if (secretEndings().ending(words, 0, size) || secretWords().equal(words, lastBegin, size))
        return true;
    // 3: a content word after a secret word, as words or run together
    if (contentWords().equal(words, lastBegin, size)) {
        for (std::size_t w = 0; w + 1 < count; ++w)
            if (wordIsSecret(words, w))
                return true;
    }
    // 4: a list right after a secret word, as words or run together
    if (count >= 2 && listWords().equal(words, lastBegin, size) && wordIsSecret(words, count - 2))
        return true;
    return secretEndingThen(words, contentWords()) || secretEndingThen(words, listWords());
}

bool decideName(const char* p, std::size_t n)
{
    // Names of ordinary length are split on the stack.
    constexpr std::size_t kShort = 128;
    NameWords words;
    if (n <= kShort) {
        char joined[kShort];
        std::size_t starts[kShort];
        words.joined = joined;
        words.starts = starts;
        splitName(p, n, words);
        return wordsNameSecret(words);
    }
    std::string joined(n, '\0');
    std::vector<std::size_t> starts(n);
    words.joined = &joined[0];
    words.starts = starts.data();
    splitName(p, n, words);
    return wordsNameSecret(words);
}

// Every key of a body is looked at, by both passes, and bodies repeat their
// keys: the last decisions for short names are kept, on each thread, by a
// hash of the name (plain bytes, so they stay usable while the thread ends).
bool namesSecret(const char* p, std::size_t n)
{
    struct Decision
    {
        char name[40];
        unsigned char size;
        bool secret;
    };
    constexpr std::size_t kSlots = 128;
    static thread_local Decision s_decisions[kSlots];
    if (n == 0 || n > sizeof s_decisions[0].name)
        return decideName(p, n);
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < n; ++i)
        hash = (hash ^ static_cast<unsigned char>(p[i])) * 16777619u;
    Decision& slot = s_decisions[hash % kSlots];
    if (slot.size == n && std::memcmp(slot.name, p, n) == 0)
        return slot.secret;
    slot.secret = decideName(p, n);
    std::memcpy(slot.name, p, n);
    slot.size = static_cast<unsigned char>(n);
    return slot.secret;
}

bool namesSecret(const std::string& t, std::size_t b, std::size_t e)
{
    return namesSecret(t.data() + b, e - b);
}

// ---------------------------------------------------------------- bytes

// Blanks and control bytes separate tokens.
bool isSpace(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

std::size_t spaceEnd(const std::string& t, std::size_t i)
{
    while (i < t.size() && isSpace(t[i]))
        ++i;
    return i;
}

bool startsWith(const std::string& t, std::size_t i, const char* prefix)
{
    return t.compare(i, std::strlen(prefix), prefix) == 0;
}

char toLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text starts (after blanks and a UTF-8 byte order mark) with what opens
// a body: '{', '[' or '<'.
bool looksLikeBody(const std::string& s)
{
    std::size_t i = spaceEnd(s, 0);
    if (startsWith(s, i, "\xEF\xBB\xBF"))
        i = spaceEnd(s, i + 3);
    return i < s.size() && (s[i] == '{' || s[i] == '[' || s[i] == '<');
}

void appendUtf8(std::string& out, unsigned long cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Four hex digits at i (before end), or -1.
long hex4(const std::string& t, std::size_t i, std::size_t end)
{
    if (i + 4 > end)
        return -1;
    long v = 0;
    for (std::size_t k = i; k < i + 4; ++k) {
        const int d = hexValue(t[k]);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

// ---------------------------------------------------------------- JSON escapes

// The bytes that the JSON string content [b, e) stands for: \u escapes as
// UTF-8 (a lone surrogate as U+FFFD), an unknown escape as its letter.
std::string decodeJson(const std::string& t, std::size_t b, std::size_t e)
{
    std::string out;
    out.reserve(e - b);
    for (std::size_t i = b; i < e; ++i) {
        if (t[i] != '\\' || i + 1 >= e) {
            out += t[i];
            continue;
        }
        const char c = t[++i];
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            long cp = hex4(t, i + 1, e);
            if (cp < 0) {
                out += c;
                break;
            }
            i += 4;
            if (cp >= 0xD800 && cp < 0xDC00) {
                const long low = i + 2 < e && t[i + 1] == '\\' && t[i + 2] == 'u' ? hex4(t, i + 3, e) : -1;
                if (low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                } else {
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp < 0xE000) {
                cp = 0xFFFD;
            }
            appendUtf8(out, static_cast<unsigned long>(cp));
            break;
        }
        default: out += c; break;
        }
    }
    return out;
}

std::string encodeJson(const std::string& s, char quote)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + s.size() / 8 + 2);
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == quote) {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Whether the string content [b, e) may hold a body: its first byte after
// blanks and escaped blanks opens one, or is an escape that may.
bool jsonMayHoldBody(const std::string& t, std::size_t b, std::size_t e)
{
    std::size_t i = b;
    while (i < e) {
        if (isSpace(t[i])) {
            ++i;
        } else if (t[i] == '\\' && i + 1 < e && std::strchr("nrtbf", t[i + 1]) && t[i + 1] != '\0') {
            i += 2;
        } else {
            break;
        }
    }
    if (i >= e)
        return false;
    return t[i] == '{' || t[i] == '[' || t[i] == '<' || (t[i] == '\\' && i + 1 < e && t[i + 1] == 'u') ||
           static_cast<unsigned char>(t[i]) == 0xEF;
}

// ---------------------------------------------------------------- XML entities

std::string decodeXml(const std::string& t, std::size_t b, std::size_t e)
{
    static const struct
    {
        const char* name;
        std::size_t size;
        char c;
    } kEntities[] = {{"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&amp;", 5, '&'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
    std::string out;
    out.reserve(e - b);
    for (std::size_t i = b; i < e; ++i) {
        if (t[i] != '&') {
            const void* amp = std::memchr(t.data() + i, '&', e - i);
            const std::size_t next = amp ? static_cast<std::size_t>(static_cast<const char*>(amp) - t.data()) : e;
            out.append(t, i, next - i);
            i = next - 1;
            continue;
        }
        bool done = false;
        for (const auto& entity : kEntities) {
            if (i + entity.size <= e && t[i + 1] == entity.name[1] &&
                std::memcmp(t.data() + i, entity.name, entity.size) == 0) {
                out += entity.c;
                i += entity.size - 1;
                done = true;
                break;
            }
        }
        if (!done && i + 2 < e && t[i + 1] == '#') {
            const bool hex = t[i + 2] == 'x' || t[i + 2] == 'X';
            std::size_t k = i + (hex ? 3 : 2);
            unsigned long cp = 0;
            std::size_t digits = 0;
            for (; k < e && digits < 8; ++k, ++digits) {
                const int d = hex ? hexValue(t[k]) : (t[k] >= '0' && t[k] <= '9' ? t[k] - '0' : -1);
                if (d < 0)
                    break;
                cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
            }
            if (digits > 0 && k < e && t[k] == ';') {
                appendUtf8(out, cp <= 0x10FFFF ? cp : 0xFFFD);
                i = k;
                done = true;
            }
        }
        if (!done)
            out += '&';
    }
    return out;
}

std::string encodeXml(const std::string& s, char quote)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (const char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (quote && c == quote)
            out += quote == '"' ? "&quot;" : "&apos;";
        else
            out += c;
    }
    return out;
}

bool xmlMayHoldBody(const std::string& t, std::size_t b, std::size_t e)
{
    const std::size_t i = spaceEnd(t, b);
    if (i >= e)
        return false;
    return t[i] == '{' || t[i] == '[' || t[i] == '<' || t[i] == '&' || static_cast<unsigned char>(t[i]) == 0xEF;
}

std::string replaceAll(std::string s, const char* what, const char* with)
{
    const std::size_t n = std::strlen(what), m = std::strlen(with);
    for (std::size_t at = s.find(what); at != kNone; at = s.find(what, at + m))
        s.replace(at, n, with);
    return s;
}

// ---------------------------------------------------------------- values

// The bytes of names as the second pass reads them: ASCII letters and
// digits, '_' and '-'.
struct NameBytes
{
    bool byte[256];
};
constexpr NameBytes nameBytes()
{
    NameBytes table{};
    for (int c = 0; c < 256; ++c)
        table.byte[c] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    return table;
}
constexpr NameBytes kNameBytes = nameBytes();

// A set of bytes, looked up by value.
struct ByteSet
{
    bool has[256];
};
constexpr ByteSet byteSet(const char* bytes)
{
    ByteSet set{};
    for (; *bytes; ++bytes)
        set.has[static_cast<unsigned char>(*bytes)] = true;
    return set;
}
bool in(const ByteSet& set, char c)
{
    return set.has[static_cast<unsigned char>(c)];
}

bool isNameByte(char c)
{
    return kNameBytes.byte[static_cast<unsigned char>(c)];
}

// A part [b, e) of a text.
struct Range
{
    std::size_t b = 0;
    std::size_t e = 0;
};

// How many times a quote that follows a run of r backslashes was escaped:
// 0 for a quote of the text itself, 1 for one inside a string of the text
// (\"), 2 for one inside a string inside that string (\\\"), ...
int quoteLevel(std::size_t r)
{
    int level = 0;
    while (r % 2 == 1) {
        ++level;
        r /= 2;
    }
    return level;
}

// A quote at i, bare or escaped (backslashes and then '"' or '\''): one past
// it, and its level; false when none starts there.
bool quoteAt(const std::string& t, std::size_t i, std::size_t& end, int& level)
{
    std::size_t k = i;
    while (k < t.size() && t[k] == '\\')
        ++k;
    if (k >= t.size() || (t[k] != '"' && t[k] != '\''))
        return false;
    end = k + 1;
    level = quoteLevel(k - i);
    return true;
}

// The first quote `q` from `from` on (its backslashes included) that ends a
// string of that level: one of that level or lower when backslashes escape,
// any one when they do not (XML). b == e == kNone when there is none.
Range closingQuote(const std::string& t, std::size_t from, char q, int level, bool escapes)
{
    for (std::size_t k = t.find(q, from); k != kNone; k = t.find(q, k + 1)) {
        std::size_t r = 0;
        while (k - r > from && t[k - r - 1] == '\\')
            ++r;
        if (!escapes || quoteLevel(r) <= level)
            return {k - r, k + 1};
    }
    return {kNone, kNone};
}

// The end of a string token that opens at i (one past its closing quote, or
// the end of the text when it is never closed). Reading stops before `stop`:
// when the string goes on beyond it, `*stopped` is set and `stop` returned.
std::size_t stringEnd(const std::string& t, std::size_t i, bool* closed = nullptr, std::size_t stop = kNone,
                      bool* stopped = nullptr)
{
    const char quote = t[i];
    const std::size_t n = std::min(t.size(), stop);
    if (closed)
        *closed = false;
    if (stopped)
        *stopped = false;
    for (++i; i < n; ++i) {
        if (t[i] == '\\') {
            ++i;
        } else if (t[i] == quote) {
            if (closed)
                *closed = true;
            return i + 1;
        }
    }
    if (n == t.size())
        return t.size();
    if (stopped)
        *stopped = true;
    return n;
}

// Where a JSON value that starts at v ends: at the next ',' or closing
// bracket outside strings and brackets, or the end of the text; `firstClose`
// is one past the bracket that closes the first one.
struct ValueEnd
{
    std::size_t end;
    std::size_t firstClose;
};

// The brackets met while the end of a JSON value is looked for, outside
// strings.
struct ValueBrackets
{
    int nested = 0;
    std::size_t firstClose = kNone;

    // Takes c, at e; false when c ends the value: a ',' or a closing bracket
    // outside the value's own brackets.
    bool take(char c, std::size_t e)
    {
        if (c == '{' || c == '[') {
            ++nested;
        } else if (c == '}' || c == ']') {
            if (nested == 0)
                return false;
            if (--nested == 0 && firstClose == kNone)
                firstClose = e + 1;
        } else if (c == ',' && nested == 0) {
            return false;
        }
        return true;
    }
};

ValueEnd jsonValueEnd(const std::string& t, std::size_t v)
{
    const std::size_t n = t.size();
    std::size_t e = v;
    ValueBrackets brackets;
    while (e < n) {
        const char c = t[e];
        if (c == '"' || c == '\'') {
            e = stringEnd(t, e);
            continue;
        }
        if (!brackets.take(c, e))
            break;
        ++e;
    }
    return {e, brackets.firstClose};
}

// The same for a value inside a string of the text, escaped `level` times
// (level > 0): quotes count at their own level only, and one of a lower
// level ends the string that holds the value, and so the value.
ValueEnd jsonValueEndAt(const std::string& t, std::size_t v, int level)
{
    const std::size_t n = t.size();
    std::size_t e = v;
    ValueBrackets brackets;
    char open = 0; // the quote of the string of this level we are in
    while (e < n) {
        std::size_t quoteEnd = 0;
        int quoteLevel = 0;
        if (quoteAt(t, e, quoteEnd, quoteLevel)) {
            const char q = t[quoteEnd - 1];
            if (quoteLevel < level)
                break;
            if (quoteLevel == level && (!open || open == q))
                open = open ? 0 : q;
            e = quoteEnd;
            continue;
        }
        const char c = t[e];
        if (c == '\\') {
            while (e < n && t[e] == '\\')
                ++e;
            continue;
        }
        if (!open && !brackets.take(c, e))
            break;
        ++e;
    }
    return {e, brackets.firstClose};
}

bool isLiteral(const std::string& t, std::size_t b, std::size_t e)
{
    const std::size_t n = e - b;
    return (n == 4 && (t.compare(b, 4, "true") == 0 || t.compare(b, 4, "null") == 0)) ||
           (n == 5 && t.compare(b, 5, "false") == 0);
}

// What a secret JSON key hides of the value at v, a value of a string of the
// text escaped `level` times (0: of the text itself): a string's content, a
// bracket's content, nothing for true, false and null (unless the text was
// cut right after them), else all of it.
Range jsonHidden(const std::string& t, std::size_t v, int level, bool truncated)
{
    const ValueEnd ve = level == 0 ? jsonValueEnd(t, v) : jsonValueEndAt(t, v, level);
    std::size_t last = ve.end;
    while (last > v && isSpace(t[last - 1]))
        --last;
    if (last == v)
        return {};
    std::size_t open = 0;
    int openLevel = 0;
    if (quoteAt(t, v, open, openLevel) && openLevel == level && (level > 0 || open == v + 1)) {
        const Range close = closingQuote(t, open, t[open - 1], level, true);
        if (close.b == kNone)
            return {open, t.size()};
        if (close.e == last)
            return {open, close.b};
    }
    if ((t[v] == '{' || t[v] == '[') && ve.firstClose == last)
        return {v + 1, last - 1};
    if (isLiteral(t, v, last) && !(truncated && last == t.size()))
        return {};
    return {v, last};
}

// What a secret name followed by '=' hides of the value at v: the content of
// a quoted value (a quote escaped as the text's strings escape it, or an
// entity) up to its closing quote, or the end of the text; a bare value up
// to a blank or a byte that ends values in markup, queries and JSON.
Range assignedHidden(const std::string& t, std::size_t v)
{
    const std::size_t n = t.size();
    if (v >= n)
        return {};
    if (t[v] == '&' && (startsWith(t, v, "&quot;") || startsWith(t, v, "&apos;"))) {
        const std::size_t quote = t.find(t[v + 1] == 'q' ? "&quot;" : "&apos;", v + 6);
        const std::size_t end = quote == kNone ? n : quote;
        const void* lt = std::memchr(t.data() + v + 6, '<', end - v - 6);
        return {v + 6, lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - t.data()) : end};
    }
    // A stray byte, or a stray quote of the other kind, before the quote.
    if ((std::strchr("<>{}[](),:/", t[v]) || (t[v] == '"' || t[v] == '\'')) && t[v] != '\0' && v + 1 < n &&
        (t[v + 1] == '"' || t[v + 1] == '\'') && t[v + 1] != t[v])
        ++v;
    std::size_t open = 0;
    int level = 0;
    if (quoteAt(t, v, open, level)) {
        const char q = t[open - 1];
        Range close = closingQuote(t, open, q, level, level > 0);
        // A quote that no blank or markup follows may be a stray one inside
        // the value: it is when the next quote comes before any markup or
        // other attribute, and ends a value (a blank, markup, a separator or
        // the end follows it).
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        const auto tagGoesOn = [&](std::size_t at) {
            return t[at] == '>' || t[at] == '<' || ((t[at] == '/' || t[at] == '?') && at + 1 < n && t[at + 1] == '>');
        };
        while (close.b != kNone && close.e < n && !blank(t[close.e]) && !tagGoesOn(close.e)) {
            const Range next = closingQuote(t, close.e, q, level, level > 0);
            if (next.b == kNone) { // no quote follows: the value runs on to a blank or markup
                std::size_t end = close.e;
                while (end < n && !blank(t[end]) && t[end] != '<' && t[end] != '>')
                    ++end;
                close = {end, end};
                break;
            }
            bool markup = false; // '<', '>', or '=' and a quote: another attribute
            for (std::size_t k = close.e; next.b != kNone && k < next.b && !markup; ++k)
                markup =
                    t[k] == '<' || t[k] == '>' || (t[k] == '=' && k + 1 < n && (t[k + 1] == '"' || t[k + 1] == '\''));
            if (next.b == kNone || markup ||
                (next.e < n && !blank(t[next.e]) && !tagGoesOn(next.e) && !std::strchr(",;&}])\\", t[next.e])))
                break;
            close = next;
        }
        return {open, close.b == kNone ? n : close.b};
    }
    std::size_t e = v;
    while (e < n && !isSpace(t[e]) && !std::strchr("<>\"'&,;}]\\", t[e]) &&
           !(t[e] == '/' && e + 1 < n && t[e + 1] == '>'))
        ++e;
    return {v, e};
}

// From p, the bytes of a value up to the quote (of any level) that ends it,
// or a byte that ends values; a quote that a name byte follows is a stray
// one inside the value, and reading goes on after it.
std::size_t valueRunEnd(const std::string& t, std::size_t p)
{
    const std::size_t n = t.size();
    while (p < n) {
        const char c = t[p];
        std::size_t end = 0;
        int level = 0;
        if ((c == '\\' || c == '"' || c == '\'') && quoteAt(t, p, end, level)) {
            if (end < n && isNameByte(t[end])) {
                p = end;
                continue;
            }
            return p;
        }
        if (c == ',' || c == '}' || c == ']' || c == '\n' || c == '\r')
            return p;
        ++p;
    }
    return n;
}

// What a secret key hides of the value at v when the text around it may be
// broken (a stray bracket, comma or quote after the colon, quotes escaped
// other than the key's): those bytes, and the value's own up to the quote
// that ends it. A bracket is read as jsonHidden reads it; true, false and
// null are kept, and so is a name that turns out to be the next key.
Range looseHidden(const std::string& t, std::size_t v, int level, bool truncated)
{
    const std::size_t n = t.size();
    const auto skip = [&](std::size_t p, const char* junk) {
        for (int skipped = 0; p < n && skipped < 8 && (isSpace(t[p]) || std::strchr(junk, t[p])) && t[p] != '\0';
             ++skipped)
            ++p;
        return p;
    };
    std::size_t p = skip(v, "\\\"'<>}]),:/");
    if (p >= n)
        return {};
    // A bracket is read as one, and as a stray byte before the value.
    Range bracket;
    if (t[p] == '{' || t[p] == '[') {
        bracket = jsonHidden(t, p, level, truncated);
        p = skip(p, "\\\"'<>{}[]),:/");
    }
    // A value that opens with a quote runs to its closing quote (a quote that
    // a name byte follows is a stray one inside it); any other to a byte
    // that ends values.
    std::size_t e = valueRunEnd(t, p);
    if (p > v && (t[p - 1] == '"' || t[p - 1] == '\'')) {
        std::size_t r = 0;
        while (p - 1 - r > v && t[p - 2 - r] == '\\')
            ++r;
        Range close = closingQuote(t, p, t[p - 1], quoteLevel(r), true);
        while (close.b != kNone && close.e < n && isNameByte(t[close.e]))
            close = closingQuote(t, close.e, t[p - 1], quoteLevel(r), true);
        e = close.b == kNone ? n : close.b;
    }
    std::size_t after = e;
    int quoteLevel = 0;
    quoteAt(t, e, after, quoteLevel);
    after = spaceEnd(t, after);
    if (e == p || (isLiteral(t, p, e) && !(truncated && e == n)) || (after < n && t[after] == ':'))
        return bracket;
    if (bracket.e <= bracket.b)
        return {v, e};
    return {v, std::max(e, bracket.e)};
}

// ---------------------------------------------------------------- XML elements

// Whether a tag name equal to [name, name + size) (without regard to case)
// starts at i.
bool tagNamed(const std::string& t, std::size_t i, const char* name, std::size_t size)
{
    if (i + size > t.size())
        return false;
    for (std::size_t k = 0; k < size; ++k)
        if (toLower(t[i + k]) != toLower(name[k]))
            return false;
    return i + size == t.size() || isSpace(t[i + size]) || t[i + size] == '>' || t[i + size] == '/';
}

// One past the '>' of the tag whose name starts at i: quoted attribute values
// are read whole; a '<' outside them ends a tag left open (returned as it is).
std::size_t tagEnd(const std::string& t, std::size_t i)
{
    const std::size_t n = t.size();
    char before = 0; // the last byte that is no blank
    for (std::size_t k = i; k < n; ++k) {
        const char c = t[k];
        if (c == '>')
            return k + 1;
        if (c == '<')
            return k;
        if ((c == '"' || c == '\'') && before == '=') {
            const std::size_t close = t.find(c, k + 1);
            if (close == kNone)
                return n;
            k = close;
        }
        if (!isSpace(c))
            before = c;
    }
    return n;
}

bool startsName(char c)
{
    return charKind(static_cast<unsigned char>(c)) == 1 || charKind(static_cast<unsigned char>(c)) == 2 || c == '_' ||
           c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// Where the content of an element named [name, name + size) that starts at q
// ends: at its matching closing tag (elements of the same name inside
// counted; CDATA, comments and the tags of other elements, with their
// attribute values, skipped whole), or the end of the text.
std::size_t xmlContentEnd(const std::string& t, std::size_t q, const char* name, std::size_t size,
                          std::size_t limit = kNone)
{
    const std::size_t n = t.size();
    std::size_t j = q;
    int nested = 0;
    while (j < n) {
        j = t.find('<', j);
        if (j == kNone || j >= limit)
            return n;
        if (startsWith(t, j, "<!--")) {
            const std::size_t c = t.find("-->", j + 4);
            j = c == kNone ? n : c + 3;
        } else if (startsWith(t, j, "<![CDATA[")) {
            const std::size_t c = t.find("]]>", j + 9);
            j = c == kNone ? n : c + 3;
        } else if (j + 1 < n && t[j + 1] == '/' && tagNamed(t, j + 2, name, size)) {
            if (nested == 0)
                return j;
            --nested;
            j += 2;
        } else if (j + 1 < n && startsName(t[j + 1])) {
            const std::size_t k = tagEnd(t, j + 1);
            if (tagNamed(t, j + 1, name, size) && !(k > j + 2 && t[k - 1] == '>' && t[k - 2] == '/'))
                ++nested;
            j = std::max(k, j + 1);
        } else {
            ++j;
        }
    }
    return n;
}

// ---------------------------------------------------------------- names as keys

// Past blanks and control bytes from i, also where a string of the text
// escapes them (\n, \u000f, and so on, with any number of backslashes).
std::size_t escapedSpaceEnd(const std::string& t, std::size_t i)
{
    const std::size_t n = t.size();
    for (;;) {
        i = spaceEnd(t, i);
        std::size_t k = i;
        while (k < n && t[k] == '\\')
            ++k;
        if (k == i || k >= n)
            return i;
        if (std::strchr("nrtbf", t[k]) && t[k] != '\0')
            i = k + 1;
        else if (t[k] == 'u' && hex4(t, k + 1, n) >= 0 && hex4(t, k + 1, n) < 0x20)
            i = k + 5;
        else
            return i;
    }
}

// The second pass: wherever a secret name stands as a key (`"name":`, its
// quote escaped or not, `name:`), an attribute or assignment (`name=`) or an
// element (`<name ...>`), what follows it is hidden, however the text around
// it reads. It does not depend on the first pass reading the text in step,
// so one stray byte before a secret cannot show it. Names are runs of
// letters, digits, '_' and '-'. The parts it hides are kept merged and in
// order; the text is read as far as it is written.
class KeyScanner
{
public:
    KeyScanner(const std::string& text, bool truncated)
        : m_t(text)
        , m_truncated(truncated)
    {
    }

    // Reads every name that starts before `to`, and a closing tag that
    // follows it before any other markup (within a bound): the text before
    // that tag may be hidden.
    void scanTo(std::size_t to)
    {
        const std::size_t n = m_t.size();
        std::size_t stop = std::min(to, n);
        if (stop > m_at && stop < n) {
            std::size_t k = std::max(stop, m_marklessTo);
            const std::size_t bound = std::min(n, stop + kLogTextLimit);
            if (k < bound) {
                const void* lt = std::memchr(m_t.data() + k, '<', bound - k);
                const void* gt = std::memchr(m_t.data() + k, '>', bound - k);
                const auto at = [&](const void* p) {
                    return p ? static_cast<std::size_t>(static_cast<const char*>(p) - m_t.data()) : bound;
                };
                k = std::min(at(lt), at(gt));
            }
            m_marklessTo = k;
            if (k + 2 < n && m_t[k] == '<' && m_t[k + 1] == '/')
                stop = k + 3;
        }
        std::size_t i = m_at;
        while (i < stop) {
            if (!isNameByte(m_t[i]) && escapeLength(i) == 0) {
                ++i;
                continue;
            }
            const std::size_t b = i;
            bool escaped = false;
            while (i < n) {
                if (isNameByte(m_t[i])) {
                    ++i;
                } else if (const std::size_t length = escapeLength(i)) {
                    i += length;
                    escaped = true;
                } else {
                    break;
                }
            }
            examine(b, i, escaped);
        }
        m_at = std::max(m_at, i);
    }

    // The first hidden part that ends after `at`, or ranges().size(). Asked
    // for in the order of the text, mostly.
    std::size_t firstAfter(std::size_t at)
    {
        while (m_cursor > 0 && m_ranges[m_cursor - 1].e > at)
            --m_cursor;
        while (m_cursor < m_ranges.size() && m_ranges[m_cursor].e <= at)
            ++m_cursor;
        return m_cursor;
    }
    const std::vector<Range>& ranges() const { return m_ranges; }

private:
    // The length of a \u escape at i (escaped once more for every further
    // backslash: "p\u0061ss" in a string carried in a string), or 0.
    std::size_t escapeLength(std::size_t i) const
    {
        std::size_t k = i;
        while (k < m_t.size() && m_t[k] == '\\')
            ++k;
        return k > i && k < m_t.size() && m_t[k] == 'u' && hex4(m_t, k + 1, m_t.size()) >= 0 ? k + 5 - i : 0;
    }

    // Whether the name [b, e) names a secret, its escapes decoded as often
    // as they were made (a name in a string carried in a string).
    bool secretName(std::size_t b, std::size_t e, bool escaped) const
    {
        if (!escaped)
            return namesSecret(m_t, b, e);
        std::string name = m_t.substr(b, e - b);
        for (int round = 0; round <= kLogTextMaxEmbedding && name.find('\\') != kNone; ++round)
            name = decodeJson(name, 0, name.size());
        return keyNamesSecret(name);
    }

    void examine(std::size_t b, std::size_t e, bool escaped)
    {
        const std::string& t = m_t;
        const std::size_t n = t.size();
        // Most names are no secret: that is decided first (a number is none).
        if (charKind(static_cast<unsigned char>(t[b])) == 3 &&
            std::all_of(t.begin() + static_cast<std::ptrdiff_t>(b), t.begin() + static_cast<std::ptrdiff_t>(e),
                        [](char c) { return charKind(static_cast<unsigned char>(c)) == 3; }))
            return;
        if (!secretName(b, e, escaped))
            return;
        const auto endsTag = [&](std::size_t at) {
            return at >= n || isSpace(t[at]) || t[at] == '>' || t[at] == '/' || t[at] == '<';
        };
        const bool tagEnds = endsTag(e);
        // <name, a stray byte or two before the end of the name allowed
        static constexpr ByteSet kInTagName = byteSet("}])\"'{[,:\\");
        const auto stray = [&](std::size_t at) { return at < n && in(kInTagName, t[at]); };
        if (b > 0 && t[b - 1] == '<' &&
            (tagEnds || (stray(e) && (endsTag(e + 1) || (stray(e + 1) && endsTag(e + 2)))))) {
            element(b, e);
            return;
        }
        // &lt;name&gt;: an element escaped in a text; its content up to its
        // escaped closing tag (its '/' escaped too, in a JSON string).
        // An escaped '>', as an entity by name or number.
        const auto gtAt = [&](std::size_t at) -> std::size_t {
            if (at >= n || t[at] != '&')
                return 0;
            return startsWith(t, at, "&gt;")                                    ? 4
                   : startsWith(t, at, "&#62;")                                 ? 5
                   : startsWith(t, at, "&#x3e;") || startsWith(t, at, "&#x3E;") ? 6
                                                                                : 0;
        };
        if (b >= 4 && t[b - 4] == '&' && t.compare(b - 4, 4, "&lt;") == 0 &&
            (e == n || isSpace(t[e]) || gtAt(e) || (t[e] == '/' && gtAt(e + 1)))) {
            if (!(e < n && t[e] == '/')) {
                std::size_t content = e;
                while (content < n && !gtAt(content) && t[content] != '<')
                    ++content;
                // the values of its attributes
                for (std::size_t k = e; k < content; ++k) {
                    if (t[k] != '=')
                        continue;
                    const std::size_t value = spaceEnd(t, k + 1);
                    if (value < content && (t[value] == '"' || t[value] == '\'')) {
                        const std::size_t close = t.find(t[value], value + 1);
                        add({value + 1, close == kNone || close > content ? content : close});
                        k = close == kNone ? content : close;
                    }
                }
                content += content < n ? gtAt(content) : 0;
                std::size_t close = n;
                int nested = 0;
                const std::size_t size = e - b;
                for (std::size_t lt = t.find("&lt;", content); lt != kNone; lt = t.find("&lt;", lt + 4)) {
                    if (startsWith(t, lt, "&lt;![CDATA[")) { // skipped whole
                        const std::size_t end = t.find("]]", lt);
                        if (end == kNone)
                            break;
                        lt = end;
                        continue;
                    }
                    std::size_t at = lt + 4;
                    const bool closing = startsWith(t, at, "/") || startsWith(t, at, "\\/");
                    if (closing)
                        at += t[at] == '/' ? 1 : 2;
                    bool named = at + size <= n;
                    for (std::size_t k = 0; named && k < size; ++k)
                        named = toLower(t[at + k]) == toLower(t[b + k]);
                    const std::size_t after = at + size;
                    if (!named ||
                        !(after == n || isSpace(t[after]) || gtAt(after) || (t[after] == '/' && gtAt(after + 1))))
                        continue;
                    if (!closing) {
                        nested += t[after] == '/' ? 0 : 1;
                    } else if (nested-- == 0) {
                        close = lt;
                        break;
                    }
                }
                add({content, close});
            }
            return;
        }
        // A closing tag: the text right before it is the element's, whether
        // or not its opening tag reads as one.
        // (A name at the very end may go on in the text that was cut off.)
        if (b > 1 && t[b - 1] == '/' && t[b - 2] == '<' && tagEnds && e < n) {
            // (A "]]>" or "-->" that ends a CDATA section or comment whose
            // opening went wrong is no markup.)
            const auto sectionEnd = [&](std::size_t at) {
                return at >= 3 && (t.compare(at - 3, 3, "]]>") == 0 || t.compare(at - 3, 3, "-->") == 0);
            };
            std::size_t start = b - 2;
            while (start > 0 && (t[start - 1] != '>' || sectionEnd(start)) && t[start - 1] != '<')
                start -= t[start - 1] == '>' ? 3 : 1;
            add({start, b - 2});
            return;
        }
        // name attribute=...: an opening tag that lost its '<'.
        if (e < n && isSpace(t[e])) {
            std::size_t a = spaceEnd(t, e);
            const std::size_t attribute = a;
            while (a < n && isNameByte(t[a]))
                ++a;
            if (a > attribute && a < n && t[a] == '=') {
                element(b, e);
                return;
            }
        }
        // name>: an opening tag that lost its '<'.
        if (e < n && t[e] == '>' && !(b > 0 && t[b - 1] == '/')) {
            add({e + 1, xmlContentEnd(t, e + 1, t.data() + b, e - b)});
            return;
        }
        // name=, with blanks, or a stray quote or bracket, before the '='.
        std::size_t k = spaceEnd(t, e);
        static constexpr ByteSet kBeforeEquals = byteSet("<>/\"'");
        for (int stray = 0; stray < 2 && k < n && in(kBeforeEquals, t[k]); ++stray)
            k = spaceEnd(t, k + 1);
        if (k < n && t[k] == '=') {
            add(assignedHidden(t, spaceEnd(t, k + 1)));
            return;
        }
        // An attribute that lost its '=': a quoted value right after the name.
        static constexpr ByteSet kNoValue = byteSet(":,[]{}()<>/=\"'\\");
        if (e + 1 < n && t[e] == '"' && !isSpace(t[e + 1]) && !in(kNoValue, t[e + 1])) {
            const std::size_t close = t.find('"', e + 1);
            add({e + 1, close == kNone ? n : close});
            return;
        }
        // A key: its closing quote (escaped or an entity), blanks, a colon;
        // a stray quote, bracket or comma or two may stand before the colon.
        std::size_t q = e;
        int level = -1;
        bool entity = false;
        std::size_t quoteEnd = 0; // one past the quote right after the name
        if (e < n && t[e] == '&' && (startsWith(t, e, "&quot;") || startsWith(t, e, "&apos;"))) {
            q = e + 6;
            entity = true;
        } else {
            static constexpr ByteSet kBeforeColon = byteSet("}])>,<{[/\\");
            for (int token = 0; token < 2; ++token) {
                const std::size_t at = escapedSpaceEnd(t, q);
                std::size_t end = 0;
                int tokenLevel = 0;
                if (at < n && quoteAt(t, at, end, tokenLevel)) {
                    if (at == e)
                        quoteEnd = end;
                    level = std::max(level, tokenLevel);
                    q = end;
                } else if (at < n && in(kBeforeColon, t[at])) {
                    q = at + 1;
                } else {
                    break;
                }
            }
        }
        k = escapedSpaceEnd(t, q);
        std::size_t v = kNone;
        if (k < n && t[k] == ':') {
            v = escapedSpaceEnd(t, k + 1);
        } else if (quoteEnd != 0) {
            // A quoted key that lost its colon: a value right after it.
            const std::size_t w = escapedSpaceEnd(t, quoteEnd);
            std::size_t end = 0;
            int valueLevel = 0;
            if (w < n && (quoteAt(t, w, end, valueLevel) || t[w] == '{' || t[w] == '[' || isNameByte(t[w])))
                v = w;
        }
        if (v == kNone)
            return;
        if (entity || (v < n && t[v] == '&' && (startsWith(t, v, "&quot;") || startsWith(t, v, "&apos;")))) {
            add(assignedHidden(t, v));
            return;
        }
        std::size_t open = 0;
        int valueLevel = -1;
        quoteAt(t, v, open, valueLevel);
        if (level < 0)
            level = valueLevel < 0 ? 0 : valueLevel;
        Range hidden = jsonHidden(t, v, level, m_truncated);
        // A string may hold a stray quote: its value goes on to the next
        // quote when no colon or line end comes first and that quote ends a
        // value (the quote after a value's own one always opens something).
        // (Also when a stray quote or bracket broke the string, so that all
        // of the value is hidden up to a separator inside it.)
        const bool content = hidden.b > v && hidden.e < n && t[hidden.e] == t[hidden.b - 1];
        const bool broken =
            hidden.b == v && hidden.e > v && hidden.e < n && (t[v] == '"' || t[v] == '\'') && t[hidden.e - 1] != t[v];
        if (level == 0 && (content || broken)) {
            const char quote = content ? t[hidden.e] : t[v];
            for (int stray = 0; stray < 4; ++stray) {
                const std::size_t from = content ? hidden.e + 1 : hidden.e;
                const Range next = closingQuote(t, from, quote, 0, true);
                if (next.b == kNone)
                    break;
                const std::size_t after = spaceEnd(t, next.e);
                if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(from),
                                t.begin() + static_cast<std::ptrdiff_t>(next.b),
                                [](char c) { return c == ':' || c == '\n'; }) ||
                    !(after >= n || t[after] == ',' || t[after] == '}' || t[after] == ']'))
                    break;
                hidden.e = content ? next.b : next.e;
            }
        }
        add(hidden);
        // Read loosely too where the text may be broken: the value is empty
        // or starts with a stray byte, or is quoted at another level than
        // the key, or the key is escaped.
        static constexpr ByteSet kStrayFirst = byteSet(":}]),<>/\\");
        const bool strayFirst = v < n && in(kStrayFirst, t[v]);
        if (hidden.e <= hidden.b || level > 0 || (valueLevel >= 0 && valueLevel != level) || strayFirst)
            add(looseHidden(t, v, level, m_truncated));
    }

    // An element with a secret name [b, e): the values of its attributes and
    // its content.
    void element(std::size_t b, std::size_t e)
    {
        const std::string& t = m_t;
        const std::size_t n = t.size();
        std::size_t q = e;
        while (q < n) {
            const char c = t[q];
            if (isSpace(c) || (c == '/' && !(q + 1 < n && t[q + 1] == '>'))) {
                ++q;
                continue;
            }
            if (c == '/') { // empty, unless its closing tag follows all the same
                const std::size_t content = q + 2;
                const std::size_t end = xmlContentEnd(t, content, t.data() + b, e - b, content + kLogTextLimit);
                if (end < n)
                    add({content, end});
                return;
            }
            if (c == '>' || c == '<') {
                const std::size_t content = c == '>' ? q + 1 : q;
                add({content, xmlContentEnd(t, content, t.data() + b, e - b)});
                return;
            }
            const std::size_t word = q;
            while (q < n && !isSpace(t[q]) && t[q] != '=' && t[q] != '>' && t[q] != '<' && t[q] != '/')
                ++q;
            std::size_t r = spaceEnd(t, q);
            // No attribute, or one right after a quote: the content run into
            // a tag that lost its '>'.
            if (r >= n || t[r] != '=' || t[word - 1] == '"' || t[word - 1] == '\'')
                add({word, q});
            if (r >= n || t[r] != '=')
                continue;
            r = spaceEnd(t, r + 1);
            const Range value = assignedHidden(t, r);
            add(value);
            q = std::max(value.e < n && (t[value.e] == '"' || t[value.e] == '\'') ? value.e + 1 : value.e, r);
        }
    }

    void add(Range r)
    {
        if (r.e <= r.b)
            return;
        auto first = std::lower_bound(m_ranges.begin(), m_ranges.end(), r.b,
                                      [](const Range& have, std::size_t b) { return have.e < b; });
        auto last = first;
        while (last != m_ranges.end() && last->b <= r.e) {
            r.b = std::min(r.b, last->b);
            r.e = std::max(r.e, last->e);
            ++last;
        }
        const std::size_t at = static_cast<std::size_t>(first - m_ranges.begin());
        m_ranges.insert(m_ranges.erase(first, last), r);
        m_cursor = std::min(m_cursor, at);
    }

    const std::string& m_t;
    bool m_truncated;
    std::size_t m_at = 0;
    std::size_t m_marklessTo = 0; // no '<' or '>' from the last `to` up to here
    std::vector<Range> m_ranges;
    std::size_t m_cursor = 0;
};

// ---------------------------------------------------------------- output

// The masked text as it is written, piece by piece in the order of the
// source, and where the byte at `from` went. Once more than `limit` bytes
// follow that place it reports full: the rest is never shown, so no more is
// written, and what would land before that place is not written either.
// Copies show what the second pass (KeyScanner) hides as the mask.
// `truncated`: the text is the start of a longer one.
class Writer
{
public:
    Writer(const std::string& text, std::size_t from, std::size_t limit, bool truncated = false)
        : m_text(text)
        , m_from(from)
        , m_limit(limit)
        , m_truncated(truncated)
        , m_keys(text, truncated)
    {
        m_out.reserve(std::min(text.size(), limit == kNone ? text.size() : 2 * limit) + 16);
    }

    void copy(std::size_t b, std::size_t e)
    {
        if (b >= e)
            return;
        // Only what can still be shown is read for names.
        std::size_t stop = e;
        if (m_limit != kNone) {
            if (m_mapped != kNone)
                stop = std::min(e, b + room());
            else if (m_from >= b && m_from < e)
                stop = std::min(e, m_from + m_limit + 1);
        }
        m_keys.scanTo(stop);
        const std::vector<Range>& hidden = m_keys.ranges();
        std::size_t at = b;
        for (std::size_t r = m_keys.firstAfter(b); at < stop; ++r) {
            const std::size_t shownEnd = r < hidden.size() ? std::min(std::max(hidden[r].b, at), stop) : stop;
            append(at, shownEnd);
            at = shownEnd;
            if (at >= stop)
                break;
            const std::size_t hiddenEnd = std::min(hidden[r].e, stop);
            hide(at, hiddenEnd, hidden[r].e);
            at = hiddenEnd;
        }
    }

    void put(std::size_t b, std::size_t e, const std::string& replacement)
    {
        (void)b;
        m_changed = true;
        if (m_mapped == kNone) {
            if (m_from >= e)
                return;
            m_mapped = m_out.size();
        }
        m_out += replacement;
    }

    bool full() const { return m_limit != kNone && m_mapped != kNone && m_out.size() > m_mapped + m_limit; }
    // Whether [.., e) lies wholly before the piece.
    bool before(std::size_t e) const { return m_mapped == kNone && m_from >= e; }
    // How many more bytes of output the piece can take.
    std::size_t room() const
    {
        if (m_limit == kNone)
            return kNone;
        if (m_mapped == kNone)
            return m_limit + 1;
        const std::size_t cap = m_mapped + m_limit + 1;
        return m_out.size() < cap ? cap - m_out.size() : 0;
    }
    // Where bytes copied from b on stop reaching the piece.
    std::size_t showEnd(std::size_t b) const
    {
        if (m_limit == kNone)
            return kNone;
        return m_mapped != kNone ? b + room() : std::max(b, m_from) + m_limit + 1;
    }
    bool changed() const { return m_changed; }
    bool truncated() const { return m_truncated; }
    std::size_t mapped() const { return m_mapped; }
    std::string& out() { return m_out; }

private:
    void append(std::size_t b, std::size_t e)
    {
        if (b >= e)
            return;
        if (m_mapped == kNone) {
            if (m_from >= e)
                return;
            m_mapped = m_out.size() + (m_from > b ? m_from - b : 0);
        }
        m_out.append(m_text, b, std::min(e - b, room()));
    }

    // [b, e) of a hidden part that ends at `end`: one mask stands for it.
    void hide(std::size_t b, std::size_t e, std::size_t end)
    {
        if (b < m_hiddenTo) { // its mask is written (or due) already
            if (m_mapped == kNone && m_from < e) {
                if (m_hiddenOut == kNone) {
                    m_hiddenOut = m_out.size();
                    m_out += kMask;
                }
                m_mapped = m_hiddenOut;
            }
            return;
        }
        m_hiddenTo = end;
        m_changed = true;
        m_hiddenOut = kNone;
        if (m_mapped == kNone) {
            if (m_from >= e)
                return;
            m_mapped = m_out.size();
        }
        m_hiddenOut = m_out.size();
        m_out += kMask;
    }

    const std::string& m_text;
    std::size_t m_from;
    std::size_t m_limit;
    bool m_truncated;
    KeyScanner m_keys;
    std::size_t m_mapped = kNone;
    std::size_t m_hiddenTo = 0;      // the end of the hidden part whose mask was written last
    std::size_t m_hiddenOut = kNone; // where that mask went
    bool m_changed = false;
    std::string m_out;
};

void maskText(const std::string& t, Writer& w, int depth);

// A raw cut at e in [b, e) that splits no escape or entity (the last
// `introducer` in the few bytes before e moves the cut before it).
std::size_t safeCut(const std::string& t, std::size_t b, std::size_t e, char introducer)
{
    for (std::size_t k = e; k > b && k + 12 > e; --k)
        if (t[k - 1] == introducer) {
            std::size_t cut = k - 1;
            while (cut > b && t[cut - 1] == introducer)
                --cut;
            return cut;
        }
    return e;
}

// A value that may carry a body of its own, masked at the next depth as far
// as it can reach the piece (`room` bytes): decode(take, whole) gives the
// value's first `take` raw bytes decoded (whole set when that is all of it).
// Reads more only while what it read does not fill the room. False when
// nothing in it was hidden (the value is written as it stands).
template <class Decode>
bool maskCarried(Decode&& decode, int depth, std::size_t room, std::string& masked)
{
    std::size_t take = room == kNone ? kNone : 2 * room + 256;
    for (;;) {
        bool whole = false;
        const std::string decoded = decode(take, whole);
        if (!looksLikeBody(decoded))
            return false;
        if (depth + 1 > kLogTextMaxEmbedding) {
            masked = kMask;
            return true;
        }
        Writer inner(decoded, 0, room, !whole);
        maskText(decoded, inner, depth + 1);
        if (whole || inner.full()) {
            if (!inner.changed())
                return false;
            masked.swap(inner.out());
            return true;
        }
        take = take > kNone / 4 ? kNone : take * 2;
    }
}

// ---------------------------------------------------------------- XML

// Hides the content of a secret element from q (after its opening tag) up to
// its matching closing tag, or to the end. Returns where the closing tag
// starts.
std::size_t hideXmlContent(const std::string& t, std::size_t q, const char* name, std::size_t size, Writer& w)
{
    const std::size_t j = xmlContentEnd(t, q, name, size);
    w.put(q, j, kMask);
    return j;
}

// An XML text from b (with its quotes when `quote` is set: an attribute
// value) to e, written as it stands unless it holds a body with something
// hidden. `stopped`: the text goes on beyond e, up to the next '<'. Returns
// where it ends, as far as it was read.
std::size_t writeXmlText(const std::string& t, std::size_t b, std::size_t e, char quote, Writer& w, int depth,
                         bool stopped = false)
{
    const std::size_t cb = quote ? b + 1 : b;
    const bool closed = quote && e > cb && t[e - 1] == quote;
    std::size_t ce = closed ? e - 1 : e;
    std::string masked;
    const auto decode = [&](std::size_t take, bool& whole) {
        if (stopped && (take == kNone || cb + take > ce)) {
            const std::size_t stop = take == kNone || take > t.size() - cb ? t.size() : cb + take;
            const void* lt = std::memchr(t.data() + ce, '<', stop - ce);
            if (lt || stop == t.size()) {
                stopped = false;
                ce = e = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - t.data()) : stop;
            } else {
                ce = stop;
            }
        }
        whole = !stopped && (take == kNone || cb + take >= ce);
        return decodeXml(t, cb, whole ? ce : safeCut(t, cb, std::min(ce, cb + take), '&'));
    };
    if (cb >= ce || w.before(e) || !xmlMayHoldBody(t, cb, ce) || !maskCarried(decode, depth, w.room(), masked)) {
        w.copy(b, e);
        if (stopped && !w.full()) { // the piece goes on beyond where the text was read
            const std::size_t lt = t.find('<', e);
            const std::size_t end = lt == kNone ? t.size() : lt;
            w.copy(e, end);
            return end;
        }
        return e;
    }
    std::string piece;
    if (quote)
        piece += quote;
    piece += encodeXml(masked, quote);
    if (closed)
        piece += quote;
    w.put(b, e, piece);
    if (stopped && !w.full()) {
        const std::size_t lt = t.find('<', e);
        return lt == kNone ? t.size() : lt;
    }
    return e;
}

// A comment or CDATA section from b: its opening `open`, raw content [cb, ce),
// its closing `close` when ce < e.
void writeXmlSection(const std::string& t, std::size_t b, std::size_t ce, std::size_t e, const char* open,
                     const char* close, Writer& w, int depth)
{
    const std::size_t cb = b + std::strlen(open);
    std::string masked;
    const auto decode = [&](std::size_t take, bool& whole) {
        whole = take == kNone || cb + take >= ce;
        return t.substr(cb, (whole ? ce : cb + take) - cb);
    };
    if (w.before(e) || !xmlMayHoldBody(t, cb, ce) || !maskCarried(decode, depth, w.room(), masked)) {
        w.copy(b, e);
        return;
    }
    // The masked content must not end its section early.
    const std::string split = std::string(close).substr(0, 2) + std::string(close) + open + (close + 2);
    std::string piece = open + replaceAll(std::move(masked), close, split.c_str());
    if (ce < e)
        piece += close;
    w.put(b, e, piece);
}

// An opening tag at i (t[i] == '<', a name follows): its attributes, and the
// content of a secret element. Returns where reading goes on.
std::size_t xmlOpenTag(const std::string& t, std::size_t i, Writer& w, int depth)
{
    const std::size_t n = t.size();
    std::size_t nameEnd = i + 1;
    while (nameEnd < n && !isSpace(t[nameEnd]) && t[nameEnd] != '>' && t[nameEnd] != '/' && t[nameEnd] != '<')
        ++nameEnd;
    if (nameEnd == i + 1) { // a '<' that opens nothing
        w.copy(i, i + 1);
        return i + 1;
    }
    const bool secret = namesSecret(t, i + 1, nameEnd);
    w.copy(i, nameEnd);

    std::size_t q = nameEnd;
    bool closed = false;
    bool empty = false;
    while (q < n) {
        const char c = t[q];
        if (isSpace(c)) {
            const std::size_t e = spaceEnd(t, q);
            w.copy(q, e);
            q = e;
            continue;
        }
        if (c == '>' || (c == '/' && q + 1 < n && t[q + 1] == '>')) {
            const std::size_t e = c == '>' ? q + 1 : q + 2;
            w.copy(q, e);
            q = e;
            closed = true;
            empty = c == '/';
            break;
        }
        if (c == '<') // a tag left open
            break;
        if (c == '/') {
            w.copy(q, q + 1);
            ++q;
            continue;
        }
        // An attribute: its name, '=', its value.
        const std::size_t an = q;
        while (q < n && !isSpace(t[q]) && t[q] != '=' && t[q] != '>' && t[q] != '<' && t[q] != '/')
            ++q;
        const bool hideValue = secret || namesSecret(t, an, q);
        std::size_t r = spaceEnd(t, q);
        if (r >= n || t[r] != '=') {
            w.copy(an, q);
            continue;
        }
        r = spaceEnd(t, r + 1);
        w.copy(an, r);
        // Quoted up to its quote (or a '<', which no attribute value holds), or bare.
        char quote = 0;
        std::size_t ve = r;
        if (r < n && (t[r] == '"' || t[r] == '\'')) {
            quote = t[r];
            ve = r + 1;
            while (ve < n && t[ve] != quote && t[ve] != '<')
                ++ve;
            if (ve < n && t[ve] == quote)
                ++ve;
        } else {
            while (ve < n && !isSpace(t[ve]) && t[ve] != '>' && t[ve] != '<' &&
                   !(t[ve] == '/' && ve + 1 < n && t[ve + 1] == '>'))
                ++ve;
        }
        q = ve;
        if (ve == r)
            continue;
        if (hideValue)
            w.put(r, ve, quote ? std::string(1, quote) + kMask + quote : std::string(kMask));
        else
            writeXmlText(t, r, ve, quote, w, depth);
    }
    if (secret && !empty && (closed || q < n))
        return hideXmlContent(t, q, t.data() + i + 1, nameEnd - i - 1, w);
    return q;
}

// Markup at i (t[i] == '<'). Returns where reading goes on.
std::size_t xmlMarkup(const std::string& t, std::size_t i, Writer& w, int depth)
{
    const std::size_t n = t.size();
    if (startsWith(t, i, "<!--") || startsWith(t, i, "<![CDATA[")) {
        const bool comment = t[i + 2] == '-';
        const char* open = comment ? "<!--" : "<![CDATA[";
        const char* close = comment ? "-->" : "]]>";
        const std::size_t c = t.find(close, i + std::strlen(open));
        const std::size_t ce = c == kNone ? n : c;
        const std::size_t e = c == kNone ? n : c + 3;
        writeXmlSection(t, i, ce, e, open, close, w, depth);
        return e;
    }
    if (i + 1 < n && (t[i + 1] == '?' || t[i + 1] == '!' || t[i + 1] == '/')) {
        // A declaration, an instruction or a closing tag: to its '>', or up
        // to the next '<' when it is left open.
        std::size_t e = i + 2;
        while (e < n && t[e] != '>' && t[e] != '<')
            ++e;
        if (e < n && t[e] == '>')
            ++e;
        w.copy(i, std::min(e, n));
        return std::min(e, n);
    }
    return xmlOpenTag(t, i, w, depth);
}

void maskXml(const std::string& t, Writer& w, int depth)
{
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && !w.full()) {
        if (t[i] == '<') {
            i = xmlMarkup(t, i, w, depth);
            continue;
        }
        // A text: up to the next '<', looked for only as far as the piece
        // can reach.
        const std::size_t bound = w.showEnd(i);
        const std::size_t stop = bound == kNone || bound > n - 2 ? n : bound + 2;
        const void* lt = std::memchr(t.data() + i, '<', stop - i);
        const std::size_t e = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - t.data()) : stop;
        i = writeXmlText(t, i, e, 0, w, depth, !lt && stop < n);
    }
}

// ---------------------------------------------------------------- JSON

// The end of a bare word (a number, a literal, an unquoted key) at i.
std::size_t wordEnd(const std::string& t, std::size_t i)
{
    while (i < t.size()) {
        const char c = t[i];
        if (isSpace(c) || c == ',' || c == '}' || c == ']' || c == ':' || c == '"' || c == '\'' || c == '{' || c == '[')
            break;
        ++i;
    }
    return i;
}

bool colonFollows(const std::string& t, std::size_t i)
{
    i = spaceEnd(t, i);
    return i < t.size() && t[i] == ':';
}

// Hides what a secret key that ends at p holds: blanks and a colon stay, the
// value up to the next ',' or closing bracket outside strings and brackets
// becomes the mask. Returns where reading goes on.
std::size_t hideJsonValue(const std::string& t, std::size_t p, Writer& w)
{
    const std::size_t n = t.size();
    std::size_t v = spaceEnd(t, p);
    if (v < n && t[v] == ':')
        v = spaceEnd(t, v + 1);
    w.copy(p, v);

    const ValueEnd ve = jsonValueEnd(t, v);
    std::size_t last = ve.end;
    while (last > v && isSpace(t[last - 1]))
        --last;
    if (last == v)
        return v;
    const char first = t[v];
    if ((first == '"' || first == '\'') && stringEnd(t, v) == last) {
        w.put(v, last, std::string(1, first) + kMask + first);
    } else if ((first == '{' || first == '[') && ve.firstClose == last) {
        w.put(v, last, std::string(1, first) + kMask + (first == '{' ? '}' : ']'));
    } else if (isLiteral(t, v, last) && !(w.truncated() && last == n)) {
        w.copy(v, last);
    } else {
        w.put(v, last, kMask);
    }
    return last;
}

// A string value that opens at i and ends at `end` (`stopped`: it goes on
// beyond, its end not looked for yet): written as it stands unless it holds
// a body with something hidden. Returns where it ends, as far as it was read
// (only once the piece is full can that be short of its end).
std::size_t writeJsonString(const std::string& t, std::size_t i, std::size_t end, bool closed, bool stopped, Writer& w,
                            int depth)
{
    const char quote = t[i];
    const std::size_t cb = i + 1;
    std::size_t ce = closed ? end - 1 : end;
    const auto decode = [&](std::size_t take, bool& whole) {
        if (stopped && (take == kNone || cb + take > ce)) {
            bool stillStopped = false;
            const std::size_t e = stringEnd(t, i, &closed, take == kNone ? kNone : cb + take + 1, &stillStopped);
            if (!stillStopped) {
                stopped = false;
                end = e;
                ce = closed ? e - 1 : e;
            } else {
                ce = e;
            }
        }
        whole = !stopped && (take == kNone || cb + take >= ce);
        return decodeJson(t, cb, whole ? ce : safeCut(t, cb, std::min(ce, cb + take), '\\'));
    };
    std::string masked;
    if (w.before(end) || !jsonMayHoldBody(t, cb, ce) || !maskCarried(decode, depth, w.room(), masked)) {
        w.copy(i, end);
        if (stopped && !w.full()) { // the piece goes on beyond where the string was read
            const std::size_t real = stringEnd(t, i);
            w.copy(end, real);
            return real;
        }
        return end;
    }
    std::string piece(1, quote);
    piece += encodeJson(masked, quote);
    if (closed && !stopped)
        piece += quote;
    w.put(i, end, piece);
    return stopped && !w.full() ? stringEnd(t, i) : end;
}

// A simple tag "<name>" at i in a JSON text: one past its '>', or 0.
std::size_t simpleTagEnd(const std::string& t, std::size_t i)
{
    std::size_t k = i + 1;
    if (k >= t.size() || !(charKind(static_cast<unsigned char>(t[k])) == 1 ||
                           charKind(static_cast<unsigned char>(t[k])) == 2 || t[k] == '_'))
        return 0;
    while (k < t.size() && (charKind(static_cast<unsigned char>(t[k])) != 0 || std::strchr("_.:-", t[k])) &&
           t[k] != '\0')
        ++k;
    return k < t.size() && t[k] == '>' ? k + 1 : 0;
}

void maskJson(const std::string& t, Writer& w, int depth)
{
    const std::size_t n = t.size();
    std::vector<char> open; // '{' or '[' of each bracket we are in
    bool keyPlace = false;  // the next token stands where an object's key stands
    std::size_t i = 0;
    while (i < n && !w.full()) {
        const char c = t[i];
        if (isSpace(c)) {
            const std::size_t e = spaceEnd(t, i);
            w.copy(i, e);
            i = e;
            continue;
        }
        if (c == '{' || c == '[' || c == '}' || c == ']' || c == ',' || c == ':') {
            if (c == '{' || c == '[')
                open.push_back(c);
            else if ((c == '}' || c == ']') && !open.empty())
                open.pop_back();
            keyPlace = c == '{' || (c == ',' && !open.empty() && open.back() == '{');
            w.copy(i, i + 1);
            ++i;
            continue;
        }
        if (c == '<') {
            if (const std::size_t e = simpleTagEnd(t, i)) {
                w.copy(i, e);
                i = namesSecret(t, i + 1, e - 1) ? hideXmlContent(t, e, t.data() + i + 1, e - i - 2, w) : e;
                keyPlace = false;
                continue;
            }
        }
        const bool quoted = c == '"' || c == '\'';
        bool closed = false;
        bool stopped = false;
        // A string is read only as far as the piece can reach.
        const std::size_t bound = w.showEnd(i);
        const std::size_t end =
            quoted ? stringEnd(t, i, &closed, bound == kNone ? kNone : bound + 2, &stopped) : wordEnd(t, i);
        const bool isKey = !stopped && (keyPlace || colonFollows(t, end));
        keyPlace = false;
        if (isKey) {
            w.copy(i, end);
            const std::size_t b = quoted ? i + 1 : i;
            const std::size_t e = quoted && closed ? end - 1 : end;
            // The name as it reads once its escapes are decoded.
            const bool secret = std::find(t.begin() + b, t.begin() + e, '\\') == t.begin() + e
                                    ? namesSecret(t, b, e)
                                    : keyNamesSecret(decodeJson(t, b, e));
            i = secret ? hideJsonValue(t, end, w) : end;
            continue;
        }
        if (quoted)
            i = writeJsonString(t, i, end, closed, stopped, w, depth);
        else {
            w.copy(i, end);
            i = end;
        }
    }
}

void maskText(const std::string& t, Writer& w, int depth)
{
    std::size_t i = spaceEnd(t, 0);
    if (startsWith(t, i, "\xEF\xBB\xBF"))
        i = spaceEnd(t, i + 3);
    if (i < t.size() && t[i] == '<')
        maskXml(t, w, depth);
    else
        maskJson(t, w, depth);
}

} // namespace

bool keyNamesSecret(const std::string& key)
{
    return namesSecret(key.data(), key.size());
}

std::string logSafeText(const std::string& text, std::size_t from)
{
    if (from > text.size())
        from = text.size();
    Writer w(text, from, kLogTextLimit);
    maskText(text, w, 0);
    std::string out = std::move(w.out());
    out.erase(0, w.mapped() == kNone ? out.size() : w.mapped());
    if (out.size() <= kLogTextLimit)
        return out;
    std::size_t cut = kLogTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
        --cut;
    out.resize(cut);
    out += "...[cut, " + std::to_string(text.size() - from) + " bytes in all]";
    return out;
}

} // namespace protocol

#include "Protocol/JSONStruct/LogSafeText.h"

#include <algorithm>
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

bool namesSecret(const char* p, std::size_t n)
{
    // Every key of a body is looked at: names of ordinary length are split
    // on the stack.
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
        char c;
    } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    out.reserve(e - b);
    for (std::size_t i = b; i < e; ++i) {
        if (t[i] != '&') {
            out += t[i];
            continue;
        }
        bool done = false;
        for (const auto& entity : kEntities) {
            const std::size_t n = std::strlen(entity.name);
            if (i + n <= e && t.compare(i, n, entity.name) == 0) {
                out += entity.c;
                i += n - 1;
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

// ---------------------------------------------------------------- output

// The masked text as it is written, piece by piece in the order of the
// source, and where the byte at `from` went. With a limit it reports full
// once more than `limit` bytes follow that place: the rest is never shown.
class Writer
{
public:
    Writer(const std::string& text, std::size_t from, std::size_t limit)
        : m_text(text)
        , m_from(from)
        , m_limit(limit)
    {
        m_out.reserve(std::min(text.size(), limit == kNone ? text.size() : from + 2 * limit));
    }

    void copy(std::size_t b, std::size_t e)
    {
        if (m_mapped == kNone && m_from >= b && m_from < e)
            m_mapped = m_out.size() + (m_from - b);
        m_out.append(m_text, b, e - b);
    }

    void put(std::size_t b, std::size_t e, const std::string& replacement)
    {
        if (m_mapped == kNone && m_from >= b && m_from < e)
            m_mapped = m_out.size();
        m_out += replacement;
    }

    bool full() const { return m_limit != kNone && m_mapped != kNone && m_out.size() > m_mapped + m_limit; }
    std::size_t mapped() const { return m_mapped; }
    std::string& out() { return m_out; }

private:
    const std::string& m_text;
    std::size_t m_from;
    std::size_t m_limit;
    std::size_t m_mapped = kNone;
    std::string m_out;
};

void maskText(const std::string& t, Writer& w, int depth);

// A value that holds a body of its own, masked at the next depth: false when
// masking changes nothing (the value is written as it stands).
bool maskEmbedded(const std::string& decoded, int depth, std::string& masked)
{
    if (!looksLikeBody(decoded))
        return false;
    if (depth + 1 > kLogTextMaxEmbedding) {
        masked = kMask;
        return true;
    }
    Writer inner(decoded, kNone, kNone);
    maskText(decoded, inner, depth + 1);
    if (inner.out() == decoded)
        return false;
    masked.swap(inner.out());
    return true;
}

// ---------------------------------------------------------------- XML

// Whether a tag name equal to `name` (without regard to case) starts at i.
bool tagNamed(const std::string& t, std::size_t i, const std::string& name)
{
    const std::size_t n = name.size();
    if (i + n > t.size())
        return false;
    for (std::size_t k = 0; k < n; ++k)
        if (toLower(t[i + k]) != toLower(name[k]))
            return false;
    return i + n == t.size() || isSpace(t[i + n]) || t[i + n] == '>' || t[i + n] == '/';
}

// Hides the content of a secret element from q (after its opening tag) up to
// its matching closing tag, or to the end. Returns where the closing tag
// starts.
std::size_t hideXmlContent(const std::string& t, std::size_t q, const std::string& name, Writer& w)
{
    const std::size_t n = t.size();
    std::size_t j = q;
    int nested = 0;
    while (j < n) {
        if (t[j] != '<') {
            j = t.find('<', j);
            if (j == kNone)
                j = n;
            continue;
        }
        if (startsWith(t, j, "<!--")) {
            const std::size_t c = t.find("-->", j + 4);
            j = c == kNone ? n : c + 3;
        } else if (startsWith(t, j, "<![CDATA[")) {
            const std::size_t c = t.find("]]>", j + 9);
            j = c == kNone ? n : c + 3;
        } else if (j + 1 < n && t[j + 1] == '/' && tagNamed(t, j + 2, name)) {
            if (nested == 0)
                break;
            --nested;
            j += 2;
        } else if (tagNamed(t, j + 1, name)) {
            std::size_t k = j + 1;
            while (k < n && t[k] != '>')
                ++k;
            if (k < n && t[k - 1] != '/')
                ++nested;
            j = k < n ? k + 1 : n;
        } else {
            ++j;
        }
    }
    w.put(q, j, kMask);
    return j;
}

// An XML text [b, e) (with its quotes when `quote` is set: an attribute
// value), written as it stands unless it holds a body with something hidden.
void writeXmlText(const std::string& t, std::size_t b, std::size_t e, char quote, Writer& w, int depth)
{
    const std::size_t cb = quote ? b + 1 : b;
    const bool closed = quote && e > cb && t[e - 1] == quote;
    const std::size_t ce = closed ? e - 1 : e;
    std::string masked;
    if (cb >= ce || !xmlMayHoldBody(t, cb, ce) || !maskEmbedded(decodeXml(t, cb, ce), depth, masked)) {
        w.copy(b, e);
        return;
    }
    std::string piece;
    if (quote)
        piece += quote;
    piece += encodeXml(masked, quote);
    if (closed)
        piece += quote;
    w.put(b, e, piece);
}

// A comment or CDATA section from b: its opening `open`, raw content [cb, ce),
// its closing `close` when ce < e.
void writeXmlSection(const std::string& t, std::size_t b, std::size_t ce, std::size_t e, const char* open,
                     const char* close, Writer& w, int depth)
{
    const std::size_t cb = b + std::strlen(open);
    std::string masked;
    if (!xmlMayHoldBody(t, cb, ce) || !maskEmbedded(t.substr(cb, ce - cb), depth, masked)) {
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
        return hideXmlContent(t, q, t.substr(i + 1, nameEnd - i - 1), w);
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
        std::size_t e = t.find('<', i);
        if (e == kNone)
            e = n;
        writeXmlText(t, i, e, 0, w, depth);
        i = e;
    }
}

// ---------------------------------------------------------------- JSON

// The end of a string token that opens at i (one past its closing quote, or
// the end of the text when it is never closed).
std::size_t stringEnd(const std::string& t, std::size_t i, bool* closed = nullptr)
{
    const char quote = t[i];
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\') {
            ++i;
        } else if (t[i] == quote) {
            if (closed)
                *closed = true;
            return i + 1;
        }
    }
    if (closed)
        *closed = false;
    return t.size();
}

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

bool isLiteral(const std::string& t, std::size_t b, std::size_t e)
{
    const std::size_t n = e - b;
    return (n == 4 && (t.compare(b, 4, "true") == 0 || t.compare(b, 4, "null") == 0)) ||
           (n == 5 && t.compare(b, 5, "false") == 0);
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

    std::size_t e = v;
    std::size_t firstClose = kNone; // one past the bracket that closes the first one
    int nested = 0;
    while (e < n) {
        const char c = t[e];
        if (c == '"' || c == '\'') {
            e = stringEnd(t, e);
            continue;
        }
        if (c == '{' || c == '[') {
            ++nested;
        } else if (c == '}' || c == ']') {
            if (nested == 0)
                break;
            if (--nested == 0 && firstClose == kNone)
                firstClose = e + 1;
        } else if (c == ',' && nested == 0) {
            break;
        }
        ++e;
    }
    std::size_t last = e;
    while (last > v && isSpace(t[last - 1]))
        --last;
    if (last == v)
        return v;
    const char first = t[v];
    if ((first == '"' || first == '\'') && stringEnd(t, v) == last) {
        w.put(v, last, std::string(1, first) + kMask + first);
    } else if ((first == '{' || first == '[') && firstClose == last) {
        w.put(v, last, std::string(1, first) + kMask + (first == '{' ? '}' : ']'));
    } else if (isLiteral(t, v, last)) {
        w.copy(v, last);
    } else {
        w.put(v, last, kMask);
    }
    return last;
}

// A string value [i, end): written as it stands unless it holds a body with
// something hidden.
void writeJsonString(const std::string& t, std::size_t i, std::size_t end, bool closed, Writer& w, int depth)
{
    const char quote = t[i];
    const std::size_t cb = i + 1;
    const std::size_t ce = closed ? end - 1 : end;
    std::string masked;
    if (!jsonMayHoldBody(t, cb, ce) || !maskEmbedded(decodeJson(t, cb, ce), depth, masked)) {
        w.copy(i, end);
        return;
    }
    std::string piece(1, quote);
    piece += encodeJson(masked, quote);
    if (closed)
        piece += quote;
    w.put(i, end, piece);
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
                i = namesSecret(t, i + 1, e - 1) ? hideXmlContent(t, e, t.substr(i + 1, e - i - 2), w) : e;
                keyPlace = false;
                continue;
            }
        }
        const bool quoted = c == '"' || c == '\'';
        bool closed = false;
        const std::size_t end = quoted ? stringEnd(t, i, &closed) : wordEnd(t, i);
        const bool isKey = keyPlace || colonFollows(t, end);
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
            writeJsonString(t, i, end, closed, w, depth);
        else
            w.copy(i, end);
        i = end;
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

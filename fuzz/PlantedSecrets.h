#pragma once

// Reply bodies with planted secrets, for the log masker's fuzz target and
// its property test: JSON and XML bodies of random shape (nested objects,
// arrays, elements, attributes, CDATA, comments, bodies carried in strings
// and texts, loose forms: single quotes, bare keys, missing colons, control
// bytes before a colon, unterminated ends), with secrets under secret names
// in every form the masker promises to hide (LogSafeText.h).
//
// Every planted text holds the marker "QZ" at its start, middle and end, and
// every planted number is made of the digits 5 to 9 only, five or more of
// them; no other part of a body holds a capital Q or more than four digits
// from 5 to 9 in a row. So a masked text shows a secret exactly when it
// holds "QZ" or such a run of digits (showsSecret). A body with nothing
// planted uses names that are no secret only, so that masking must leave it
// as it is.
//
// withStrayByte corrupts a body by one byte without touching a name: its
// secrets must stay hidden all the same (unless its secrets are hidden only
// while it is read in step: PlantedBody::inStepOnly).
//
// The choices come from a Choices source: the fuzzer's bytes, or a random
// engine in the test.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace ostrel_fuzz {

class Choices
{
public:
    virtual ~Choices() = default;
    // A number in [0, bound), bound > 0.
    virtual unsigned next(unsigned bound) = 0;
    bool chance(unsigned oneIn) { return next(oneIn) == 0; }
};

// Choices read from bytes; zeros once they run out.
class ByteChoices : public Choices
{
public:
    ByteChoices(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    unsigned next(unsigned bound) override
    {
        unsigned v = 0;
        for (unsigned range = 1; range < bound && m_at < m_size; range *= 256)
            v = v * 256 + m_data[m_at++];
        return v % bound;
    }
    bool exhausted() const { return m_at >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

class RandomChoices : public Choices
{
public:
    explicit RandomChoices(std::mt19937& random)
        : m_random(random)
    {
    }
    unsigned next(unsigned bound) override { return static_cast<unsigned>(m_random() % bound); }

private:
    std::mt19937& m_random;
};

struct PlantedBody
{
    std::string text;
    bool planted = false; // a secret was planted (and maybe cut off again by a truncation)
    // A secret is hidden only while the body is read in step: a JSON secret
    // holds an array or object (a stray closing bracket inside it would end
    // it early, and what follows would no longer stand under the secret's
    // name), or a bare key lost its colon (it stands as a key only where an
    // object's key stands), or a body is carried in a string or an XML text,
    // escaped (read as a body only once the value is decoded), or the body
    // ends early. Such bodies get no stray byte.
    bool inStepOnly = false;
};

// Whether a masked text shows any part of a planted secret (the cut note
// "...[cut, N bytes in all]" aside).
inline bool showsSecret(std::string masked)
{
    const std::size_t note = masked.rfind("...[cut, ");
    if (note != std::string::npos)
        masked.resize(note);
    if (masked.find("QZ") != std::string::npos)
        return true;
    int run = 0;
    for (const char c : masked) {
        run = c >= '5' && c <= '9' ? run + 1 : 0;
        if (run >= 5)
            return true;
    }
    return false;
}

// Whether the byte at `at` follows a word (blanks and control bytes between).
inline bool afterBareWord(const std::string& text, std::size_t at)
{
    while (at > 0 && static_cast<unsigned char>(text[at - 1]) <= 0x20)
        --at;
    const char c = at > 0 ? text[at - 1] : ' ';
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The body with one stray byte, the way a reply goes wrong on the way: one
// of the bytes that steer a reader inserted, or one deleted, at a place next
// to such a byte. Never next to a backslash, never inside a run of letters
// and digits, and no quote, nor a colon or '>' right after a word, nor a '<'
// between words, deleted: so every name reads as it did (a name with a byte
// inside it is another name, and what it holds no longer a secret; a name
// whose quote, '<' or '>' is gone runs on into the word next to it; a bare
// key without its colon is a word like any other). The markers of CDATA sections and comments stay whole (their
// content would turn into markup), and no opening tag turns closing.
inline std::string withStrayByte(std::string text, Choices& choices)
{
    static const char kSteering[] = "\"\\<>{}[],:'/";
    const auto steering = [](char c) { return c != '\\' && std::strchr(kSteering, c) && c != '\0'; };
    // The markers of CDATA sections and comments stay whole.
    std::vector<bool> inMarker(text.size() + 1, false);
    std::vector<bool> markerByte(text.size() + 1, false);
    for (const char* marker : {"<![CDATA[", "]]>", "<!--", "-->"}) {
        const std::size_t length = std::strlen(marker);
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
            for (std::size_t k = at; k < at + length; ++k)
                markerByte[k] = true;
            for (std::size_t k = at + 1; k < at + length; ++k)
                inMarker[k] = true;
        }
    }
    std::vector<std::size_t> inserts;
    std::vector<std::size_t> deletes;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (inMarker[at] || markerByte[at])
            continue;
        const char before = at > 0 ? text[at - 1] : '\0';
        const char after = at < text.size() ? text[at] : '\0';
        if (before != '\\' && after != '\\' && (steering(before) || steering(after)))
            inserts.push_back(at);
        if (at < text.size() && steering(after) && after != '"' && after != '\'' && before != '\\' &&
            !((after == ':' || after == '>') && afterBareWord(text, at)) &&
            !(after == '<' && afterBareWord(text, at) && at + 1 < text.size() &&
              std::isalnum(static_cast<unsigned char>(text[at + 1]))))
            deletes.push_back(at);
    }
    const bool insert = choices.chance(2) || deletes.empty();
    if (insert && !inserts.empty()) {
        const std::size_t at = inserts[choices.next(static_cast<unsigned>(inserts.size()))];
        char c = kSteering[choices.next(sizeof kSteering - 1)];
        if (c == '/' && at > 0 && text[at - 1] == '<')
            c = '>'; // an opening tag turned closing would leave its element no opening
        text.insert(at, 1, c);
    } else if (!deletes.empty()) {
        text.erase(deletes[choices.next(static_cast<unsigned>(deletes.size()))], 1);
    }
    return text;
}

class PlantedBodyWriter
{
public:
    explicit PlantedBodyWriter(Choices& choices)
        : m_c(choices)
    {
    }

    // One body; with `plant` false nothing secret is in it.
    PlantedBody body(bool plant)
    {
        m_plant = plant;
        m_planted = false;
        m_inStepOnly = false;
        PlantedBody out;
        m_pieces = 0;
        out.text = m_c.chance(2) ? jsonBody(0, false) : xmlBody(0);
        out.planted = m_planted;
        out.inStepOnly = m_inStepOnly;
        // Sometimes the device's reply ends early.
        if (m_c.chance(6) && !out.text.empty()) {
            out.text.resize(m_c.next(static_cast<unsigned>(out.text.size())));
            out.inStepOnly = true; // a stray byte as well would be two faults at once
        }
        return out;
    }

private:
    static constexpr int kMaxLevel = 4;     // nesting of objects, arrays and elements
    static constexpr int kMaxEmbedding = 3; // bodies carried in strings and texts
    static constexpr int kMaxPieces = 2000; // past this, containers hold only what is planted

    // ------------------------------------------------------------ pieces

    const char* pick(const std::vector<const char*>& from)
    {
        return from[m_c.next(static_cast<unsigned>(from.size()))];
    }

    // Names that are no secret: some that come close to one, and random ones
    // (small letters that spell no secret word).
    std::string ordinaryName()
    {
        static const std::vector<const char*> names = {"id",
                                                       "ssid",
                                                       "name",
                                                       "enabled",
                                                       "securityMode",
                                                       "channel",
                                                       "keyId",
                                                       "keyIndex",
                                                       "passwordLength",
                                                       "tokenExpireTime",
                                                       "authMode",
                                                       "authAddr",
                                                       "passThroughRsp",
                                                       "outBuffer",
                                                       "status",
                                                       "portNo",
                                                       "keyword",
                                                       "sessionTimeout",
                                                       "pinState",
                                                       "bypass",
                                                       "author",
                                                       "isAuthenticationSuccess",
                                                       "keyFrameInterval",
                                                       "tokenType",
                                                       "purePwdDeviceList",
                                                       "SupportSearchExampleKeyword",
                                                       "certVerificationResult",
                                                       "verifyMode",
                                                       "passive",
                                                       "value",
                                                       "data",
                                                       "list",
                                                       "mode",
                                                       "wpa",
                                                       "keyboard"};
        if (m_c.chance(3)) {
            std::string name;
            const unsigned n = 1 + m_c.next(8);
            for (unsigned i = 0; i < n; ++i)
                name += "abcdefghjklmnop"[m_c.next(15)];
            return name;
        }
        return pick(names);
    }

    std::string secretName()
    {
        static const std::vector<const char*> names = {"password",
                                                       "passwd",
                                                       "PassWd",
                                                       "pwd",
                                                       "adminPassword",
                                                       "wpaKey",
                                                       "WPAKEY",
                                                       "psk",
                                                       "wpaPsk",
                                                       "preSharedKey",
                                                       "key",
                                                       "sharedKey",
                                                       "secret",
                                                       "clientSecret",
                                                       "token",
                                                       "accessToken",
                                                       "sessionId",
                                                       "SESSIONID",
                                                       "cookie",
                                                       "Set-Cookie",
                                                       "pin",
                                                       "pinCode",
                                                       "simPin",
                                                       "authorization",
                                                       "credentials",
                                                       "apiKey",
                                                       "secret_key",
                                                       "verificationCode",
                                                       "snmpCommunity",
                                                       "passwordConfirm",
                                                       "keyValue",
                                                       "wepKey2",
                                                       "tokenList",
                                                       "userPass",
                                                       "tokenFileContent",
                                                       "auth",
                                                       "otp",
                                                       "HTTPPassword",
                                                       "x-auth-token"};
        return pick(names);
    }

    // Text with the bytes that need care in every form: quotes, brackets,
    // separators, markup, escapes, UTF-8, control bytes. `secret` adds the
    // marker at its start, middle and end.
    std::string rawText(bool secret)
    {
        static const std::vector<const char*> pieces = {
            "a",  "b",  "net",  "1",   "24",  "0.3",   " ",       "\"", "'", "\\",       "{",
            "}",  "[",  "]",    ",",   ":",   "<",     ">",       "&",  "/", "\xC3\xA9", "\xE2\x82\xAC",
            "\n", "\t", "\x01", "]]>", "-->", "&amp;", "\\u0041", "="};
        std::string text = secret ? "QZ" : "";
        const unsigned n = m_c.next(6);
        for (unsigned i = 0; i < n; ++i) {
            text += pick(pieces);
            if (secret && i == n / 2)
                text += "QZ";
        }
        if (secret)
            text += "QZ";
        ++m_pieces;
        return text;
    }

    std::string blanks()
    {
        static const std::vector<const char*> forms = {"", "", "", " ", "\n  ", "\t", "\r\n"};
        return pick(forms);
    }

    std::string ordinaryNumber()
    {
        static const std::vector<const char*> numbers = {"0", "1", "-3", "42", "2.5", "1e3", "-0.04", "4444"};
        return pick(numbers);
    }

    std::string secretNumber()
    {
        std::string digits;
        const unsigned n = 5 + m_c.next(6);
        for (unsigned i = 0; i < n; ++i)
            digits += static_cast<char>('5' + m_c.next(5));
        static const std::vector<const char*> forms = {"", "-", ""};
        std::string number = pick(forms) + digits;
        if (m_c.chance(4))
            number += "." + digits;
        return number;
    }

    // ------------------------------------------------------------ encodings

    // A JSON string of the text, in the quote given; some characters other
    // than the marker escaped without need.
    std::string jsonString(const std::string& text, char quote = '"')
    {
        std::string out(1, quote);
        for (const char c : text) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == quote || c == '\\') {
                out += '\\';
                out += c;
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else if (c == '/' && m_c.chance(2)) {
                out += "\\/";
            } else if (c >= 'a' && c <= 'z' && m_c.chance(8)) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
        return out + quote;
    }

    // A key of the name: quoted, quoted with escapes, single-quoted or bare.
    std::string jsonKey(const std::string& name, bool loose)
    {
        const unsigned form = loose ? m_c.next(4) : 0;
        bool bare = true;
        for (const char c : name)
            bare = bare && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
        if (form == 1) { // every small letter escaped by chance: "p\u0061ssword"
            std::string out = "\"";
            for (const char c : name) {
                if (c >= 'a' && c <= 'z' && m_c.chance(2)) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[static_cast<unsigned char>(c) >> 4];
                    out += hex[c & 15];
                } else {
                    out += c;
                }
            }
            return out + "\"";
        }
        if (form == 2)
            return jsonString(name, '\'');
        if (form == 3 && bare)
            return name;
        return jsonString(name);
    }

    std::string xmlEscaped(const std::string& text, bool attribute)
    {
        std::string out;
        for (const char c : text) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += m_c.chance(2) ? "&gt;" : "&#62;";
            else if (attribute && c == '"')
                out += "&quot;";
            else
                out += c;
        }
        return out;
    }

    // ------------------------------------------------------------ JSON

    // A body carried in a string or a text opens as a body does ('{', '[').
    std::string jsonBody(int embedding, bool carried)
    {
        const unsigned form = carried ? 2 + m_c.next(6) : m_c.next(8);
        if (form == 0) { // members without braces
            std::string out;
            const unsigned n = 1 + m_c.next(3);
            const unsigned at = m_c.next(n);
            for (unsigned i = 0; i < n; ++i) {
                if (i)
                    out += "," + blanks();
                out += m_plant && i == at ? plantedMember(1, embedding, false) : member(1, embedding);
            }
            return blanks() + out;
        }
        if (form == 1) { // words with a tag in them
            std::string out = "error ";
            out += m_plant ? plantedTag() : "<b>bold</b>";
            return out + " end";
        }
        if (form == 2)
            return blanks() + jsonArray(0, embedding, m_plant);
        return blanks() + jsonObject(0, embedding, m_plant) + blanks();
    }

    std::string member(int level, int embedding)
    {
        return jsonKey(ordinaryName(), false) + blanks() + ":" + blanks() + jsonValue(level, embedding);
    }

    // A secret member in one of the forms the masker hides; `keyPlace`: it
    // stands where an object's key stands, so the colon may be missing.
    std::string plantedMember(int level, int /*embedding*/, bool keyPlace)
    {
        m_planted = true;
        std::string out = jsonKey(secretName(), true);
        const unsigned separator = m_c.next(keyPlace ? 4 : 3);
        if (separator == 1)
            out += std::string(1, static_cast<char>(1 + m_c.next(31))) + ":"; // control bytes before the colon
        else if (separator == 3)
            out += " "; // no colon
        if (separator == 3 && (out[0] != '"' && out[0] != '\''))
            m_inStepOnly = true; // a bare key without its colon
        else
            out += blanks() + ":";
        return out + blanks() + secretValue(level);
    }

    std::string secretValue(int level)
    {
        switch (m_c.next(7)) {
        case 0: return secretNumber();
        case 1: return jsonString(rawText(true), '\'');
        case 2: return "QZbare" + std::string(m_c.chance(2) ? "_word" : "") + "QZ";
        case 3:
        case 4: { // an array or an object of secrets, with ordinary names inside
            m_inStepOnly = true;
            const bool array = m_c.chance(2);
            std::string out = array ? "[" : "{";
            const unsigned n = 1 + m_c.next(3);
            for (unsigned i = 0; i < n; ++i) {
                if (i)
                    out += ",";
                if (!array)
                    out += jsonKey(ordinaryName(), false) + ":";
                out += level < kMaxLevel && m_c.chance(3) ? secretValue(level + 1) : jsonString(rawText(true));
            }
            return out + (array ? "]" : "}");
        }
        default: return jsonString(rawText(true));
        }
    }

    std::string jsonObject(int level, int embedding, bool plantHere)
    {
        std::string out = "{" + blanks();
        unsigned at = 0;
        const unsigned n = members(plantHere, at);
        for (unsigned i = 0; i < n; ++i) {
            if (i)
                out += "," + blanks();
            if (i == at)
                out += plantedMember(level + 1, embedding, true);
            else
                out += member(level + 1, embedding);
        }
        return out + blanks() + "}";
    }

    std::string jsonArray(int level, int embedding, bool plantHere)
    {
        std::string out = "[";
        unsigned at = 0;
        const unsigned n = members(plantHere, at);
        for (unsigned i = 0; i < n; ++i) {
            if (i)
                out += "," + blanks();
            out += i == at ? jsonObject(level + 1, embedding, true) : jsonValue(level + 1, embedding);
        }
        return out + "]";
    }

    std::string jsonValue(int level, int embedding)
    {
        const bool deeper = level < kMaxLevel;
        // Now and then a secret goes deep inside ordinary values.
        const bool plantHere = m_plant && m_c.chance(6);
        switch (m_c.next(9)) {
        case 0:
            if (deeper)
                return jsonObject(level, embedding, plantHere);
            break;
        case 1:
            if (deeper)
                return jsonArray(level, embedding, plantHere);
            break;
        case 2: return ordinaryNumber();
        case 3: return pick({"true", "false", "null"});
        case 4: // a body carried in a string
            if (embedding < kMaxEmbedding) {
                m_inStepOnly = m_inStepOnly || m_plant; // escaped, it is read in step only
                return jsonString(m_c.chance(2) ? jsonBody(embedding + 1, true) : xmlBody(embedding + 1));
            }
            break;
        default: break;
        }
        return jsonString(rawText(false));
    }

    // ------------------------------------------------------------ XML

    std::string xmlBody(int embedding)
    {
        std::string out;
        if (m_c.chance(4))
            out += "\xEF\xBB\xBF";
        out += blanks();
        if (m_c.chance(2))
            out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + blanks();
        if (m_c.chance(5))
            out += "<!-- reply -->";
        return out + element(0, embedding, m_plant);
    }

    std::string attributes(bool secretValues)
    {
        std::string out;
        const unsigned n = m_c.next(3);
        for (unsigned i = 0; i < n; ++i) {
            const char quote = m_c.chance(3) ? '\'' : '"';
            const std::string value = rawText(secretValues);
            out += " " + ordinaryName() + "=" + quote +
                   (quote == '"' ? xmlEscaped(value, true) : xmlEscaped(replaceQuotes(value), false)) + quote;
        }
        return out;
    }

    static std::string replaceQuotes(std::string text)
    {
        for (char& c : text)
            if (c == '\'')
                c = '"';
        return text;
    }

    std::string element(int level, int embedding, bool plantHere)
    {
        const std::string name = ordinaryName();
        std::string open = "<" + name + attributes(false);
        if (plantHere && m_c.chance(4)) { // a secret attribute on an ordinary element
            m_planted = true;
            open += " " + secretName() + "=\"" + xmlEscaped(rawText(true), true) + "\"";
            plantHere = false;
        }
        if (!plantHere && m_c.chance(5))
            return open + "/>";
        std::string out = open + ">";
        unsigned at = 0;
        const unsigned n = members(plantHere, at);
        for (unsigned i = 0; i < n; ++i)
            out += i == at ? plantedElement(level + 1) : content(level + 1, embedding);
        return out + "</" + name + ">";
    }

    std::string content(int level, int embedding)
    {
        const bool plantHere = m_plant && m_c.chance(6);
        switch (m_c.next(7)) {
        case 0:
        case 1:
            if (level < kMaxLevel)
                return element(level, embedding, plantHere);
            break;
        case 2: {
            std::string text = rawText(false);
            if (text.find("]]>") == std::string::npos)
                return "<![CDATA[" + text + "]]>";
            break;
        }
        case 3: return "<!-- note -->";
        case 4: // a body carried in a CDATA section or a text of its own
            if (embedding < kMaxEmbedding) {
                const std::string body = m_c.chance(2) ? jsonBody(embedding + 1, true) : xmlBody(embedding + 1);
                if (m_c.chance(2) && body.find("]]>") == std::string::npos)
                    return "<![CDATA[" + body + "]]>";
                m_inStepOnly = m_inStepOnly || m_plant; // escaped as entities, it is read in step only
                const std::string name = ordinaryName();
                return "<" + name + ">" + xmlEscaped(body, false) + "</" + name + ">";
            }
            break;
        default: break;
        }
        return xmlEscaped(rawText(false), false);
    }

    // A secret element in one of the forms the masker hides.
    std::string plantedElement(int level)
    {
        m_planted = true;
        const std::string name = secretName();
        std::string closeName = name;
        if (m_c.chance(6))
            for (char& c : closeName)
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        const std::string open = "<" + name + (m_c.chance(3) ? attributes(true) : std::string());
        switch (m_c.next(6)) {
        case 0: return open + "/>";
        case 1: // a CDATA section that holds what looks like the closing tag
            return open + "><![CDATA[" + cdataText() + "</" + name + ">" + cdataText() + "]]></" + closeName + ">";
        case 2: { // children
            std::string out = open + ">";
            const unsigned n = 1 + m_c.next(3);
            for (unsigned i = 0; i < n; ++i) {
                const std::string child = ordinaryName();
                out += "<" + child + attributes(true) + ">" + xmlEscaped(rawText(true), false) + "</" + child + ">";
            }
            return out + "</" + closeName + ">";
        }
        case 3: // the same name inside
            return open + ">" + xmlEscaped(rawText(true), false) + "<" + name + ">" + xmlEscaped(rawText(true), false) +
                   "</" + name + ">" + xmlEscaped(rawText(true), false) + "</" + closeName + ">";
        case 4:
            if (level < kMaxLevel)
                return open + "><!-- c --><" + ordinaryName() + ">" + xmlEscaped(rawText(true), false) + "</x></" +
                       closeName + ">";
            break;
        default: break;
        }
        return open + ">" + xmlEscaped(rawText(true), false) + "</" + closeName + ">";
    }

    std::string cdataText()
    {
        std::string text = rawText(true);
        for (std::size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>"))
            text.erase(at + 2, 1);
        return text;
    }

    // How many members a container gets, and which one is planted (n: none).
    unsigned members(bool plantHere, unsigned& at)
    {
        const unsigned n = (m_pieces < kMaxPieces ? m_c.next(4) : 0) + (plantHere ? 1 : 0);
        at = plantHere ? m_c.next(n) : n;
        return n;
    }

    // A secret element written into a JSON text or plain words.
    std::string plantedTag()
    {
        m_planted = true;
        const std::string name = pick({"password", "wpaKey", "psk", "secret", "token", "pin"});
        return "<" + name + ">" + xmlEscaped(rawText(true), false) + "</" + name + ">";
    }

    Choices& m_c;
    bool m_plant = false;
    bool m_planted = false;
    bool m_inStepOnly = false;
    int m_pieces = 0;
};

} // namespace ostrel_fuzz

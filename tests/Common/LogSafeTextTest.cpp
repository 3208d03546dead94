// The log form of reply bodies: every secret-named value hidden whatever it
// holds and however its key is written, in JSON and XML and in bodies
// carried inside them; everything else byte for byte as it was; the text cut
// at the bound after masking.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PlantedSecrets.h"
#include "Protocol/JSONStruct/LogSafeText.h"

using protocol::keyNamesSecret;
using protocol::kLogTextLimit;
using protocol::logSafeText;

namespace {

// One input with the log form it must produce; the name labels the failure message.
struct Case
{
    const char* name;
    std::string text;
    std::string safe;
};

void expectCases(const std::vector<Case>& cases)
{
    // EXPECT and not ASSERT, so one failing row does not hide the rows after it.
    for (const Case& c : cases)
        EXPECT_EQ(logSafeText(c.text), c.safe) << c.name << ": " << c.text;
}

} // namespace

TEST(LogSafeNames, SecretNamesAndTheirNeighbours)
{
    // Names are recognised across writing styles: camel case, capitals, underscores, hyphens,
    // trailing digits and run-together words such as "passwordconfirm". Blanks or control bytes
    // inside a word do not disguise it. The octal escape in "p\001assword" ends after three
    // digits, whereas a hex escape would have swallowed the following a.
    const char* secret[] = {"password",
                            "Password",
                            "PASSWORD",
                            "passwd",
                            "PassWd",
                            "pwd",
                            "adminPwd",
                            "passphrase",
                            "keyPassphrase",
                            "userPass",
                            "pass",
                            "oldPassword",
                            "passwordConfirm",
                            "passwordconfirm",
                            "HTTPPassword",
                            "rtsp_password",
                            "wpaKey",
                            "WPAKEY",
                            "wepKey2",
                            "key",
                            "key1",
                            "apiKey",
                            "api-key",
                            "X-Api-Key",
                            "access_key",
                            "secret_key",
                            "streamKey",
                            "sharedKey",
                            "preSharedKey",
                            "privateKey",
                            "keyValue",
                            "keyList",
                            "wepKeys",
                            "psk",
                            "wpaPsk",
                            "secret",
                            "appSecret",
                            "clientSecret",
                            "token",
                            "accessToken",
                            "userToken",
                            "x-auth-token",
                            "tokens",
                            "tokenList",
                            "tokenFileContent",
                            "credentials",
                            "userCred",
                            "cookie",
                            "Set-Cookie",
                            "cookies",
                            "sessionId",
                            "SessionID",
                            "SESSIONID",
                            "sessionID",
                            "streamSessionID",
                            "jsessionid",
                            "sessid",
                            "session",
                            "pin",
                            "PIN",
                            "pinCode",
                            "simPin",
                            "wpsPin",
                            "otp",
                            "auth",
                            "httpAuth",
                            "authorization",
                            "Proxy-Authorization",
                            "authCode",
                            "verificationCode",
                            "verifyCode",
                            "securityCode",
                            "snmpCommunity",
                            "community",
                            "passwordHash",
                            "passwordBase64",
                            "p\001assword",
                            "pass word"};
    // The name is printed on failure, since the expression alone would not tell which entry
    // failed.
    for (const char* name : secret)
        EXPECT_TRUE(keyNamesSecret(name)) << name;

    // Words that describe a secret rather than hold it, words that only
    // contain a secret word, and the catalogue's own near misses.
    const char* ordinary[] = {"keyId",
                              "keyIndex",
                              "keyType",
                              "keyLength",
                              "keyFrameInterval",
                              "keyword",
                              "keyboard",
                              "SupportSearchExampleKeyword",
                              "passwordLength",
                              "passwordEnabled",
                              "passwordExpireTime",
                              "passwordStrength",
                              "isPasswordReset",
                              "pwdLevel",
                              "tokenExpireTime",
                              "tokenType",
                              "tokenFileName",
                              "authMode",
                              "authType",
                              "authAddr",
                              "QzjLoginAuthAddr",
                              "author",
                              "isAuthenticationSuccess",
                              "passThroughRsp",
                              "vexnaPassThroughRsp",
                              "sdkPassThrough",
                              "bypass",
                              "bypassRecover",
                              "passive",
                              "compass",
                              "sessionTimeout",
                              "pinState",
                              "pinNo",
                              "spin",
                              "ping",
                              "purePwdDeviceList",
                              "purePwdVerityEnableDeviceRsp",
                              "certVerificationResult",
                              "verifyMode",
                              "CredCfgCond",
                              "securityMode",
                              "ssid",
                              "id",
                              "value",
                              "list",
                              "data",
                              "",
                              "123",
                              "__"};
    // Containing a secret word is not enough: "spin" and "ping" contain pin, and "author" contains
    // auth. The words around it count too, so "keyId" stays readable while "keyList" is hidden. A
    // name wrongly taken as secret would cost the log a useful value.
    for (const char* name : ordinary)
        EXPECT_FALSE(keyNamesSecret(name)) << name;
}

// The mask replaces what a value holds but keeps its outer shape, so the log still shows whether
// it was a string, an array or an object. A string becomes "***", an array [***], an object {***},
// and a number or bare word a plain ***. The literals true, false and null stay, as does a missing
// value.
TEST(LogSafeText, JsonSecretsWhateverTheyHoldAndHoweverTheirKeyIsWritten)
{
    // Raw string literals pass backslashes through unchanged, so the masker receives the escaped
    // key as written and must decode it to recognise it, while the output keeps the escaped
    // spelling. If something unexpected stands between key and colon, all up to the closing brace
    // is masked. An unclosed string gets a closing quote after the mask; an unclosed object gets a
    // plain *** without braces. Text carried inside a string is masked at its own level of
    // escaping, so the outer string remains valid.
    expectCases({
        // what a secret key holds
        {"string", R"({"password":"hunter2","n":1})", R"({"password":"***","n":1})"},
        {"number", R"({"pin":123987,"n":1})", R"({"pin":***,"n":1})"},
        {"negative number", R"({"pwd":-12.5e3})", R"({"pwd":***})"},
        {"array", R"({"tokens":["a","b"],"n":1})", R"({"tokens":[***],"n":1})"},
        {"object", R"({"password":{"value":"x"},"n":1})", R"({"password":{***},"n":1})"},
        {"object with a secret inside", R"({"secret":{"inner":"v","pwd":"w"}})", R"({"secret":{***}})"},
        {"nested brackets", R"({"key":[{"a":[1,"]"]},"}"],"n":1})", R"({"key":[***],"n":1})"},
        {"bare word", R"({"psk": abc def, "n":1})", R"({"psk": ***, "n":1})"},
        {"literals carry nothing", R"({"Token":true,"key":null,"pwd":false,"apiKey":"x"})",
         R"({"Token":true,"key":null,"pwd":false,"apiKey":"***"})"},
        {"empty value", R"({"password":,"n":1})", R"({"password":,"n":1})"},
        {"key without value", R"({"password"})", R"({"password"})"},
        {"blanks kept", "{\"password\" :\t \"x\"  ,\n \"n\":1}", "{\"password\" :\t \"***\"  ,\n \"n\":1}"},
        // how the key is written
        {"escaped key", R"({"p\u0061ssword":"hunter2"})", R"({"p\u0061ssword":"***"})"},
        {"escaped capital", R"({"wpa\u004bey":"k"})", R"({"wpa\u004bey":"***"})"},
        {"control bytes before the colon", "{\"password\"\x01\x02:\"hunter2\"}", "{\"password\"\x01\x02:\"***\"}"},
        {"junk before the colon", "{\"password\"\xC2\xA0:\"hunter2\"}", "{\"password\"***}"},
        {"missing colon", R"({"password" "hunter2","n":1})", R"({"password" "***","n":1})"},
        {"missing colon after a comma", R"({"n":1,"wpaKey" "k"})", R"({"n":1,"wpaKey" "***"})"},
        {"unquoted key", R"({password:"hunter2"})", R"({password:"***"})"},
        {"unquoted key and value", R"({password: hunter2, n: 1})", R"({password: ***, n: 1})"},
        {"single quotes", R"({'password':'a,b','x':1})", R"({'password':'***','x':1})"},
        {"members without braces", R"("user":"u","password":"p")", R"("user":"u","password":"***")"},
        {"an escaped quote stays inside", R"({"password":"a\"b","n":1})", R"({"password":"***","n":1})"},
        {"never closed", R"({"password":"abc)", R"({"password":"***")"},
        {"never closed object", R"({"password":{"a":"b")", R"({"password":***)"},
        // names outside the old list
        {"Wi-Fi and sessions", R"({"psk":"a","sessionId":"s","cookie":"c","pin":"1","wpaKey":"w"})",
         R"({"psk":"***","sessionId":"***","cookie":"***","pin":"***","wpaKey":"***"})"},
        // what is no secret stays
        {"a secret word as a value", R"({"list":["password","x"],"mode":"token"})",
         R"({"list":["password","x"],"mode":"token"})"},
        {"describing names", R"({"keyId":3,"passwordLength":8,"authMode":"wpa","tokenExpireTime":5})",
         R"({"keyId":3,"passwordLength":8,"authMode":"wpa","tokenExpireTime":5})"},
        {"pass-through reply", R"({"kavroPassThroughRsp":{"outBuffer":"x"}})",
         R"({"kavroPassThroughRsp":{"outBuffer":"x"}})"},
        {"plain text", "plain text: with a colon", "plain text: with a colon"},
        {"empty", "", ""},
        // a body carried in a string
        {"JSON in a string", R"({"outBuffer":"{\"password\":\"inner\",\"a\":1}"})",
         R"({"outBuffer":"{\"password\":\"***\",\"a\":1}"})"},
        {"XML in a string", R"({"outBuffer":"<p><password>inner</password></p>"})",
         R"({"outBuffer":"<p><password>***</password></p>"})"},
        {"escaped twice", R"({"a":"{\"b\":\"{\\\"pwd\\\":\\\"x\\\"}\"}"})",
         R"({"a":"{\"b\":\"{\\\"pwd\\\":\\\"***\\\"}\"}"})"},
        {"a carried body without secrets keeps its escapes", R"({"outBuffer":"{\"a\":\"\u0041\/\"}"})",
         R"({"outBuffer":"{\"a\":\"\u0041\/\"}"})"},
        {"a tag in words", "Error: <password>x</password> failed", "Error: <password>***</password> failed"},
    });
}

// A secret element loses its whole content, child elements included, while the tags around it
// remain. Attributes are judged by their own names, and those on a secret element are masked as
// well. Masked attributes keep the quote style they had, or none.
TEST(LogSafeText, XmlSecretElementsAndAttributes)
{
    // Finding the right closing tag is the hard part. A closing tag inside CDATA does not count,
    // an inner element of the same name must be closed first, and letter case is ignored. In
    // <key>x<key>y</key>z</key> a stop at the first </key> would leave z readable. Without a
    // closing tag the rest of the text is masked. An escaped JSON body with a secret comes out
    // with plain quotes, whereas escaped angle brackets stay escaped. An empty pair of tags gets
    // the mask too, but <password/> has no content to replace.
    expectCases({
        {"element", "<Wireless><ssid>net</ssid><wpaKey>S3cr3t</wpaKey></Wireless>",
         "<Wireless><ssid>net</ssid><wpaKey>***</wpaKey></Wireless>"},
        {"element with children", "<password><value>v</value><type>plain</type></password><c>t</c>",
         "<password>***</password><c>t</c>"},
        {"attribute", R"(<a password="x" b="y" key='k'/>)", R"(<a password="***" b="y" key='***'/>)"},
        {"attributes of a secret element", R"(<password type="x">y</password>)",
         R"(<password type="***">***</password>)"},
        {"bare attribute", "<a pin=1234 b=2>", "<a pin=*** b=2>"},
        {"CDATA holding the closing tag", "<password><![CDATA[a</password>b]]></password><x>1</x>",
         "<password>***</password><x>1</x>"},
        {"the same name inside", "<key>x<key>y</key>z</key><q/>", "<key>***</key><q/>"},
        {"closing tag in other case", "<Password>x</password><q/>", "<Password>***</password><q/>"},
        {"never closed", "<r><psk>abc", "<r><psk>***"},
        {"empty element", "<password/><password></password>", "<password/><password>***</password>"},
        {"escaped JSON in a text", "<r><data>{&quot;password&quot;:&quot;in&quot;}</data></r>",
         "<r><data>{\"password\":\"***\"}</data></r>"},
        {"JSON in a text", R"(<r><data>{"password":"inner"}</data></r>)", R"(<r><data>{"password":"***"}</data></r>)"},
        {"escaped XML in a text", "<r><data>&lt;password&gt;in&lt;/password&gt;</data></r>",
         "<r><data>&lt;password&gt;***&lt;/password&gt;</data></r>"},
        {"XML in a CDATA section", "<r><![CDATA[<pwd>x</pwd>]]></r>", "<r><![CDATA[<pwd>***</pwd>]]></r>"},
        {"a secret commented out", "<!-- <password>x</password> --><a/>", "<!-- <password>***</password> --><a/>"},
        {"attribute left open", R"(<a b="x<password>s</password>)", R"(<a b="x<password>***</password>)"},
        {"declaration and marks kept", "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"&amp;\">x &lt; y</r>",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"&amp;\">x &lt; y</r>"},
        {"describing names", "<keyId>1</keyId><passwordLength>8</passwordLength>",
         "<keyId>1</keyId><passwordLength>8</passwordLength>"},
    });
}

// Bodies that a reader may still take, or that went wrong on the way: text
// before the root element, a stray or missing byte that puts every later
// token out of step, a separator gone astray. Whatever was read wrongly
// before it, a secret name that stands as a key, attribute or element hides
// what follows it.
TEST(LogSafeText, MalformedBodiesShowNoSecret)
{
    expectCases({
        // XML after text: the first byte picks JSON, the secrets are hidden all the same
        {"text before the root", "OK<cfg><ssid>it's</ssid><wpaKey>S3CRET</wpaKey></cfg>",
         "OK<cfg><ssid>it's</ssid><wpaKey>***</wpaKey></cfg>"},
        {"a status line before the body", "OK\n<?xml version=\"1.0\"?><W><ssid>net</ssid><wpaKey>S3CRET</wpaKey></W>",
         "OK\n<?xml version=\"1.0\"?><W><ssid>net</ssid><wpaKey>***</wpaKey></W>"},
        {"a stray '>' first", "><cfg><wpaKey>S3CRET</wpaKey></cfg>", "><cfg><wpaKey>***</wpaKey></cfg>"},
        // XML read out of step
        {"'<' inside a secret attribute", R"(<a password="ab<cdS3CRET" b="c"/>)", R"(<a password="***"***" b="c"/>)"},
        {"closing tag inside a nested attribute", R"(<password><x a="</password>">S3CRET</x></password><n>1</n>)",
         "<password>***</password><n>1</n>"},
        {"attribute without '='", R"(<a password"S3CRET"/>)", R"(<a password"***"/>)"},
        {"opening tag closed early", "<wpaKey/>S3CRET</wpaKey>", "<wpaKey/>***</wpaKey>"},
        {"opening tag without '<'", "wpaKey>S3CRET</wpaKey>", "wpaKey>***</wpaKey>"},
        // JSON read out of step
        {"backslash at a string's end", R"({"path":"C:\","password":"S3CRET"})", R"({"path":"C:\","password":"***"})"},
        {"unescaped quote before", R"({"a":"it"s","password":"S3CRET"})", R"({"a":"it"s","password":"***"})"},
        {"apostrophe in a single-quoted value", "{'a':'it's','password':'S3CRET'}", "{'a':'it's','password':'***'}"},
        {"unterminated string before", R"({"a":"open,"password":"S3CRET","n":1})",
         R"({"a":"open,"password":"***","n":1})"},
        {"stray byte in an array before", R"(["a","b"c"],{"password":"S3CRET"})", R"(["a","b"c"],{"password":"***"})"},
        {"a guard prefix", ")]}',\n{\"password\":\"S3CRET\"}", ")]}',\n{\"password\":\"***\"}"},
        {"a stray '<' first", R"(<{"password":"S3CRET"})", R"(<{"password":"***"})"},
        {"a stray quote first", R"("{"password":"S3CRET"})", R"("{"password":"***"})"},
        {"a bracket before the colon", R"({"key"}:"S3CRET","n":1})", R"({"key"}:"***","n":1})"},
        {"a bracket after the colon", R"({"key":]"S3CRET","n":1})", R"({"key":***","n":1})"},
        {"a quote inside a carried secret", R"({"outBuffer":"{\"pwd\":\"S3\"CRET\"}"})",
         R"({"outBuffer":"{\"pwd\":***"})"},
        // names that stand as keys in plain words
        {"an assignment in words", R"({"msg":"login failed for token=S3CRET&user=a"})",
         R"({"msg":"login failed for token=***&user=a"})"},
    });
}

// Offsets count bytes of the original body, not of the masked text, so a caller can page through a
// body by its own positions.
TEST(LogSafeText, PiecesFromAnOffsetStartWhereThatByteWent)
{
    const std::string body = R"({"password":"hunter2","n":1})";
    // Byte 16 is the t of hunter2, whose quoted value spans bytes 12 to 20. The piece begins with
    // the whole replacement, opening quote included, so the offset cannot reveal the rest of the
    // word.
    EXPECT_EQ(logSafeText(body, 16), R"("***","n":1})"); // starts inside the secret
    // Byte 21 is the comma just behind the closing quote, so the mask is not repeated.
    EXPECT_EQ(logSafeText(body, 21), R"(,"n":1})");
    EXPECT_EQ(logSafeText(body, body.size()), "");
    // An offset beyond the end gives an empty piece and does not throw.
    EXPECT_EQ(logSafeText("abc", 9), "");
    // The four digits start at byte 8, so byte 9 lies inside them and the piece starts with the
    // mask.
    EXPECT_EQ(logSafeText("<a><pin>1234</pin></a>", 9), "***</pin></a>");
}

// The cut comes after masking: a secret that straddles the bound shows no
// part of itself, and the note gives the length of the whole text.
TEST(LogSafeText, CutAfterMasking)
{
    // Runs over 25 paddings around the bound, so the cut falls at a different place in the
    // structure each time.
    for (std::size_t pad = kLogTextLimit - 20; pad < kLogTextLimit + 5; ++pad) {
        // The tail of 5000 bytes takes both the body and its masked form past the bound, so every
        // round is cut.
        const std::string body = "{\"msg\":\"" + std::string(pad, 'x') + "\",\"password\":\"QZ0123456789QZ\"," +
                                 "\"tail\":\"" + std::string(5000, 't') + "\"}";
        const std::string safe = logSafeText(body);
        // QZ stands at both ends of the value and nowhere else in the body, so a leftover from
        // either end would be found.
        EXPECT_EQ(safe.find("QZ"), std::string::npos) << pad;
        // The opening {"msg":" takes 8 bytes and the x run takes pad more; none of them is secret,
        // so they must come out unchanged. From a pad of kLogTextLimit - 8 upward the bound ends
        // the comparison first.
        const std::size_t kept = std::min(8 + pad, kLogTextLimit);
        EXPECT_EQ(safe.substr(0, kept), body.substr(0, kept));
        // The count is that of the original body. The masked text is 11 bytes shorter, since ***
        // replaces 14 characters.
        const std::string note = "...[cut, " + std::to_string(body.size()) + " bytes in all]";
        // Has to stop the test here: the subtraction below is unsigned and would wrap round for a
        // shorter text.
        ASSERT_GT(safe.size(), note.size());
        EXPECT_EQ(safe.substr(safe.size() - note.size()), note);
        // The note is added on top of the bound and does not take room from the kept text.
        EXPECT_EQ(safe.size(), kLogTextLimit + note.size());
    }
    // A piece of a large text from an offset is cut by its own length.
    const std::string large(3 * kLogTextLimit, 'a');
    // Starting at one bound's length into three leaves two, and the note reports those two and not
    // the full size.
    EXPECT_EQ(logSafeText(large, kLogTextLimit),
              std::string(kLogTextLimit, 'a') + "...[cut, " + std::to_string(2 * kLogTextLimit) + " bytes in all]");
}

// A body carried whole in one string or text is masked only as far as the
// piece reaches: its piece is the same however much follows, shows no secret
// however near the cut a secret falls, and reports the whole length.
TEST(LogSafeText, CarriedBodiesLogTheSamePieceWhateverFollows)
{
    const auto list = [](int count, std::size_t pad) {
        std::string body = "{\"list\":[{\"note\":\"" + std::string(pad, 'n') + "\"}";
        for (int i = 0; i < count; ++i)
            body += ",{\"id\":" + std::to_string(i) + ",\"ssid\":\"net\",\"wpaKey\":\"QZ0123456789QZ\",\"x\":\"&<\"}";
        return body + "]}";
    };
    const auto inString = [](const std::string& body) {
        std::string escaped;
        for (const char c : body) {
            if (c == '"' || c == '\\')
                escaped += '\\';
            escaped += c;
        }
        return "{\"outBuffer\":\"" + escaped + "\"}";
    };
    const auto inText = [](const std::string& body) {
        std::string escaped;
        for (const char c : body)
            escaped += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
        return "<r><outBuffer>" + escaped + "</outBuffer></r>";
    };
    for (const auto& carry : {std::function<std::string(const std::string&)>(inString),
                              std::function<std::string(const std::string&)>(inText)}) {
        for (std::size_t pad = 3900; pad < 4100; pad += 11) {
            const std::string shortBody = carry(list(40, pad));
            const std::string longBody = carry(list(2000, pad));
            const std::string shortPiece = logSafeText(shortBody);
            const std::string longPiece = logSafeText(longBody);
            EXPECT_FALSE(ostrel_fuzz::showsSecret(longPiece)) << pad << ": " << longPiece;
            ASSERT_GT(shortPiece.size(), kLogTextLimit);
            EXPECT_EQ(shortPiece.substr(0, kLogTextLimit), longPiece.substr(0, kLogTextLimit)) << pad;
            const std::string note = "...[cut, " + std::to_string(longBody.size()) + " bytes in all]";
            EXPECT_EQ(longPiece.substr(longPiece.size() - note.size()), note);
        }
    }
}

// Random bodies of every shape the masker reads, each with secrets planted
// in one of the forms it promises to hide, a third of them with a stray
// byte: no piece of the log form shows any part of a secret, from whatever
// offset it starts. Bodies with nothing planted come out as they went in.
TEST(LogSafeText, RandomBodiesNeverShowAPlantedSecret)
{
    std::mt19937 random(20260311);
    ostrel_fuzz::RandomChoices choices(random);
    ostrel_fuzz::PlantedBodyWriter writer(choices);
    int planted = 0;
    int whole = 0;
    for (int round = 0; round < 20000; ++round) {
        const bool plant = round % 4 != 0;
        ostrel_fuzz::PlantedBody body = writer.body(plant);
        const std::string clean = body.text;
        if (!body.inStepOnly && round % 3 == 0)
            body.text = ostrel_fuzz::withStrayByte(body.text, choices);
        if (plant) {
            planted += body.planted;
            const std::size_t from = random() % (body.text.size() + 1);
            ASSERT_FALSE(ostrel_fuzz::showsSecret(logSafeText(body.text)))
                << body.text << "\n->\n"
                << logSafeText(body.text) << "\nbefore the stray byte:\n"
                << clean;
            ASSERT_FALSE(ostrel_fuzz::showsSecret(logSafeText(body.text, from))) << from << " of " << body.text;
        } else if (body.text.size() <= kLogTextLimit) {
            ++whole;
            ASSERT_EQ(logSafeText(body.text), body.text);
        }
    }
    // The writer planted in most bodies and kept most clean ones short.
    EXPECT_GT(planted, 10000);
    EXPECT_GT(whole, 3000);
}

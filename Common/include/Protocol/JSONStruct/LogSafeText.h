#pragma once

// Texts of replies and requests in a form that may be logged: reply bodies
// carry passwords, Wi-Fi keys, session identifiers and tokens, and every
// reply body the library logs (a query's reply at Info, a body that fails to
// parse at Error) goes through logSafeText first.

#include <cstddef>
#include <string>

namespace protocol {

// The longest piece of a text that goes into a log line, in bytes.
constexpr std::size_t kLogTextLimit = 4096;

// How deep texts carried inside texts are masked (a JSON body in a string
// of a JSON body, XML in an XML text, ...). A body-like value nested deeper
// is hidden whole.
constexpr int kLogTextMaxEmbedding = 8;

// Whether a name (a JSON member key, bare or quoted, or an XML element or
// attribute name; any escapes already decoded) names a secret.
//
// The name is split into words: at every byte that is no ASCII letter or
// digit, before a capital that follows a small letter or a digit ("wpaKey":
// wpa, key), before the last capital of a run of capitals that goes on in
// small letters ("HTTPPassword": http, password), and between letters and
// digits. Words are compared in small letters; digit words at the end are
// dropped ("wepKey2" is wep, key). The name is a secret when
//
//  1. its words run together end in one of: password(s), passwd, passphrase,
//     passcode, pwd, secret(s), token(s), credential(s), cookie(s), psk, key,
//     keys, authorization, community (the SNMP community string), sessionid,
//     sessid, verificationcode, verifycode, pincode, authcode, securitycode,
//     accesscode. So "wpaKey", "WPAKEY", "secret_key", "PassWd", "apiKey",
//     "Set-Cookie", "sessionId", "streamSessionID", "wpaPsk" are secrets, and
//     so are words that merely end so ("monkey": a leak is worse than an
//     over-mask);
//  2. its last word is one of: pass, pin, pins, otp, auth, session, cred,
//     creds ("userPass", "simPin", "pin"; but not "bypass" or "spin");
//  3. its last word names the content of what went before, and an earlier
//     word is a secret by 1 or 2 on its own: value(s), val, data, content(s),
//     text, str, string, hash, digest, cipher, ciphertext, encrypted, plain,
//     plaintext, raw, hex, base64, b64, pem, der, bytes, confirm,
//     confirmation, again, repeat, old, new ("keyValue", "passwordConfirm",
//     "tokenFileContent"); run together, "passwordconfirm" counts too;
//  4. its last word is list, array, arr, set, map, items or entries and the
//     word just before it is a secret by 1 or 2 ("keyList", "tokenList").
//
// Anything else is no secret; in particular a word after the secret word
// that describes it rather than holds it keeps the name visible: "keyId" (an
// identifier naming a key, not the key), "keyIndex", "passwordLength",
// "passwordEnabled", "tokenExpireTime", "authMode", "authAddr",
// "pinState", and "passThroughRsp" ("pass" is a secret only as the last
// word). Names are matched without regard to case.
bool keyNamesSecret(const std::string& key);

// The text from byte offset `from` on, in its log form.
//
// Masking: a text whose first byte after blanks (and a UTF-8 byte order
// mark) is '<' is read as XML, any other as JSON; neither need be valid.
//  - JSON: a member key is a string (in double or single quotes) or a bare
//    word that is followed by a colon, or that stands where an object's key
//    stands (after '{' or ','; so a missing colon does not hide the key);
//    blanks and control bytes before the colon do not count. Its name is
//    decided after its escapes are decoded ("p\u0061ssword"). Whatever a
//    secret key holds, up to the next ',' or the object's closing bracket,
//    becomes "***": a string keeps its quotes ("***" in quotes), an object or
//    an array keeps its brackets ({***}, [***]), true, false and null are
//    kept (they carry no secret), anything else is *** bare. A key with no
//    value keeps nothing to hide.
//  - XML: the content of an element with a secret name, up to its matching
//    closing tag (elements of the same name inside counted, CDATA and
//    comments skipped whole), becomes ***, and so does the value of every
//    attribute of such an element and of every attribute with a secret name
//    (keeping its quotes). In a JSON text or plain words, a plain tag
//    '<name>' with a secret name hides its element the same way.
//  - A JSON string, an XML text, attribute value, CDATA section or comment
//    that holds a body of its own (its first byte after blanks, escapes and
//    entities decoded, is '{', '[' or '<') is masked as a text of its own
//    and written back in its escaped form, unchanged when nothing in it was
//    hidden; deeper than kLogTextMaxEmbedding such a value is hidden whole.
//  - An unterminated value is hidden to the end of the text.
//  - Whatever the reading above made of the text (one stray byte puts every
//    later token out of step), a second pass that reads no tokens hides what
//    follows every place where a secret name (a run of letters, digits, '_'
//    and '-', its \u escapes decoded) stands as a key, an attribute or an
//    element:
//     - before a colon ("name":, its quote escaped or not, name:, a stray
//       quote, bracket or comma or two between), or quoted and right before
//       a value (its colon lost): the JSON value after it, read at the level
//       of the key's quotes, a stray bracket, comma or quote after the colon
//       included, and on past a stray quote inside a string;
//     - before '=' (name=, a stray quote or bracket between), or right
//       before a quote (an attribute that lost its '='): the value up to its
//       closing quote (on past a stray quote inside it) or the byte that ends
//       a bare value;
//     - after '<' (<name ...>, a stray byte or two in its name allowed), or
//       before '>' or an attribute (a tag that lost its '<'): its attribute
//       values and its content, as for XML above; a secret element that
//       closes itself and is closed again within kLogTextLimit bytes hides
//       what stands between;
//     - after '</' (</name>): the text right before it, back to the previous
//       '<' or '>' (a "]]>" or "-->" there skipped);
//     - after "&lt;" (an element escaped in a text): its attribute values
//       and its content, up to its escaped closing tag.
//    So XML after text ("OK\n<?xml ...", read as JSON from its first byte),
//    broken JSON and XML hide their secrets too, and a text in words hides
//    "token=..." and "password: ...".
//  - Everything else stays byte for byte as it was, so a body without
//    secrets that is no longer than kLogTextLimit logs as it is.
// Cutting: the masked text starts where the byte at `from` went (a piece
// that starts inside a hidden or rewritten value starts at that value, so it
// is hidden as if the whole text were masked), and a piece longer than
// kLogTextLimit bytes is cut there (never inside a UTF-8 sequence) with
// "...[cut, N bytes in all]" after it, N the length of the text from `from`
// on. Masking comes first, so a secret near the cut never shows in part.
// The work grows linearly with the length of the text up to the cut, not
// beyond: what lies after the cut is not read, except to find the end of a
// value that is being hidden, and the first markup after it (up to
// kLogTextLimit bytes on: a secret closing tag there hides the text before
// it, which the piece may show). A string or text that carries a body is
// decoded and masked only as far as its log form can reach the cut (and
// further only while what was masked is shorter), so a 1 MB body carried in
// one string costs what the same body costs bare. A piece from an offset
// reads the text before it too (a value hidden there may reach into the
// piece) but writes none of it.
std::string logSafeText(const std::string& text, std::size_t from = 0);

} // namespace protocol

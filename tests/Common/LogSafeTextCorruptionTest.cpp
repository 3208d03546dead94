// The log form of bodies that are almost right: a clean body with four
// secrets, corrupted by one byte (each of the bytes that steer a reader
// inserted at every place, or any one byte deleted). Whatever the stray byte
// does to the reading of the rest, no secret shows in the log form, from the
// start or from the place of the stray byte (where a parse error is logged
// from).
//
// A leak: any four bytes in a row of a secret's value in the logged text.
// The secret values occur nowhere else in the bodies. A byte inserted inside
// a secret's name, or deleted from it, makes it another name (no longer a
// secret one); that secret is then not looked for in that variant, the others
// still are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Protocol/JSONStruct/LogSafeText.h"

using protocol::logSafeText;

namespace {

struct Secret
{
    std::string name;  // as it stands where it holds the value
    std::string where; // the text around the name there, which finds it
    std::string value;
};

struct Body
{
    const char* what;
    std::string text;
    std::vector<Secret> secrets;
};

constexpr std::size_t kLeak = 4;

// The secrets whose pieces show in `logged`, each once.
std::vector<std::string> leaked(const std::string& logged, const std::vector<const Secret*>& secrets)
{
    std::vector<std::string> found;
    for (const Secret* secret : secrets)
        for (std::size_t at = 0; at + kLeak <= secret->value.size(); ++at)
            if (logged.find(secret->value.substr(at, kLeak)) != std::string::npos) {
                found.push_back(secret->value);
                break;
            }
    return found;
}

std::vector<Body> cleanBodies()
{
    // clang-format off
    return {
        {"JSON", R"({"WirelessConfigList":[{"networkCardID":1,"SSID":"office","securityMode":"WPA2-personal",)"
                 R"("key":"Zq7vKx2mWp","password":{"value":"Hy3cLd9sRt"},"encryption":{"psk":"Bm6gJe5uNa",)"
                 R"("keyIndex":1},"radius":[{"host":"10.0.0.1","sharedSecret":"Fk8wQp4zXe"}],"path":"C:/cfg",)"
                 R"("channelWidth":"80","note":"it's"}]})",
         {{"key", "\"key\":", "Zq7vKx2mWp"}, {"password", "\"password\":", "Hy3cLd9sRt"},
          {"psk", "\"psk\":", "Bm6gJe5uNa"}, {"sharedSecret", "\"sharedSecret\":", "Fk8wQp4zXe"}}},
        {"XML", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Wireless version=\"2.0\"><ssid>office</ssid>"
                "<securityMode>WPA2-personal</securityMode><WPA><algorithmType>AES</algorithmType>"
                "<sharedKey>Zq7vKx2mWp</sharedKey></WPA><wpaKey>Hy3cLd9sRt</wpaKey>"
                "<radius host=\"10.0.0.1\" password=\"Bm6gJe5uNa\"/><token type=\"bearer\">Fk8wQp4zXe</token>"
                "<note>it's</note><channelWidth>80</channelWidth></Wireless>",
         {{"sharedKey", "<sharedKey>", "Zq7vKx2mWp"}, {"wpaKey", "<wpaKey>", "Hy3cLd9sRt"},
          {"password", " password=", "Bm6gJe5uNa"}, {"token", "<token ", "Fk8wQp4zXe"}}},
        {"JSON carried in a string",
         R"({"kavroPassThroughRsp":{"outBuffer":"{\"sessionId\":\"Zq7vKx2mWp\",\"list\":[{\"pwd\":\"Hy3cLd9sRt\",)"
         R"(\"name\":\"a\"}],\"apiKey\":\"Bm6gJe5uNa\"}","status":"OK"},"token":"Fk8wQp4zXe"})",
         {{"sessionId", "\\\"sessionId\\\":", "Zq7vKx2mWp"}, {"pwd", "\\\"pwd\\\":", "Hy3cLd9sRt"},
          {"apiKey", "\\\"apiKey\\\":", "Bm6gJe5uNa"}, {"token", "\"token\":", "Fk8wQp4zXe"}}},
    };
    // clang-format on
}

} // namespace

TEST(LogSafeTextCorruption, OneStrayByteShowsNoSecret)
{
    const std::string inserted = "\"\\<>{}[],:'/";
    for (const Body& body : cleanBodies()) {
        SCOPED_TRACE(body.what);
        // Where each secret's name stands.
        std::vector<std::size_t> nameAt;
        std::vector<const Secret*> all;
        for (const Secret& secret : body.secrets) {
            const std::size_t where = body.text.find(secret.where);
            ASSERT_NE(where, std::string::npos) << secret.where;
            nameAt.push_back(body.text.find(secret.name, where));
            all.push_back(&secret);
            ASSERT_EQ(body.text.find(secret.value), body.text.rfind(secret.value)) << secret.value;
        }
        ASSERT_TRUE(leaked(logSafeText(body.text), all).empty()) << logSafeText(body.text);

        int variants = 0;
        int leaks = 0;
        const auto check = [&](const std::string& text, std::size_t at, bool insertion, const std::string& how) {
            std::vector<const Secret*> looked;
            for (std::size_t s = 0; s < body.secrets.size(); ++s) {
                const std::size_t b = nameAt[s], e = b + body.secrets[s].name.size();
                const bool inName = insertion ? at > b && at < e : at >= b && at < e;
                if (!inName)
                    looked.push_back(&body.secrets[s]);
            }
            ++variants;
            for (const std::size_t from : {std::size_t(0), at}) {
                const std::string logged = logSafeText(text, from);
                const std::vector<std::string> found = leaked(logged, looked);
                if (!found.empty() && ++leaks <= 5)
                    ADD_FAILURE() << how << " at " << at << ", logged from " << from << ", shows " << found[0]
                                  << "\n  body:   " << text << "\n  logged: " << logged;
            }
        };
        for (std::size_t at = 0; at <= body.text.size(); ++at) {
            for (const char c : inserted) {
                std::string text = body.text;
                text.insert(at, 1, c);
                check(text, at, true, std::string("inserting ") + c);
            }
            if (at < body.text.size()) {
                std::string text = body.text;
                text.erase(at, 1);
                check(text, at, false, "deleting " + body.text.substr(at, 1));
            }
        }
        EXPECT_EQ(leaks, 0) << "of " << variants << " variants";
        EXPECT_EQ(variants, static_cast<int>(body.text.size() * (inserted.size() + 1) + inserted.size()));
    }
}

/*
 * Tests the readers of translation catalogues, JSON, XML and the deployment settings, mainly on
 * input that is cut, misshapen or absent. JSON and XML lookups can be chained over missing parts,
 * because each step gives an absent value and the last one the caller's fallback. Two tests
 * replace the global content reader by a lambda, where an empty string stands for a missing file,
 * and clear it at the end.
 */
#include "base/Deployment.h"
#include "base/FileUtil.h"
#include "base/JsonValue.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Url.h"
#include "base/Xml.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

std::string makeCatalogue(const std::vector<std::array<std::string, 2>>& entries)
{
    const auto count = static_cast<uint32_t>(entries.size());
    // Layout of a gettext .mo file: five header words (20 bytes), then two tables of 8 bytes per
    // entry, then the texts. For two entries the tables start at 20 and 36 and the texts at 52.
    std::vector<uint32_t> words = {0x950412de, 0, count, 20, 20 + 8 * count};
    std::string texts;
    for (const size_t side : {0, 1}) {
        for (const auto& entry : entries) {
            words.push_back(static_cast<uint32_t>(entry[side].size()));
            words.push_back(static_cast<uint32_t>(20 + 16 * count + texts.size()));
            // The closing zero byte is not counted in the length but moves the next offset.
            texts += entry[side] + '\0';
        }
    }
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * 4) + texts;
}

const std::string kDeployment = R"({
    "GAME_ID": "1000000001", "PUBLIC_KEY": "0123456789abcdef0123456789abcdef",
    "ANDROID_ENCRYPTED_SECRET_KEY": "k", "ANDROID_ENCRYPTED_PAYMENT_KEY": "AAAA", "SERVICE_EMAIL_URL": "a@b.c",
    "PRIVACY_POLICY_URL": "https://w/p", "TERMS_OF_SERVICE_URL": "https://w/t",
    "services": {"config": "http://c:1/", "resources": "http://r", "account": "https://a", "promotion": "http://p",
        "news": "http://n", "payment": "http://m", "support": "http://s", "tracking": "http://t", "crash": "http://d"}})";

}  // namespace

TEST(Localization, TakesFirstEntriesAndFirstForms)
{
    Localization texts;
    // The `s` suffix keeps the zero byte inside the text, which separates singular from plural; a
    // plain literal would end there.
    ASSERT_TRUE(texts.parseMsgCatalog(
        makeCatalogue({{"", "header"}, {"Yes", "Oui"}, {"Yes", "Si"}, {"card\0cards"s, "carte\0cartes"s}})));
    EXPECT_STREQ(texts.translate("Yes"), "Oui");
    EXPECT_STREQ(texts.translate("card"), "carte");
    for (const char* untranslated : {"", "yes"})
        EXPECT_EQ(texts.translate(untranslated), untranslated);
}

TEST(Localization, RefusesACatalogueThatIsCutOrBigEndian)
{
    Localization texts;
    std::string catalogue = makeCatalogue({{"Yes", "Oui"}, {"No", "Non"}});
    // Each shorter piece must fail, down to the empty one, so the tables and texts have to be
    // checked against the size.
    for (size_t size = 0; size < catalogue.size(); ++size)
        EXPECT_FALSE(texts.parseMsgCatalog(catalogue.substr(0, size))) << size;
    // Reversing the first word gives the mark of the other byte order.
    std::reverse(catalogue.begin(), catalogue.begin() + 4);
    EXPECT_FALSE(texts.parseMsgCatalog(catalogue));
    EXPECT_STREQ(texts.translate("Yes"), "Yes");
    EXPECT_TRUE(texts.parseMsgCatalog(makeCatalogue({})));
}

// The start-up names the failure itself; a second line would only repeat it.
TEST(Localization, FailsQuietlyWithoutItsFile)
{
    Localization texts;
    FileUtil::setContentReader([](const std::string&) { return std::string(); });
    // Empties the log so that what is read afterwards comes from initialize() alone.
    LogUtil::getInstance().getLogs();
    EXPECT_FALSE(texts.initialize("config/en_us.mo"));
    EXPECT_EQ(LogUtil::getInstance().getLogs(), "");
    FileUtil::setContentReader(nullptr);
}

TEST(JsonValue, ConvertsScalarsAndReadsOtherShapesAsAbsent)
{
    const JsonValue json = JsonValue::parse(R"({"id":"9007199254740993","n":7,"f":2.5,"big":1e40,"list":[true,{}]})");
    // 2^53 + 1, which a double cannot hold: passing through one would give 9007199254740992.
    EXPECT_EQ(json["id"].asInt64(), 9007199254740993);
    EXPECT_EQ(json["n"].asString(), "7");
    EXPECT_EQ(json["f"].asInt(), 2);
    EXPECT_EQ(json["list"].elements().front().asInt(), 1);

    // Out of range for an int, of another shape, or reached through a missing member or index:
    // each falls back to -1.
    for (const JsonValue& odd : {json["id"], json["big"], json["list"], json["list"]["key"], json.at(0),
                                 json["list"].at(2), json["n"]["a"]["b"]})
        EXPECT_EQ(odd.asInt(-1), -1);
    EXPECT_EQ(json["list"].asString("none"), "none");
    EXPECT_FALSE(JsonValue::parse("{"));
    // Nesting this deep must be refused rather than use up the stack.
    EXPECT_FALSE(JsonValue::parse(std::string(5000, '[')));
}

TEST(Xml, WalksChildrenAndToleratesWhatIsMissing)
{
    const auto document = Xml::parse(R"(<r><a n="1"/><b n="5"/><!-- c --><a/></r>)");
    std::vector<int> numbers;
    for (const TiXmlElement* element : Xml::children(Xml::root(document), "a"))
        numbers.push_back(Xml::getInt(element, "n", -1));
    // The second "a" has no "n" and gives the fallback; "b" is passed over.
    EXPECT_THAT(numbers, testing::ElementsAre(1, -1));

    const auto broken = Xml::parse("<r><a n=\"\xF0");
    EXPECT_EQ(broken, nullptr);
    // Each of these calls accepts null, so the chain ends in the fallback.
    EXPECT_EQ(Xml::getString(Xml::child(Xml::root(broken), "a"), "n", "none"), "none");
}

// Each reader says what its own file's absence means, if anything.
TEST(Xml, AFileThatIsMissingOrBrokenLoadsAsNothingAndIsNotLogged)
{
    FileUtil::setContentReader([](const std::string& path) { return path == "broken.xml" ? "<r><a" : std::string(); });
    LogUtil::getInstance().getLogs();
    EXPECT_EQ(Xml::load("missing.xml"), nullptr);
    EXPECT_EQ(Xml::load("broken.xml"), nullptr);
    EXPECT_EQ(LogUtil::getInstance().getLogs(), "");
    FileUtil::setContentReader(nullptr);
}

TEST(Deployment, JoinsServicesAndPaths)
{
    std::string error;
    const Deployment settings = Deployment::parse(kDeployment, error).value();
    // The base given with a closing slash and the one without both come out with a single one.
    EXPECT_EQ(Url::format(settings.UPDATE_SERVER_URL, settings.GAME_ID), "http://c:1/appconf/1000000001/server_config");
    EXPECT_EQ(settings.RESOURCE_SERVER, "http://r/android/");
    EXPECT_EQ(settings.SVN_VERSION, "5299");
}

TEST(Deployment, AnErrorNamesTheKeyAndTheFile)
{
    // Text to replace, its replacement, and the key that the error must name.
    const std::array<std::string, 3> faults[] = {{"1000000001", "ten", "GAME_ID"},
                                                 {"PUBLIC_KEY", "OTHER", "PUBLIC_KEY"},
                                                 {"https://a", "file:///", "services.account"}};
    std::string error;
    for (const auto& [good, bad, key] : faults) {
        std::string json = kDeployment;
        EXPECT_FALSE(Deployment::parse(json.replace(json.find(good), good.size(), bad), error));
        EXPECT_THAT(error, HasSubstr(key));
    }
    EXPECT_FALSE(Deployment::load("/no/such.json", error));
    EXPECT_THAT(error, HasSubstr("/no/such.json"));
}

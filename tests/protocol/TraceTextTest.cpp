#include <gtest/gtest.h>

#include "TraceText.h"

namespace {

TEST(TraceText, MasksCredentialAndTokenAttributes) {
    struct Case {
        const char* body;
        const char* masked;
    };
    const Case cases[] = {
        {"<UserParam UserName=\"admin\" Password=\"secret\" Desc=\"x\" />",
         "<UserParam UserName=\"***\" Password=\"***\" Desc=\"x\" />"},
        {"<SessionId SessionId=\"42\" />", "<SessionId SessionId=\"***\" />"},
        {"<A Key='k1' token = \"t\" PASSWD=\"p\" ApiKey=\"z\" Count=\"3\"/>",
         "<A Key='***' token = \"***\" PASSWD=\"***\" ApiKey=\"***\" Count=\"3\"/>"},
        {"<User UserName=\"\" />", "<User UserName=\"***\" />"},
        // Quotes outside tags and other attributes are kept.
        {"<A Name=\"a>b\">Password=\"text\"</A>", "<A Name=\"a>b\">Password=\"text\"</A>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\" />\n",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\" />\n"},
        // A value cut off by the end of the text is masked to the end.
        {"<A Password=\"abc", "<A Password=\"***"},
        {"not xml at all", "not xml at all"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(maskSecretAttributes(c.body), c.masked) << c.body;
}

// Credentials named without any of the usual parts are masked by their whole
// name: the platform password "PuPW" and the DDNS account "DDNSAccounts".
TEST(TraceText, MasksCredentialsNamedWhole) {
    struct Case {
        const char* body;
        const char* masked;
    };
    const Case cases[] = {
        {"<Viss3XParam HttpServerIP=\"10.0.0.9\" HttpServerPort=\"80\" PuID=\"cam-7\" PuPW=\"s3cret\" />",
         "<Viss3XParam HttpServerIP=\"10.0.0.9\" HttpServerPort=\"80\" PuID=\"cam-7\" PuPW=\"***\" />"},
        {"<AlcatelSIPParam ServPort=\"5060\" pupw='x' />", "<AlcatelSIPParam ServPort=\"5060\" pupw='***' />"},
        {"<DDNSParam DDNSEnableFlag=\"true\" DDNSProviderId=\"2\" DDNSAccounts=\"me@ddns\" "
         "DDNSDomainName=\"cam.example\" DDNSPassword=\"pw\" />",
         "<DDNSParam DDNSEnableFlag=\"true\" DDNSProviderId=\"2\" DDNSAccounts=\"***\" "
         "DDNSDomainName=\"cam.example\" DDNSPassword=\"***\" />"},
        // Whole names only: longer names that merely contain them are kept.
        {"<A PuPWHint=\"h\" DDNSAccountsCount=\"3\" XPuPW=\"y\" />",
         "<A PuPWHint=\"h\" DDNSAccountsCount=\"3\" XPuPW=\"y\" />"},
    };
    for (const Case& c : cases) EXPECT_EQ(maskSecretAttributes(c.body), c.masked) << c.body;
}

TEST(TraceText, ClassNamesAreReadable) {
    struct Local {
        virtual ~Local() = default;
    };
    EXPECT_NE(traceClassName(Local{}).find("Local"), std::string::npos);
    EXPECT_EQ(demangledTypeName(typeid(std::string).name()).find("std::"), 0u);
}

// "ChannelID" is an app's push token inside "AlarmPushParam" elements only;
// elsewhere it is a channel number.
TEST(TraceText, MasksPushTokensOnlyInsideAlarmPushParam) {
    const char* const body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Parameters Version=\"1\">\n"
        "\t<AppTokenList>\n"
        "\t\t<AppTokenList>\n"
        "\t\t\t<AlarmPushParam ChannelID=\"f3a9c1\" SystemType=\"1\" />\n"
        "\t\t\t<AlarmPushParam\tChannelID = 'e7' SystemType=\"2\"/>\n"
        "\t\t</AppTokenList>\n"
        "\t</AppTokenList>\n"
        "\t<ChannelIOAlarmEvent ChannelID=\"3\">\n"
        "\t\t<IOAlarmEventList />\n"
        "\t</ChannelIOAlarmEvent>\n"
        "\t<AlarmPushParamList ChannelID=\"4\" />\n"
        "\t<AlarmPushServerAddress ApiKey=\"k\" AlarmServerDNS=\"push.example.com\" />\n"
        "</Parameters>\n";
    EXPECT_EQ(maskSecretAttributes(body),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Parameters Version=\"1\">\n"
              "\t<AppTokenList>\n"
              "\t\t<AppTokenList>\n"
              "\t\t\t<AlarmPushParam ChannelID=\"***\" SystemType=\"1\" />\n"
              "\t\t\t<AlarmPushParam\tChannelID = '***' SystemType=\"2\"/>\n"
              "\t\t</AppTokenList>\n"
              "\t</AppTokenList>\n"
              "\t<ChannelIOAlarmEvent ChannelID=\"3\">\n"
              "\t\t<IOAlarmEventList />\n"
              "\t</ChannelIOAlarmEvent>\n"
              "\t<AlarmPushParamList ChannelID=\"4\" />\n"
              "\t<AlarmPushServerAddress ApiKey=\"***\" AlarmServerDNS=\"push.example.com\" />\n"
              "</Parameters>\n");
    // The token of a body cut off inside the element is masked too.
    EXPECT_EQ(maskSecretAttributes("<AlarmPushParam ChannelID=\"abc"), "<AlarmPushParam ChannelID=\"***");
}

}  // namespace

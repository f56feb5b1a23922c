#pragma once

#include "foundation/text/String.h"

// Every web and mail address that the program knows.

inline constexpr char kWebSiteUrl[] = "https://www.vintora.example/";
inline constexpr char kWikiUrl[] = "https://www.vintora.example/wiki/";
inline constexpr char kTroubleshootingUrl[] = "https://www.vintora.example/wiki/troubleshooting";
/// The base of the new-version file, the library list and the library downloads.
inline constexpr char kWebServiceUrl[] = "https://www.vintora.example/service/";
/// The two viewers that an exported web page recommends.
inline constexpr char kFirstVrmlViewerUrl[] = "https://www.vintora.example/viewers/1";
inline constexpr char kSecondVrmlViewerUrl[] = "https://www.vintora.example/viewers/2";
inline constexpr char kMailAddress[] = "support@vintora.example";

/// kWebServiceUrl, unless the environment variable VINTORA_SERVICE_URL names another service.
[[nodiscard]] inline CVxString GetWebServiceUrl()
{
    return qEnvironmentVariable("VINTORA_SERVICE_URL", kWebServiceUrl);
}

/// Whether an address from a file or the network is http or https, and so cannot start a program when opened.
[[nodiscard]] inline bool IsWebAddress(const CVxString& address)
{
    const CVxString lowerCase = address.ToLower();
    return lowerCase.StartsWith("http://") || lowerCase.StartsWith("https://");
}

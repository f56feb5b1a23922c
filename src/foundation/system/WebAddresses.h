#pragma once

// Every web and mail address that the program knows.

inline constexpr char kWebSiteUrl[] = "https://www.vintora.example/";
inline constexpr char kWikiUrl[] = "https://www.vintora.example/wiki/";
inline constexpr char kTroubleshootingUrl[] = "https://www.vintora.example/wiki/troubleshooting";
/// The base of the new-version file, the library list and the library downloads.
inline constexpr char kWebServiceUrl[] = "https://www.vintora.example/service/";
inline constexpr char kMailAddress[] = "support@vintora.example";

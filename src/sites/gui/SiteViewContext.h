#pragma once

// What every site window works with: the one open site, the settings, the
// prompt and the main window's services. None of them is owned; all outlive
// the windows.

namespace skelmar {

class ISiteHost;
class IUserPrompt;
class Settings;
class TqsSkelmarSite;

struct TqsSiteViewContext
{
    TqsSkelmarSite *site = nullptr;
    Settings *settings = nullptr;
    IUserPrompt *prompt = nullptr;
    ISiteHost *host = nullptr;
};

} // namespace skelmar

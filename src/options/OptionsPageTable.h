#pragma once

// The pages of the Options dialog: their numbers (which other windows use to
// open the dialog at a page), titles, tree places and icons. The table is in
// tree order; a page's parent is the page it is indented under (0: a root).

#include <QString>
#include <QStringView>

#include <span>

namespace skelmar {

struct TqsOptionsPageInfo
{
    int Number;
    QStringView Title;
    int Parent;
    int Icon;
};

// Page numbers other windows open the dialog at.
namespace optionspage {
inline constexpr int General = 1;
inline constexpr int FileExtensions = 2;
inline constexpr int HtmlEditor = 3;
inline constexpr int ThirdParty = 4;
inline constexpr int Colors = 5;
inline constexpr int Fonts = 6;
inline constexpr int Connection = 7;
inline constexpr int ResetLists = 8;
inline constexpr int Sounds = 10;
inline constexpr int Editor = 15;
inline constexpr int ColorCoding = 16;
inline constexpr int AutoReplace = 17;
inline constexpr int RuleCollapsing = 18;
inline constexpr int StyleInsight = 19;
inline constexpr int SiteOptions = 25;
inline constexpr int KeyboardShortcuts = 30;
inline constexpr int StyleChecker = 35;
inline constexpr int ErrorLevels = 36;
inline constexpr int UrlVerification = 37;
inline constexpr int W3CValidator = 38;
inline constexpr int StyleSweeper = 40;
inline constexpr int Preview = 45;
inline constexpr int Mappings = 46;
inline constexpr int PropertyHelp = 50;
// Opening at LastPage shows the page that was current when the dialog was
// last closed after being opened at LastPage.
inline constexpr int LastPage = -2;
inline constexpr int NoPage = -1;
} // namespace optionspage

// Every page in tree order.
std::span<const TqsOptionsPageInfo> OptionsPages();
// The page of a number; null when there is none.
const TqsOptionsPageInfo *OptionsPageInfo(int number);
// The page number of a title, letter case ignored; NoPage when none matches.
int OptionsPageOfTitle(const QString &title);

} // namespace skelmar

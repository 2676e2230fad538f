#pragma once

// The records and switches shared by the style checker, its results and its
// report: one finding, the fixed level of every message code, and the options
// a front end copies in from the settings before each run.

#include "settings/SettingDefaults.h"

#include <QString>

#include <array>
#include <cstdint>

namespace skelmar {

// Levels in the order the finding record stores them.
enum class TqsCheckLevel : std::uint8_t
{
    Error = 0,
    Warning = 1,
    Hint = 2,
    Tip = 3
};

// One finding of the checker.
struct TqsStyleCheckerErrorRec
{
    std::uint8_t Code = 0;  // message code 1..43
    std::uint8_t Level = 0; // TqsCheckLevel
    QString Message;
    QString PropertyName;
    QString Value;
    QString Selector;
    QString FileName;
    // 1-based character position and length, in the checked text, of the brace
    // block being examined when the finding was made; -1 and 0 when the finding
    // belongs to no rule.
    std::int32_t RulePos = -1;
    std::int32_t RuleLen = 0;
    std::int32_t Reserved1 = 0; // kept in the record's layout; always 0
    std::int32_t Reserved2 = 0;

    TqsCheckLevel CheckLevel() const { return static_cast<TqsCheckLevel>(Level); }
    bool HasRule() const { return RulePos > 0; }
    friend bool operator==(const TqsStyleCheckerErrorRec &, const TqsStyleCheckerErrorRec &) = default;
};

} // namespace skelmar

// Moved in memory as a whole when a list of findings grows.
Q_DECLARE_TYPEINFO(skelmar::TqsStyleCheckerErrorRec, Q_RELOCATABLE_TYPE);

namespace skelmar {

// What decides whether a code is reported at all.
enum class TqsCheckGate : std::uint8_t
{
    Always,
    ByLevel,              // the show-flag of the code's level
    LocalUrls,            // CheckLocalURLs
    RemoteUrls,           // CheckRemoteURLs
    UnsupportedPseudo,    // ShowUnsupportedPseudo
    UnsupportedSelectors, // ShowUnsupportedSelectors
    DuplicateSelectors,   // AllowDuplicateSelectors being false
    UnsafeColors,         // WarnUnsafeColors
};

struct TqsCheckCodeRec
{
    TqsCheckLevel level;
    TqsCheckGate gate;
};

inline constexpr int kFirstCheckCode = 1;
inline constexpr int kLastCheckCode = 43;

// Indexed by code; entry 0 is unused.
inline constexpr std::array<TqsCheckCodeRec, kLastCheckCode + 1> kCheckCodes = [] {
    std::array<TqsCheckCodeRec, kLastCheckCode + 1> table{};
    for (int code = 0; code <= kLastCheckCode; ++code) {
        TqsCheckLevel level = TqsCheckLevel::Error;
        if (code == 16 || (code >= 24 && code <= 30))
            level = TqsCheckLevel::Warning;
        else if (code == 31 || code == 32 || code == 43)
            level = TqsCheckLevel::Hint;
        else if (code >= 33)
            level = TqsCheckLevel::Tip;
        TqsCheckGate gate = TqsCheckGate::ByLevel;
        switch (code) {
        case 1:
        case 2:
            gate = TqsCheckGate::Always;
            break;
        case 10:
            gate = TqsCheckGate::LocalUrls;
            break;
        case 11:
            gate = TqsCheckGate::RemoteUrls;
            break;
        case 17:
            gate = TqsCheckGate::UnsupportedPseudo;
            break;
        case 22:
            gate = TqsCheckGate::UnsupportedSelectors;
            break;
        case 24:
            gate = TqsCheckGate::DuplicateSelectors;
            break;
        case 29:
            gate = TqsCheckGate::UnsafeColors;
            break;
        default:
            break;
        }
        table[code] = {level, gate};
    }
    return table;
}();

inline TqsCheckLevel LevelOfCode(int code)
{
    return code >= kFirstCheckCode && code <= kLastCheckCode ? kCheckCodes[code].level : TqsCheckLevel::Error;
}

// The checker's switches. The defaults are those of the settings the front ends
// copy in before every run, so a run without user settings behaves as a fresh
// installation does.
struct TqsStyleCheckerOptions
{
    bool ShowErrors = setting_default::ShowErrors;
    bool ShowWarnings = setting_default::ShowWarnings;
    bool ShowHints = setting_default::ShowHints;
    bool ShowBrowserTips = setting_default::ShowBrowserTips;
    bool CheckLocalURLs = setting_default::CheckLocalURLs;
    bool CheckRemoteURLs = setting_default::CheckRemoteURLs;
    bool AllowDuplicateSelectors = setting_default::AllowDupSelectors;
    bool ShowUnsupportedSelectors = setting_default::UnsupportedSelectors;
    bool ShowUnsupportedPseudo = setting_default::UnsupportedPseudo;
    bool WarnUnsafeColors = setting_default::UnsafeColors;
    bool SuppressDuplicateMessages = setting_default::SuppressDupMsg;
    bool ShowNoErrors = true; // no setting: set before every run
    // Refuse documents that look like HTML (the ShowHtmlWarning setting).
    bool ShowHtmlWarning = setting_default::ShowHtmlWarning;
};

// Whether findings of a code are reported under these options.
bool IsCodeEnabled(const TqsStyleCheckerOptions &options, int code);

// The lower-case name of a level as the command line and JSON output spell it.
QString LevelName(TqsCheckLevel level);

} // namespace skelmar

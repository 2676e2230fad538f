// Colour rewriting for the Style Sweeper: a colour word of a value is written
// again in the sweeper's notation through the colour unit of the model.
#include "sweeper/Sweeper.h"

#include "model/u_CssColors.h"

#include <QHashFunctions>

#include <memory>
#include <unordered_map>

namespace skelmar::sweeper {

namespace {

// Looked up by a view of the sheet's text, so a word seen before is neither
// copied nor lower-cased again.
struct WordHash
{
    using is_transparent = void;
    size_t operator()(QStringView word) const noexcept { return qHash(word); }
};
struct WordEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

// The replacement of each distinct word, decided once per sweep: a sheet
// repeats its value words ("0", "none", "#fff") thousands of times, and
// deciding copies and lower-cases the word once for each colour table.
class ColorWordVerdicts
{
public:
    ColorWordVerdicts(int colorFormat, const TqsColorOptions &options)
        : m_colorFormat(colorFormat), m_options(options)
    {}

    QString Replacement(QStringView word)
    {
        const auto known = m_verdicts.find(word);
        if (known != m_verdicts.end())
            return known->second;
        QString text = word.toString();
        QString replacement = Decide(text);
        // A sheet of unusual variety cannot make the table grow without bound.
        if (m_verdicts.size() < kMaxWords)
            m_verdicts.emplace(std::move(text), replacement);
        return replacement;
    }

private:
    static constexpr size_t kMaxWords = 1 << 16;

    // A null string keeps the word as it is.
    QString Decide(const QString &text) const
    {
        // System colour names follow the desktop and are left as they are.
        if (!IsColorValue(text) || IsSystemColorName(text))
            return QString();
        const TColor color = ColorFromText(text);
        QString written;
        if (m_colorFormat == cfName)
            written = ColorName(color, m_options.lcaseColorNames);
        else
            written = FormatColor(color, m_colorFormat, false, m_options);
        if (written.isEmpty() || written == text)
            return QString();
        return written;
    }

    int m_colorFormat;
    TqsColorOptions m_options;
    std::unordered_map<QString, QString, WordHash, WordEqual> m_verdicts;
};

} // namespace

ColorRewriter MakeColorRewriter(int colorFormat, bool lowerCaseHex, bool lowerCaseNames)
{
    if (colorFormat < cfHex || colorFormat > cfName)
        return {};
    TqsColorOptions options;
    options.colorFormat = colorFormat;
    options.useColorNames = false;
    options.lcaseColorHex = lowerCaseHex;
    options.lcaseColorNames = lowerCaseNames;
    // Shared by the copies std::function makes; one sweep uses it at a time.
    auto verdicts = std::make_shared<ColorWordVerdicts>(colorFormat, options);
    return [verdicts](QStringView word) { return verdicts->Replacement(word); };
}

} // namespace skelmar::sweeper

#pragma once

// The style memo's document as scan text for the rule scans: positions are
// UTF-8 bytes of the QScintilla document. Bytes are read through short
// windows of the document's buffer, so a scan touches only the bytes near
// the caret and never copies the whole text.

#include "editor/RuleLocator.h"

#include <Qsci/qsciscintillabase.h>

namespace skelmar {

// Marker number of the rule mark (a line background).
inline constexpr int kRuleMarkMarker = 20;
// Indicator number of the Ctrl+hover link underline.
inline constexpr int kLinkIndicator = 9;

class TqsMemoRuleText final : public TqsRuleText
{
public:
    explicit TqsMemoRuleText(const QsciScintillaBase &editor)
        : m_editor(editor), m_length(int(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)))
    {}

    int Length() const override { return m_length; }

    char16_t At(int pos) const override
    {
        if (pos < 0 || pos >= m_length)
            return 0;
        if (pos < m_windowStart || pos >= m_windowStart + m_windowLength)
            Load(pos);
        return char16_t(static_cast<unsigned char>(m_window[pos - m_windowStart]));
    }

    QString Slice(int from, int to) const override
    {
        from = std::clamp(from, 0, m_length);
        to = std::clamp(to, from, m_length);
        if (to == from)
            return {};
        const auto *data = reinterpret_cast<const char *>(
            m_editor.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, from, long(to - from)));
        // Reading a range may move the buffer's gap: the window is stale.
        m_windowLength = 0;
        return QString::fromUtf8(data, to - from);
    }

private:
    static constexpr int kWindow = 4096;

    void Load(int pos) const
    {
        m_windowStart = std::max(0, pos - kWindow / 2);
        m_windowLength = std::min(kWindow, m_length - m_windowStart);
        m_window = reinterpret_cast<const char *>(m_editor.SendScintilla(
            QsciScintillaBase::SCI_GETRANGEPOINTER, m_windowStart, long(m_windowLength)));
    }

    const QsciScintillaBase &m_editor;
    int m_length;
    mutable const char *m_window = nullptr;
    mutable int m_windowStart = 0;
    mutable int m_windowLength = 0;
};

} // namespace skelmar

#pragma once

// What the completion list needs from the world around it, so that its
// behaviour runs (and is tested) without a window: the list window, the
// delay timer and the editor it serves.

#include "insight/InsightRecord.h"

#include <QChar>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace skelmar {

// The window showing the entries.
class IInsightView
{
public:
    virtual ~IInsightView() = default;
    virtual void SetEntries(const QList<TqsInsightRecord> &entries) = 0;
    virtual void ShowAt(QPoint topLeft, QSize size) = 0;
    virtual void MoveTo(QPoint topLeft) = 0;
    virtual void HideView() = 0;
    virtual bool IsShown() const = 0;
    virtual int CurrentRow() const = 0; // -1: none
    virtual void SetCurrentRow(int row) = 0;
    // Page Up, Page Down, Home, End, Up, Down within the list.
    virtual void MoveWithin(int qtKey) = 0;
    // Measures for the size rules.
    virtual int TextWidth(const QString &text) const = 0;
    virtual int ScrollBarWidth() const = 0;
    virtual int ItemHeight() const = 0;
};

class IInsightTimer
{
public:
    virtual ~IInsightTimer() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// The editor the list serves. Offsets are editor offsets.
class IInsightEditor
{
public:
    virtual ~IInsightEditor() = default;
    virtual QChar CharAt(int offset) const = 0; // a null QChar outside the text
    virtual int CaretOffset() const = 0;
    virtual int SelStart() const = 0;
    virtual int SelEnd() const = 0;
    virtual bool IsInRule() const = 0;
    virtual bool GetPropertyAtCaret(QString &property) const = 0;
    // The word at an offset (editor word rules); empty when none.
    virtual void WordAt(int offset, int &start, QString &word, int &end) const = 0;
    virtual void SetSelection(int start, int end) = 0;
    virtual bool IsReadOnly() const = 0;
    // Where the list goes for its size (screen coordinates).
    virtual QPoint InsightPosition(QSize listSize) const = 0;
};

} // namespace skelmar

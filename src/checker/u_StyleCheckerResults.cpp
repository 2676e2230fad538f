/*
 * Collects the checker's findings as a list of root nodes for display and for the report, and
 * keeps error and warning totals. AddResults turns each non-empty batch into a group node. When a
 * group consumer is set, the batch is only counted and handed on. Otherwise the group goes at the
 * top level or, with file nodes shown, under a file node, reusing the most recent file node when
 * the name matches. Changes are announced with RootAdded, RootChanged or Cleared. The free
 * functions map a single finding to its picture index, report class and explanation text.
 */
#include "checker/u_StyleCheckerResults.h"

#include "checker/CheckerTexts.h"
#include "definitions/DefinitionTexts.h"

#include <QFileInfo>

namespace skelmar {

using namespace checkertext;

TqsStyleCheckerResults::TqsStyleCheckerResults(QObject *parent) : QObject(parent) {}

// Only errors and warnings are counted. Hints and tips stay in Findings but not in the Detail
// text, so 2 errors, 1 warning and 3 hints give counts of 2 and 1.
TqsCheckerResultNode TqsStyleCheckerResults::MakeGroup(const QString &groupName,
                                                       QList<TqsStyleCheckerErrorRec> findings)
{
    TqsCheckerResultNode group;
    group.Kind = TqsCheckerNodeKind::Group;
    group.Text = groupName;
    group.Data = groupName;
    for (const TqsStyleCheckerErrorRec &finding : findings) {
        if (finding.CheckLevel() == TqsCheckLevel::Error)
            ++group.Errors;
        else if (finding.CheckLevel() == TqsCheckLevel::Warning)
            ++group.Warnings;
    }
    group.Findings = std::move(findings);
    group.Detail =
        sGroupCounts.toString().arg(QString::number(group.Errors), QString::number(group.Warnings));
    return group;
}

void TqsStyleCheckerResults::AddResults(const QString &fileName, const QString &groupName,
                                        QList<TqsStyleCheckerErrorRec> findings)
{
    // An empty batch adds no node, no totals and no signal.
    if (findings.isEmpty())
        return;
    // With a consumer set, nothing is stored and no signal is sent; only the totals grow, so the
    // root list and HasFindings are unaffected.
    if (m_groupConsumer) {
        for (const TqsStyleCheckerErrorRec &finding : findings) {
            m_totalErrors += finding.CheckLevel() == TqsCheckLevel::Error;
            m_totalWarnings += finding.CheckLevel() == TqsCheckLevel::Warning;
        }
        m_groupConsumer(fileName, groupName, findings);
        return;
    }
    TqsCheckerResultNode group = MakeGroup(groupName, std::move(findings));
    m_totalErrors += group.Errors;
    m_totalWarnings += group.Warnings;

    if (!m_showFileNodes) {
        m_roots.append(std::move(group));
        emit RootAdded(m_roots.size() - 1);
        return;
    }
    // Only the most recent file root is reused, so batches for a, then b, then a again give two
    // separate roots for a.
    if (m_lastFileRoot >= 0 && m_lastFilePath == fileName) {
        m_roots[m_lastFileRoot].Children.append(std::move(group));
        emit RootChanged(m_lastFileRoot);
        return;
    }
    TqsCheckerResultNode file;
    file.Kind = TqsCheckerNodeKind::File;
    // Text holds the bare file name for display, while Data keeps the full path that the report
    // prints.
    file.Text = QFileInfo(fileName).fileName();
    file.Data = fileName;
    file.Children.append(std::move(group));
    m_roots.append(std::move(file));
    m_lastFileRoot = m_roots.size() - 1;
    m_lastFilePath = fileName;
    emit RootAdded(m_lastFileRoot);
}

void TqsStyleCheckerResults::AddNoErrors(const QString &fileName)
{
    TqsCheckerResultNode noErrors;
    noErrors.Kind = TqsCheckerNodeKind::NoErrors;
    noErrors.Text = sNoErrorsFound.toString();
    // An empty file name, or hidden file nodes, gives a bare no-errors root. A file node made here
    // becomes the last file root, so a later AddResults for the same file adds its group beside
    // the no-errors node.
    if (m_showFileNodes && !fileName.isEmpty()) {
        TqsCheckerResultNode file;
        file.Kind = TqsCheckerNodeKind::File;
        file.Text = QFileInfo(fileName).fileName();
        file.Data = fileName;
        file.Children.append(std::move(noErrors));
        m_roots.append(std::move(file));
        m_lastFileRoot = m_roots.size() - 1;
        m_lastFilePath = fileName;
    } else {
        m_roots.append(std::move(noErrors));
    }
    emit RootAdded(m_roots.size() - 1);
}

void TqsStyleCheckerResults::Clear()
{
    m_roots.clear();
    m_totalErrors = 0;
    m_totalWarnings = 0;
    // Resetting to -1 keeps the next AddResults from indexing into the emptied list.
    m_lastFileRoot = -1;
    m_lastFilePath.clear();
    emit Cleared();
}

bool TqsStyleCheckerResults::HasFindings() const
{
    // Only the first root is checked. A list starting with a bare no-errors node reports no
    // findings, while one starting with any file or group root reports findings.
    return !m_roots.isEmpty() && m_roots.first().Kind != TqsCheckerNodeKind::NoErrors;
}

int FindingImageIndex(const TqsStyleCheckerErrorRec &finding)
{
    // Specific codes pick their own picture before the level is consulted; codes 10 and 11 share
    // one.
    switch (finding.Code) {
    case 2:
        return 21;
    case 10:
    case 11:
        return 12;
    case 15:
        return 18;
    case 16:
        return 19;
    case 17:
        return 17;
    case 22:
        return 16;
    case 24:
        return 9;
    case 29:
        return 20;
    case 31:
        return 13;
    default:
        break;
    }
    switch (finding.CheckLevel()) {
    case TqsCheckLevel::Error:
        return 10;
    case TqsCheckLevel::Warning:
        return 14;
    case TqsCheckLevel::Hint:
        return 11;
    case TqsCheckLevel::Tip:
        return 8;
    }
    // Reached only for a level value outside the four handled above.
    return 10;
}

QString FindingReportClass(const TqsStyleCheckerErrorRec &finding)
{
    // The class follows the picture rather than the level. Code 24 gives 9 and "warning", and code
    // 10 gives 12 and "invalidurl". A code without its own picture falls back through its level,
    // so a hint gives 11 and "hint".
    switch (FindingImageIndex(finding)) {
    case 8:
        return QStringLiteral("tip");
    case 9:
    case 14:
        return QStringLiteral("warning");
    case 11:
        return QStringLiteral("hint");
    case 12:
        return QStringLiteral("invalidurl");
    case 13:
        return QStringLiteral("validurl");
    case 15:
        return QStringLiteral("unknown");
    // The pictures of the filter note (21) and of unsafe colours (20) have no
    // class of their own; their rows take the class of their level.
    case 20:
        return QStringLiteral("warning");
    default:
        return QStringLiteral("error");
    }
}

namespace {

QString RedirectLink(int id, const QString &callerName)
{
    return sRedirectUrl.toString().arg(QString::number(id), callerName);
}

bool IsInvalidUnitMessage(const QString &message)
{
    // The definition's message has the unit between quotes at its front.
    const QStringView pattern = deftext::sBadLengthUnit;
    // The definition text holds %1 where the unit goes, and splitting around it leaves the fixed
    // text before and after.
    const qsizetype hole = pattern.indexOf(u"%1");
    const QStringView head = pattern.left(hole);
    const QStringView tail = pattern.mid(hole + 2);
    // The size test demands at least one character between head and tail, so the pattern with an
    // empty unit does not match. With a 6-character head and a 10-character tail, the message
    // needs 17 or more characters.
    return message.size() > head.size() + tail.size() && message.startsWith(head) && message.endsWith(tail);
}

QString ExplainInvalidValue(const QString &message)
{
    // Each definition message is compared whole, except the unit message, which carries the unit
    // inside and can only be matched by its fixed ends.
    if (message == deftext::sOnlyStandardColors)
        return sExplainNamedColors.toString();
    if (message == deftext::sFontNeedsSize || message == deftext::sFontNeedsFamily)
        return sExplainFont.toString();
    if (message == deftext::sLengthNeedsUnit)
        return sExplainUnitsRequired.toString();
    if (IsInvalidUnitMessage(message))
        return sExplainInvalidUnit.toString();
    return {};
}

} // namespace

QString FindingExplanation(const TqsStyleCheckerErrorRec &finding, const QString &callerName)
{
    // Codes not listed have no explanation and give an empty string.
    switch (finding.Code) {
    case 3:
        return sExplainComments.toString();
    case 4:
        return sExplainBraces.toString();
    case 6:
        return ExplainInvalidValue(finding.Message);
    case 8:
        return sExplainStrayCharacter.toString();
    case 9:
        return sExplainParsing.toString();
    case 12:
        // For code 12 the message decides: the leading-digit class message gets its own text, and
        // any other selector-name message gets the general one.
        return finding.Message == sClassLeadingDigit ? sExplainLeadingDigit.toString()
                                                     : sExplainSelectorName.toString();
    case 13:
        return sExplainSelectorEnd.toString();
    case 16:
        return sExplainShorthand.toString();
    case 17:
        return sExplainPseudo.toString();
    case 22:
        return sExplainSelectorSupport.toString();
    case 23:
        return sExplainHtmlComment.toString();
    case 24:
        return sExplainDuplicateSelector.toString();
    case 25:
        return sExplainPropertyTwice.toString();
    case 26:
        return sExplainGenericFamily.toString();
    case 29:
        // callerName is passed into each redirect link built from sRedirectUrl.
        return sExplainBrowserSafe.toString().arg(RedirectLink(301, callerName),
                                                  RedirectLink(302, callerName));
    case 32:
        return sExplainBackgroundColor.toString();
    case 34:
        return sExplainStandardsMode.toString().arg(RedirectLink(304, callerName));
    case 35:
        return sExplainRelativeUrl.toString();
    case 37:
        return sExplainBodyWithoutTd.toString();
    default:
        return {};
    }
}

} // namespace skelmar

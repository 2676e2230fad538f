#include "common/FuzzSupport.h"

#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace skelmar::fuzz {

void Fail(const char *file, int line, const char *condition, const QString &detail)
{
    std::fprintf(stderr, "\n== invariant broken at %s:%d: %s\n== %s\n", file, line, condition,
                 detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

namespace {

void DropMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", message.toUtf8().constData());
        std::abort();
    }
}

} // namespace

void InitEnvironment(int *argc, char ***argv)
{
    // Both live until the process ends and are never destroyed: libFuzzer
    // leaves through exit(), after Qt's own globals may be gone.
    static QTemporaryDir *home = nullptr;
    static QCoreApplication *app = nullptr;
    if (app)
        return;
    home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/skelmar-fuzz-XXXXXX"));
    home->setAutoRemove(false);
    static const std::string homePath = QFile::encodeName(home->path()).toStdString();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(homePath, ignored);
    });
    const char *vars[][2] = {{"XDG_CONFIG_HOME", "config"},
                             {"XDG_DATA_HOME", "data"},
                             {"XDG_CACHE_HOME", "cache"},
                             {"XDG_RUNTIME_DIR", "runtime"},
                             {"HOME", "home"}};
    for (const auto &v : vars) {
        const QString dir = home->path() + QLatin1Char('/') + QLatin1String(v[1]);
        QDir().mkpath(dir);
        qputenv(v[0], QFile::encodeName(dir));
    }
    qInstallMessageHandler(DropMessages);
    app = new QCoreApplication(*argc, *argv);
    InitApplicationIdentity();
}

uint8_t FuzzInput::TakeByte()
{
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

int FuzzInput::TakeInt(int bound)
{
    if (bound <= 0)
        return 0;
    const unsigned value = unsigned(TakeByte()) << 8 | TakeByte();
    return int(value % unsigned(bound));
}

QString FuzzInput::TakeUntil(char stop)
{
    const size_t begin = m_pos;
    while (m_pos < m_size && m_data[m_pos] != uint8_t(stop))
        ++m_pos;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(m_data + begin), qsizetype(m_pos - begin));
    if (m_pos < m_size)
        ++m_pos;
    return text;
}

QString FuzzInput::TakeRest()
{
    const size_t begin = m_pos;
    m_pos = m_size;
    return QString::fromUtf8(reinterpret_cast<const char *>(m_data + begin), qsizetype(m_size - begin));
}

QString TextOf(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString Show(const QString &text)
{
    constexpr int limit = 300;
    QString shown;
    for (const QChar c : QStringView(text).left(limit)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > limit)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

bool LiteralsClosed(const QString &text)
{
    qsizetype depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'*') {
            i = text.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0)
                return false;
            ++i;
        } else if (c == u'*' && i + 1 < text.size() && text.at(i + 1) == u'/') {
            return false; // the end of a comment that began before the text
        } else if (c == u'"' || c == u'\'') {
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == u'\r' || text.at(i) == u'\n')
                    return false;
                if (text.at(i) == u'\\')
                    ++i;
            }
            if (i >= text.size())
                return false;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = qMax<qsizetype>(depth - 1, 0);
        } else if ((c == u'{' || c == u'}' || c == u'\r' || c == u'\n') && depth > 0) {
            return false;
        }
    }
    return depth == 0;
}

QString FirstDifference(const QString &a, const QString &b)
{
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    const qsizetype from = qMax<qsizetype>(at - 40, 0);
    return QStringLiteral("first difference at %1: %2 against %3")
        .arg(at)
        .arg(Show(a.mid(from, 100)), Show(b.mid(from, 100)));
}

} // namespace skelmar::fuzz

/*
 * Sends a style sheet to the W3C CSS validator as a URL-encoded UTF-8 form over TqsHTTP, and saves
 * the returned page to a temporary file. The saved page gets a base address so that the page's
 * relative links still work when opened from disk. Cancellation, HTTP errors, network errors and
 * save errors each give a distinct result.
 */
#include "web/W3CValidator.h"

#include "base/AtomicFile.h"
#include "base/TempFiles.h"
#include "web/WebTexts.h"
#include "web/u_HTTP.h"

#include <QRegularExpression>

namespace skelmar {

QByteArray EncodeFormValue(const QString &text)
{
    QString lf = text;
    // CRLF is replaced before lone CR, so "\r\n" becomes a single LF instead of two.
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    const QByteArray bytes = lf.toUtf8();
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Example: "a b/é" gives "a+b%2F%C3%A9", with the two UTF-8 bytes of "é" encoded
        // separately.
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
            out.append(c);
        } else if (u == ' ') {
            out.append('+');
        } else {
            out.append('%');
            // High nibble then low nibble; a line feed (0x0A) becomes "%0A".
            out.append(kHex[u >> 4]);
            out.append(kHex[u & 0x0F]);
        }
    }
    return out;
}

QByteArray W3CFormBody(const QString &sheetText, const QString &warnLevel)
{
    return QByteArrayLiteral("text=") + EncodeFormValue(sheetText) + QByteArrayLiteral("&warning=") +
           EncodeFormValue(warnLevel);
}

bool HasSomethingToValidate(const QString &sheetText)
{
    return !sheetText.trimmed().isEmpty();
}

QByteArray WithBaseAddress(const QByteArray &page, const QString &address)
{
    // "<base" must be followed by blank space or '>', so a tag such as "<basefont" does not count
    // as a base tag.
    static const QRegularExpression baseTag(QStringLiteral("<base[\\s>]"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The head tag is "<head>" or "<head" with attributes, never "<header>", since a blank or '>'
    // must follow the name.
    static const QRegularExpression headTag(QStringLiteral("<head(\\s[^>]*)?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(page);
    if (baseTag.match(text).hasMatch())
        return page;
    const QString tag = QStringLiteral("<base href=\"%1\">").arg(address.toHtmlEscaped());
    const QRegularExpressionMatch head = headTag.match(text);
    if (!head.hasMatch())
        return tag.toUtf8() + page;
    QString out = text;
    // The tag goes right after the head tag's closing '>', so it precedes any links in the head.
    out.insert(head.capturedEnd(), tag);
    return out.toUtf8();
}

TqsW3CAnswer SubmitToW3C(TqsHTTP &http, const QString &validatorUrl, const QString &sheetText,
                         const QString &warnLevel)
{
    TqsW3CAnswer answer;
    const TqsHttpResult result =
        http.Post(validatorUrl, W3CFormBody(sheetText, warnLevel),
                  QStringLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    // A cancelled post returns with no message to show.
    if (result.cancelled) {
        answer.cancelled = true;
        return answer;
    }
    if (!result.ok) {
        // An HTTP status that did not come from a timeout gives the status message, using the
        // error text after its first ": "; anything else counts as a network error and shows the
        // error as it is.
        answer.message = result.status > 0 && !result.timedOut
                             ? webtext::sValidatorHttpError.toString()
                                   .arg(result.status)
                                   .arg(result.error.mid(result.error.indexOf(QLatin1String(": ")) + 2))
                             : webtext::sValidatorNetworkError.toString().arg(result.error);
        return answer;
    }
    QString error;
    // A fresh uniquely named ".htm" file in the temporary folder for each answer.
    const QString file = TqsTempFiles::Instance().CreateUniqueFile(QString(), QStringLiteral("validate-"),
                                                                   QStringLiteral(".htm"), true, &error);
    // Failing either to create or to write the file gives the same message with the error text.
    if (file.isEmpty() ||
        !WriteFileAtomically(file, WithBaseAddress(result.body, validatorUrl), std::nullopt, &error)) {
        answer.message = webtext::sValidatorAnswerNotSaved.toString().arg(error);
        return answer;
    }
    answer.ok = true;
    answer.answerFile = file;
    return answer;
}

} // namespace skelmar

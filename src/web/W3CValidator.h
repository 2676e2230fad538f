#pragma once

// Sending a sheet to the W3C CSS validator. The sheet travels as a form
// posted to the validator's address (a query string would fail past a few
// kilobytes), encoded as UTF-8; the answer is written to a file of the
// program's own in its private temporary folder, for the browser to show.

#include <QByteArray>
#include <QString>

namespace skelmar {

class TqsHTTP;

// A form value: ASCII letters and digits stay, a blank becomes "+", a line
// break becomes one LF ("%0A"), every other UTF-8 byte "%" and two
// upper-case hexadecimal digits.
QByteArray EncodeFormValue(const QString &text);

// "text=<sheet>&warning=<level>".
QByteArray W3CFormBody(const QString &sheetText, const QString &warnLevel);

// Whether there is anything to send (the text is not blank).
bool HasSomethingToValidate(const QString &sheetText);

struct TqsW3CAnswer
{
    bool ok = false;
    bool cancelled = false;
    QString message;    // the failure, ready to show (empty when ok or cancelled)
    QString answerFile; // the answer page, when ok
};

// Posts the sheet and saves the answer. The answer page gets a <base> of the
// validator's address (when it has none), so its own pictures and links
// still work from the file.
TqsW3CAnswer SubmitToW3C(TqsHTTP &http, const QString &validatorUrl, const QString &sheetText,
                         const QString &warnLevel);

// The answer page with a <base href> put after its <head> tag (or at its
// start), unless it already has one. The address is escaped for an attribute.
QByteArray WithBaseAddress(const QByteArray &page, const QString &address);

} // namespace skelmar

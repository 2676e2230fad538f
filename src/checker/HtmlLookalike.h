#pragma once

// Whether a text handed to the checker is an HTML document rather than a
// style sheet: it holds all of "<html", "<head" and "<body", or both
// "<style" and "</style", letter case ignored.

#include <QStringView>

namespace skelmar {

bool LooksLikeHtml(QStringView text);

} // namespace skelmar

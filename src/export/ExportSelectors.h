#pragma once

// The names of the selector kinds of a selector that a target definition does
// not support, in the order export names them.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace skelmar {

// `supportedKinds` is the target's 16-bit set of selector kinds.
QStringList UnsupportedSelectorKinds(const QString &selector, std::uint16_t supportedKinds);

} // namespace skelmar

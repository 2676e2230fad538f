#pragma once

// The colour tests a style definition needs: rgb(r, g, b) and hex notation,
// and membership in the standard, named and system colour tables, all without
// regard to case. Kept beside the definitions so they depend on nothing else.

#include "definitions/DefinitionColorTables.h"

#include <QString>

#include <span>

namespace skelmar::defcolors {

bool IsRgbColor(const QString &text);
bool IsHexColor(const QString &text);
bool IsStandardColorName(const QString &text);
bool IsNamedColorName(const QString &text);
bool IsSystemColorName(const QString &text);

std::span<const DefinitionColorRec> StandardColors();
std::span<const DefinitionColorRec> NamedColors();
std::span<const DefinitionColorRec> SystemColors();

} // namespace skelmar::defcolors

#pragma once

// One entry of the completion list.

#include "model/u_CssColors.h"

#include <QString>

namespace skelmar {

enum class TqsInsightIcon
{
    None,
    Property,
    Value,
    Font,
    GenericFont,
    FontGroup,
};

struct TqsInsightRecord
{
    QString Text;       // shown and inserted
    QString InsertText; // informational
    bool Bold = false;
    TqsInsightIcon Icon = TqsInsightIcon::None;
    bool Swatch = false;      // draw a colour swatch of Color
    bool ActionStyle = false; // drawn like a button (a value action)
    bool FontSample = false;  // draw a sample in the font named by Text
    TColor Color = 0;
};

} // namespace skelmar

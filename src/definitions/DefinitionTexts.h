#pragma once

// The texts that style definitions and their catalogue show the user. Code
// and tests use these constants, never a copy of the literal. Placeholders
// are %1, %2 ... in the order the sentence names them.

#include <QStringView>

namespace skelmar::deftext {

// Loading a definition file.
inline constexpr QStringView sVersionMismatch = u"The style definition \"%1\" was created for Skelmar "
                                                u"version %2 and cannot be read by this version of Skelmar.";
inline constexpr QStringView sDefinitionUnreadable = u"The style definition \"%1\" could not be read (%2).";
inline constexpr QStringView sReasonTooShort = u"the file has fewer than two lines";
inline constexpr QStringView sReasonNoProperties = u"the file defines no properties";
inline constexpr QStringView sReasonCannotOpen = u"the file cannot be opened: %1";
inline constexpr QStringView sReasonNotText = u"the file is not a text file";
inline constexpr QStringView sTypeRecursive = u"The value type %1 in the style definition \"%2\" refers to "
                                              u"itself; values of this type are never accepted.";
inline constexpr QStringView sPropertyRecursive =
    u"The values of property %1 in the style definition \"%2\" refer to themselves; they are never accepted.";
inline constexpr QStringView sTypeTooLarge =
    u"The value type %1 in the style definition \"%2\" is too large once its references are expanded "
    u"(more than %3 characters or %4 references); values of this type are never accepted.";
inline constexpr QStringView sPropertyTooLarge =
    u"The values of property %1 in the style definition \"%2\" are too large once their references are "
    u"expanded (more than %3 characters or %4 references); they are never accepted.";
// After the first problems of a definition, the rest are counted.
inline constexpr QStringView sMoreLoadProblems = u"... and %1 more problems in the style definition \"%2\".";
// Marks a name or value cut short in a message.
inline constexpr QStringView sCutMark = u"...";
inline constexpr QStringView sTypeBadPattern =
    u"The value type %1 in the style definition \"%2\" is not a valid regular expression: %3";
inline constexpr QStringView sPropertyBadPattern =
    u"The value \"%1\" of property %2 in the style definition \"%3\" is not a valid regular expression: %4";

// Validating a declaration value.
inline constexpr QStringView sPropertyNotExists = u"Property %1 does not exist in this definition.";
inline constexpr QStringView sValueEmpty = u"Value for %1 is empty";
inline constexpr QStringView sNoSubValues =
    u"Multiple values are defined for %1, but this property does not allow sub-values";
inline constexpr QStringView sTooManyValues = u"Too many values are defined for %1";
inline constexpr QStringView sBadLengthUnit = u"\"%1\" is not a valid length unit";
inline constexpr QStringView sRgbNotSupported = u"RGB colors are not supported by this definition";
inline constexpr QStringView sOnlyStandardColors =
    u"Only the standard 16 named colors are supported by this definition";
inline constexpr QStringView sSystemColorsNotSupported =
    u"System colors are not supported by this definition";
inline constexpr QStringView sFontNameNeedsQuotes =
    u"Font names that contain spaces should be enclosed in quotes.";
inline constexpr QStringView sLengthNeedsUnit = u"Length values other than zero require a unit.";
inline constexpr QStringView sNotValidValue = u"%1 is not a valid value for %2";

// Validating the font shorthand.
inline constexpr QStringView sSystemFontAlone =
    u"When specifying a system font such as %1, no other values should be given.";
inline constexpr QStringView sSystemFontUnsupported =
    u"System fonts such as %1 aren't supported by this style definition.";
inline constexpr QStringView sNoFontVariant =
    u"This style definition doesn't support font-variant, so %1 isn't a valid font property value.";
inline constexpr QStringView sFontNeedsSize = u"The font property requires a font size.";
inline constexpr QStringView sFontNeedsFamily = u"The font property requires a font family.";
inline constexpr QStringView sFontNameQuotes =
    u"The font name \"%1\" contains spaces, so it should be enclosed in quotes.";

// Value lists.
inline constexpr QStringView sEmptyEntry = u"(empty)";
inline constexpr QStringView sActionFont = u"Font...";
inline constexpr QStringView sActionColor = u"Color...";
inline constexpr QStringView sActionUrl = u"URL...";
inline constexpr QStringView sActionLength = u"Length...";
inline constexpr QStringView sActionPercentage = u"Percentage...";

// Pickers and the selection dialog.
inline constexpr QStringView sActiveDefinitionHint = u"Active style definition";
inline constexpr QStringView sSelectDefinitionTitle = u"Select Active Style Definition";

} // namespace skelmar::deftext

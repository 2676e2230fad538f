#pragma once

// Keeps QScintilla's accessibility support for when assistive technology is
// running, and out of the way when none is.
//
// QScintilla's accessible object for an editor converts the caret's byte
// position into a character offset on every UI update by counting the
// characters from the start of the text: typing near the end of a large sheet
// then costs time in proportion to the sheet. Qt creates that object for every
// editor it sends any accessibility event about (showing the widget is
// enough), whether or not a screen reader listens. So while no assistive
// technology is active our editors get a plain accessible widget instead;
// once one becomes active those are dropped, and the next query makes
// QScintilla's full one, which a screen reader needs.

namespace skelmar {

// Installs the factory and the activation observer; safe to call often. Call
// after a QsciScintillaBase exists: Qt asks the factory installed last first,
// so ours must come after QScintilla's.
void InstallMemoAccessibility();

} // namespace skelmar

#pragma once

// What the Style Sweeper does inside one declaration block: rewriting colours,
// creating shorthands, changing the case of property names and reordering the
// declarations. Works on protected text (see u_SweeperLexer.h).

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace skelmar::sweeper {

struct SweepDecl
{
    QString name;
    QString value;        // trimmed; "!important" stays part of it
    QStringList trailing; // comments and stray text that followed it in the block; they move with it
};

// One part of a block's content, in document order: a declaration, or text
// that is not one (a comment between declarations, a stray word).
struct BlockItem
{
    bool isDeclaration = false;
    SweepDecl decl;
    QString text; // for items that are not declarations
};

// Splits the content between the braces into items. A ";" inside parentheses
// does not split (pieces are placeholders already).
std::vector<BlockItem> SplitBlockContent(QStringView content);

// Returns the replacement of a word that is a colour, or a null string to keep it.
using ColorRewriter = std::function<QString(QStringView word)>;

// Rewrites every colour word of every declaration value in place; the other
// words, commas, slashes and blanks of the value keep their order and text.
QString RewriteBlockColors(QStringView block, const ColorRewriter &rewrite);

struct DeclarationOptions
{
    int propertyCase = 0;  // 0 unchanged, 1 upper, 2 lower
    int propertyOrder = 0; // 0 unchanged, 1 by name, 2 by group
    bool font = false, background = false, margin = false, padding = false;
    QString colonStr = QStringLiteral(" : ");
    // The group of a property for order 2 (empty for none).
    std::function<QString(const QString &property)> propertyGroup;
    // A property name as the sheet has it, the protected pieces put back
    // (order 1 sorts by it: placeholders are numbered by position, which
    // sorting changes). None: the name as given.
    std::function<QString(const QString &property)> realName;
};

// Shorthands, case and order; the block is rebuilt with each declaration
// written as name + colonStr + value + ";". Comments and stray text before
// the first declaration stay first; the others follow the declaration they
// followed. A block without declarations comes back unchanged.
QString ProcessBlockDeclarations(QStringView block, const DeclarationOptions &options);

// Shorthand creation on a declaration list (exposed for tests). Each merges
// only when the result means the same as the longhands: no longhand repeated,
// no shorthand of the family present, no other property of the family before
// the last merged longhand, "!important" on all merged longhands or on none,
// no CSS-wide keyword. The shorthand takes the place of the first longhand
// and keeps the comments that followed every merged longhand.
bool MergeFontShorthand(std::vector<SweepDecl> &decls);
bool MergeBackgroundShorthand(std::vector<SweepDecl> &decls);
bool MergeBoxShorthand(std::vector<SweepDecl> &decls, const QString &shorthand);

} // namespace skelmar::sweeper

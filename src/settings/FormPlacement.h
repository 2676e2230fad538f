#pragma once

// The saved position of a window and where to put it on the next start, as
// pure computations: the widget code reads the screens and applies the result.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace skelmar {

enum class FormState : quint8
{
    Normal = 0,
    Minimized = 1,
    Maximized = 2
};

// The 20-byte record "FormData": little-endian left, top, width, height (32-bit
// signed each), the state byte, three unused bytes. For a window that is not in
// the normal state the rectangle is its normal position.
struct WindowPosRec
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
    FormState state = FormState::Normal;

    bool operator==(const WindowPosRec &) const = default;
};

inline constexpr int kWindowPosRecSize = 20;

QByteArray EncodeWindowPos(const WindowPosRec &rec);
// nullopt unless the data is exactly one record with a known state.
std::optional<WindowPosRec> DecodeWindowPos(const QByteArray &data);

struct ScreenArea
{
    QRect geometry; // the whole screen
    QRect workArea; // without panels and docks
};

struct FormPlacementInput
{
    std::optional<WindowPosRec> record; // nullopt when none is stored
    QList<ScreenArea> screens;          // the first is the primary screen
    QRect current;                      // the form's bounds as designed
    bool sizeable = true;
    bool keepWhenMissing = false;
};

struct FormPlacement
{
    bool apply = false; // false: leave the form as it is
    QRect rect;
    bool maximize = false;
};

// Where the form goes. A stored position is kept on the screen it belongs to
// (the one it overlaps most, else the primary) and pulled inside that screen's
// work area; without one, a sizeable form gets a default size centred on the
// primary work area and any other form is centred on its screen.
FormPlacement ComputeFormPlacement(const FormPlacementInput &input);

} // namespace skelmar

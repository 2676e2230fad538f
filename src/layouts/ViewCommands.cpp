#include "layouts/ViewCommands.h"

#include <algorithm>
#include <array>

namespace skelmar {

namespace {

// The preview commands that work only with the preview features on.
constexpr std::array kPreviewCommands = {
    Cmd::actPreviewMicrosoft, Cmd::actPreviewSelect, Cmd::actPreviewUpdate,   Cmd::actPreviewExternal,
    Cmd::actPreviewRulers,    Cmd::actPreviewEdit,   Cmd::actPreviewNetscape, Cmd::actPreviewSplit};
// These two need the second engine as well.
constexpr std::array kGeckoCommands = {Cmd::actPreviewNetscape, Cmd::actPreviewSplit};

template <size_t N> bool In(const std::array<Cmd, N> &list, Cmd command)
{
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace

bool ViewAllowsCommand(Cmd command, int view, const TqsViewCommandContext &context)
{
    const bool editView = view == 0;
    if (In(kPreviewCommands, command)) {
        if (!editView || !context.previewFeatures)
            return false;
        if (In(kGeckoCommands, command) && !context.geckoAvailable)
            return false;
        // Editing the preview file needs a preview file of the user's own.
        return command != Cmd::actPreviewEdit || !context.useDefault;
    }
    return editView || !Commands()[size_t(command)].Has(command_flag::EditViewOnly);
}

} // namespace skelmar

#include "cli/CliCommand.h"

#include <algorithm>
#include <map>

namespace skelmar::cli {

namespace {
std::map<QString, CliCommand> &Commands()
{
    // Function-local so registrations from other translation units never run
    // before the map exists.
    static std::map<QString, CliCommand> commands;
    return commands;
}
} // namespace

void CliRegistry::Add(CliCommand command)
{
    const QString key = command.name;
    Commands().insert_or_assign(key, std::move(command));
}

const CliCommand *CliRegistry::Find(const QString &name)
{
    const auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second;
}

std::vector<const CliCommand *> CliRegistry::All()
{
    std::vector<const CliCommand *> all;
    for (const auto &entry : Commands())
        all.push_back(&entry.second);
    return all;
}

} // namespace skelmar::cli

// skelmar-cli check as a script runs it: the concatenated corpus (about
// 2.8 MB) once, 4 and 16 times over, against "CSS Level 2", "Internet
// Explorer 6" and "Netscape 6.1", with the JSON report written to a file. The
// whole process is timed (start, reading, checking, writing the report) and
// its peak memory reported; each run must end with the report's totals, so a
// run that stopped early does not pass for a fast one.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

struct ProcessRun
{
    int status = -1;
    long peakKiB = 0;
};

ProcessRun Spawn(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    ProcessRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKiB = usage.ru_maxrss;
    }
    return run;
}

// The report's last lines hold the totals: their finding count, or -1.
long long FindingsInReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 2)
        return -1;
    file.seek(std::max<qint64>(0, file.size() - 256));
    const QByteArray tail = file.readAll();
    const qsizetype at = tail.lastIndexOf("\"findings\": ");
    return at < 0 ? -1 : tail.mid(at + 12).split('}').first().trimmed().toLongLong();
}

void CliCheckToJsonFile(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile corpus(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"));
    if (!dir.isValid() || !corpus.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no corpus or no temporary folder");
        return;
    }
    const QByteArray once = corpus.readAll();
    const QString input = dir.filePath(QStringLiteral("input.css"));
    QFile out(input);
    if (!out.open(QIODevice::WriteOnly))
        return state.SkipWithError("cannot write the input");
    for (int i = 0; i < state.range(0); ++i)
        out.write(once);
    out.close();
    const QString report = dir.filePath(QStringLiteral("report.json"));
    const std::vector<std::string> args = {SKELMAR_CLI_PATH,
                                           "check",
                                           "--no-user-settings",
                                           "--def",
                                           "CSS Level 2",
                                           "--def",
                                           "Internet Explorer 6",
                                           "--def",
                                           "Netscape 6.1",
                                           "--format",
                                           "json",
                                           "-o",
                                           report.toStdString(),
                                           input.toStdString()};
    long peakKiB = 0;
    long long findings = 0;
    for (auto _ : state) {
        const ProcessRun run = Spawn(args);
        findings = FindingsInReport(report);
        // Exit 1: findings were reported, as they are for this corpus.
        if (run.status != 1 || findings <= 0) {
            state.SkipWithError("the check did not finish its report");
            return;
        }
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    state.counters["findings"] = double(findings);
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
    state.counters["input_MiB"] = double(once.size()) * double(state.range(0)) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(CliCheckToJsonFile)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();

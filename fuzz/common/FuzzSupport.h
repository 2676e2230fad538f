#pragma once

// Shared pieces of the fuzz targets: turning the fuzzer's bytes into the
// program's inputs, stating invariants, and a quiet Qt environment.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace skelmar::fuzz {

// Stops the run with a report when an invariant does not hold; libFuzzer then
// saves the input that broke it. `detail` says what was seen.
[[noreturn]] void Fail(const char *file, int line, const char *condition, const QString &detail);

#define FUZZ_REQUIRE(cond, detail)                                                                           \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::skelmar::fuzz::Fail(__FILE__, __LINE__, #cond, (detail));                                      \
    } while (false)

// A QCoreApplication for the whole run, the XDG folders pointed at a fresh
// temporary folder (nothing a target does may touch the real user's files),
// and Qt's warnings silenced (a malformed sheet may warn thousands of times).
// Targets call it from LLVMFuzzerInitialize.
void InitEnvironment(int *argc, char ***argv);

// Reads the fuzzer's bytes front to back. Every Take* is total: past the end
// it yields zero or an empty text, so targets need no length checks.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t TakeByte();
    // A number in [0, bound); 0 when bound is 0.
    int TakeInt(int bound);
    // Text up to the next byte `stop` (dropped), decoded as UTF-8.
    QString TakeUntil(char stop);
    // All that is left, decoded as UTF-8.
    QString TakeRest();
    bool Empty() const { return m_pos >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The whole input as UTF-8 text (invalid sequences become U+FFFD, as they do
// when the program decodes a file).
QString TextOf(const uint8_t *data, size_t size);

// A short, printable rendering of a text for failure reports.
QString Show(const QString &text);

// Whether every string, comment and parenthesis of a style sheet text is
// closed, and no "*/" comes before its "/*". An unclosed string runs to the
// end of its line and an unclosed "(" to the next brace (as browsers read
// them), taking the syntax after them along: no round trip can be promised.
bool LiteralsClosed(const QString &text);

// Where two texts first differ, with a little of each around it.
QString FirstDifference(const QString &a, const QString &b);

} // namespace skelmar::fuzz

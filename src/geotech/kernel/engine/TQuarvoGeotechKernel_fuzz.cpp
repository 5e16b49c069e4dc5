// libFuzzer target of the kernel's input file (`make fuzz`): the kernel is
// a program of its own that reads whatever file it is given. Arbitrary
// bytes are computed with a small cap on the combinations; the run may
// refuse them (an exit code) or report errors, but never crash, and every
// result file it makes is XML the host can parse.
#include "geotech/kernel/engine/TQuarvoGeotechKernel.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TGeotechKernelOptions options;
    options.MaxResults = 64;
    const TGeotechKernelRun run =
        ComputeGeotechKernelRun(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), options);
    if (run.Exit == gkx_Ok && (run.Summary.isEmpty() || run.Results.size() > options.MaxResults))
        std::abort();
    if (run.Exit != gkx_Ok && !run.Results.isEmpty()) std::abort();
    return 0;
}

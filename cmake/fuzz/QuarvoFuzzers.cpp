// The one libFuzzer executable of a tree: every fuzz target (*_fuzz.cpp) is
// linked in under the name QuarvoFuzz_<target>, and <build>/fuzz/<target>
// is a symbolic link to this executable. The name it is started under
// chooses the target, so each target runs, forks and reports as it did as
// an executable of its own: `fuzz/TQuarvoJSONValue_fuzz -runs=100 seeds/`.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct TQuarvoFuzzTarget {
    const char* Name;
    int (*Run)(const std::uint8_t* Data, std::size_t Size);
};

}  // namespace

#include "QuarvoFuzzTargets.inc"

namespace {

int (*gTarget)(const std::uint8_t*, std::size_t) = nullptr;

const char* BaseName(const char* Path)
{
    const char* slash = std::strrchr(Path, '/');
    return slash ? slash + 1 : Path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* name = *argc > 0 ? BaseName((*argv)[0]) : "";
    for (const TQuarvoFuzzTarget& t : QuarvoFuzzTargets)
        if (std::strcmp(t.Name, name) == 0) {
            gTarget = t.Run;
            return 0;
        }
    std::fprintf(stderr, "%s: no fuzz target of that name; start it as one of the links in its folder:\n",
                 name);
    for (const TQuarvoFuzzTarget& t : QuarvoFuzzTargets)
        std::fprintf(stderr, "  %s\n", t.Name);
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    return gTarget(Data, Size);
}

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"

namespace {

// veshtar-render in the folder of the running program.
std::string RenderProgram() {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "veshtar-render";
    std::string path(self, size_t(n));
    return path.substr(0, path.rfind('/') + 1) + "veshtar-render";
}

}  // namespace

int StartRender(std::span<const std::string_view> args) {
    std::string program = RenderProgram();
    std::vector<char*> argv{program.data()};
    // The arguments are views of the program's own argv: each ends in its terminator.
    for (std::string_view arg : args) argv.push_back(const_cast<char*>(arg.data()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(program.c_str(), argv.data());
    std::fprintf(stderr, "veshtar: render: cannot start %s: %s\n", Quoted(program).c_str(), std::strerror(errno));
    return 1;
}

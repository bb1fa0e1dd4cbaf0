#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "platform/launch/translation.h"

namespace {

// veshtar-render beside the running program (a build tree, a folder of its own), else
// in the private program folder of an installation (/usr/bin/veshtar runs
// /usr/libexec/veshtar/veshtar-render). Empty when the running program cannot be found.
std::string RenderProgram() {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    const std::string path(self, size_t(n));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const std::string beside = folder + "veshtar-render";
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return folder + "../libexec/veshtar/veshtar-render";
}

}  // namespace

int StartRender(std::span<const std::string_view> args) {
    std::string program = RenderProgram();
    if (program.empty()) {
        ReportLine(Format(Translated("render: cannot find the running program: %s"), {std::strerror(errno)}));
        return 1;
    }
    std::vector<char*> argv{program.data()};
    // The arguments are views of the program's own argv: each ends in its terminator.
    for (std::string_view arg : args) argv.push_back(const_cast<char*>(arg.data()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(program.c_str(), argv.data());
    ReportLine(Format(Translated("render: cannot start %s: %s"), {Quoted(program), std::strerror(errno)}));
    return 1;
}
